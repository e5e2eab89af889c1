#pragma once
// Adverts: rewarded videos and interstitials shown by placement name. The listener's
// events arrive on a worker thread of the service; a shown rewarded advert rewards at
// most once, and every show that started ends in exactly one close.
#include <functional>
#include <string>

namespace platform {

inline constexpr const char* kRewardedPlacement = "DefaultRewardedVideo";
inline constexpr const char* kInterstitialPlacement = "DefaultInterstitial";

enum class AdKind { Rewarded, Interstitial };

struct AdvertListener {
    std::function<void(const std::string& placement)> rewarded;
    std::function<void(AdKind, const std::string& placement)> closed;
    std::function<void(AdKind, const std::string& placement, const std::string& error)> showFailed;
    std::function<void(AdKind, const std::string& error)> loadFailed;
};

class Adverts {
public:
    virtual ~Adverts() = default;
    virtual void initialize(const std::string& appKey) = 0;
    virtual bool initialized() const = 0;
    virtual void setListener(AdvertListener listener) = 0;
    virtual void checkIntegration() = 0;  // writes what is set up to the log

    virtual void load(AdKind kind) = 0;
    virtual bool ready(AdKind kind) const = 0;
    // True when the advert starts showing. Otherwise showFailed follows (an unknown
    // placement, nothing loaded, not initialised), with a log line.
    virtual bool show(AdKind kind, const std::string& placement) = 0;
};

}  // namespace platform
