#pragma once
// The device on this machine. The window layer tells it the window size and lends it
// the system clipboard; headless, the screen is the design size and the clipboard
// lives in memory, and addresses are only logged, never opened.
#include "platform/services/device.h"

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

struct LocalDeviceOptions {
    bool headless = true;
    std::string version;
    std::string language;  // empty: from the environment's locale
    std::function<void()> quit;
};

class LocalDevice : public Device {
public:
    explicit LocalDevice(LocalDeviceOptions options);

    ScreenSize screen() const override;
    std::string systemLanguage() const override;
    bool networkReachable() const override;
    void haptic(Haptic strength) override;
    void setKeepAwake(bool on) override;
    bool keepAwake() const override;
    bool openUrl(const std::string& url) override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    std::string appVersion() const override;
    void quit() override;

    void setScreen(ScreenSize size);
    void setLanguage(std::string language);
    void setNetworkReachable(bool reachable);
    void setClipboardHooks(std::function<std::string()> get, std::function<void(const std::string&)> set);
    std::vector<std::string> openedUrls() const;
    int haptics() const;
    bool quitAsked() const;

    // An address the system may open: http, https or a store page, nothing that could
    // reach a shell or a file.
    static bool openableUrl(const std::string& url);
    // The game's language name for a locale such as "zh_TW.UTF-8".
    static std::string languageOfLocale(const std::string& locale);

private:
    LocalDeviceOptions options_;
    mutable std::mutex mutex_;
    ScreenSize screen_{1242, 2280};
    bool network_ = true;
    bool keepAwake_ = false;
    std::string clipboard_;
    std::function<std::string()> getClipboard_;
    std::function<void(const std::string&)> setClipboard_;
    std::vector<std::string> opened_;
    int haptics_ = 0;
    bool quitAsked_ = false;
};

// For tests and screenshots: headless, English, and the game's own version, so a
// picture of a screen shows the same version text as the window.
class FakeDevice final : public LocalDevice {
public:
    FakeDevice() : LocalDevice({true, VANTORELS_VERSION, "English", {}}) {}
};

}  // namespace platform
