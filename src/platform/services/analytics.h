#pragma once
// Usage analytics: named events with a label, pay events, level start and finish.
// Sending never fails as far as the game can tell.
#include <string>

namespace platform {

// Settings key under which the game keeps its analytics application key.
inline constexpr const char* kAnalyticsKeySetting = "analytics.appKey";
// Pay source of a purchase paid through the store.
inline constexpr int kPaySourcePayPal = 8;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void start(const std::string& appKey, const std::string& channel) = 0;
    virtual void setLogEnabled(bool enabled) = 0;
    virtual void event(const std::string& eventId, const std::string& label) = 0;
    // amount in money, the pay source, and the in-game amount bought with it
    virtual void pay(double amount, int source, double virtualAmount) = 0;
    virtual void startLevel(const std::string& level) = 0;
    virtual void finishLevel(const std::string& level) = 0;
};

}  // namespace platform
