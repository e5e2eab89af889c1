#pragma once
// A place where a later part of the game plugs in: until something binds it, calling it
// writes one log line naming it and does nothing, so the caller's order stays whole.
#include "platform/engine/log.h"

#include <functional>
#include <string>
#include <utility>

template <class... Args> class HXHook {
  public:
    explicit HXHook(std::string name) : name_(std::move(name)) {}

    void bind(std::function<void(Args...)> fn) { fn_ = std::move(fn); }
    void unbind() { fn_ = nullptr; }
    bool bound() const { return bool(fn_); }
    const std::string& name() const { return name_; }

    void operator()(Args... args) const {
        if (fn_)
            fn_(std::forward<Args>(args)...);
        else
            platform::logInfo(name_, ": not built yet");
    }

  private:
    std::string name_;
    std::function<void(Args...)> fn_;
};
