#pragma once
// Local notices shown by the system while the game is away.
#include <chrono>
#include <string>

namespace platform {

class Notices {
public:
    virtual ~Notices() = default;
    // A notice with the same id replaces the earlier one.
    virtual void schedule(int id, const std::string& title, const std::string& text,
                          std::chrono::seconds delay, bool repeatDaily = false) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace platform
