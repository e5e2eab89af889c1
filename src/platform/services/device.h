#pragma once
// The device the game runs on.
#include <string>

namespace platform {

struct ScreenSize {
    int width = 0, height = 0;
    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f; }
};

enum class Haptic { Light, Medium, Heavy };

class Device {
public:
    virtual ~Device() = default;
    virtual ScreenSize screen() const = 0;
    // "English", "Chinese (Simplified)", "Chinese (Traditional)", "Chinese", "French", ...
    virtual std::string systemLanguage() const = 0;
    virtual bool networkReachable() const = 0;
    virtual void haptic(Haptic strength) = 0;
    virtual void setKeepAwake(bool on) = 0;
    virtual bool keepAwake() const = 0;
    // http, https and store addresses only; false when refused or nothing opened it.
    virtual bool openUrl(const std::string& url) = 0;
    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual std::string appVersion() const = 0;  // "1.2.0"
    virtual void quit() = 0;
};

}  // namespace platform
