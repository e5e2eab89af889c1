/*
 * Keeps the device's state behind one mutex and carries out the few actions that reach the real
 * machine. The language is settled at construction, from the options or the environment's locale,
 * and can be replaced later. An address must pass a static filter before it is recorded, and it is
 * handed to xdg-open only when not headless. The mutex is not recursive, so spawning the opener
 * and running the quit callback happen after it is released, while the clipboard hooks run with it
 * held.
 */
#include "platform/services/local_device.h"

#include "platform/engine/log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

extern char** environ;

namespace platform {

LocalDevice::LocalDevice(LocalDeviceOptions options) : options_(std::move(options)) {
    if (options_.language.empty()) {
        std::string locale;
        // The first variable that is set wins, in the usual POSIX precedence. An empty value
        // counts as unset, so LC_ALL="" with LANG=fr_FR.UTF-8 still gives French.
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* v = std::getenv(var); v && *v) {
                locale = v;
                break;
            }
        options_.language = languageOfLocale(locale);
    }
}

// Cuts off encoding and modifier, then splits at the first underscore: "pt-BR.UTF-8" becomes
// "pt_BR", then "pt" and "BR", and gives "Portuguese". The region matters for Chinese only. An
// empty locale, "C" or a language outside the table ends as English.
std::string LocalDevice::languageOfLocale(const std::string& locale) {
    std::string l = locale.substr(0, locale.find_first_of(".@"));
    std::replace(l.begin(), l.end(), '-', '_');
    std::string lang = l.substr(0, l.find('_'));
    std::string region = l.find('_') == std::string::npos ? std::string() : l.substr(l.find('_') + 1);
    if (lang == "zh") {
        if (region == "TW" || region == "HK" || region == "MO" || region == "Hant") return "Chinese (Traditional)";
        if (region == "CN" || region == "SG" || region == "Hans") return "Chinese (Simplified)";
        return "Chinese";
    }
    static const std::pair<const char*, const char*> names[] = {
        {"en", "English"}, {"fr", "French"},   {"de", "German"},  {"es", "Spanish"}, {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"}};
    for (const auto& [code, name] : names)
        if (lang == code) return name;
    return "English";
}

bool LocalDevice::openableUrl(const std::string& url) {
    // Taking each byte as unsigned lets UTF-8 bytes from 0x80 up pass; as negative chars they
    // would fall below 0x20 and be refused.
    if (url.size() > 2048 || std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return false;
    for (const char* scheme : {"http://", "https://", "market://", "mailto:"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}

ScreenSize LocalDevice::screen() const {
    std::lock_guard lock(mutex_);
    return screen_;
}

std::string LocalDevice::systemLanguage() const {
    std::lock_guard lock(mutex_);
    return options_.language;
}

bool LocalDevice::networkReachable() const {
    std::lock_guard lock(mutex_);
    return network_;
}

void LocalDevice::haptic(Haptic) {
    std::lock_guard lock(mutex_);
    ++haptics_;
}

void LocalDevice::setKeepAwake(bool on) {
    std::lock_guard lock(mutex_);
    keepAwake_ = on;
}

bool LocalDevice::keepAwake() const {
    std::lock_guard lock(mutex_);
    return keepAwake_;
}

bool LocalDevice::openUrl(const std::string& url) {
    if (!openableUrl(url)) {
        logWarning("device: refused to open an address that is not a web, store or mail address");
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        // Recorded before the headless check, so openedUrls() lists accepted addresses whether or
        // not an opener ran.
        opened_.push_back(url);
    }
    if (options_.headless) {
        logInfo("device: would open ", url);
        return false;
    }
    // No shell: the address is one argument of the opener and nothing else.
    pid_t pid = 0;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    // posix_spawnp returns the error number itself, so any nonzero value is a failure.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        logWarning("device: no xdg-open to open ", url);
        return false;
    }
    int status = 0;
    // Blocks the caller until the opener exits and reaps the child, which would otherwise stay a
    // zombie.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string LocalDevice::clipboard() const {
    std::lock_guard lock(mutex_);
    // The hook runs under the mutex, so it must not call back into this device's locking methods;
    // the same holds for the setter.
    return getClipboard_ ? getClipboard_() : clipboard_;
}

void LocalDevice::setClipboard(const std::string& text) {
    std::lock_guard lock(mutex_);
    if (setClipboard_) setClipboard_(text);
    else clipboard_ = text;
}

std::string LocalDevice::appVersion() const { return options_.version; }

void LocalDevice::quit() {
    std::function<void()> quit;
    {
        std::lock_guard lock(mutex_);
        quitAsked_ = true;
        // Copied out so that the callback runs unlocked and may itself ask the device for its
        // state.
        quit = options_.quit;
    }
    if (quit) quit();
}

void LocalDevice::setScreen(ScreenSize size) {
    std::lock_guard lock(mutex_);
    screen_ = size;
}

void LocalDevice::setLanguage(std::string language) {
    std::lock_guard lock(mutex_);
    options_.language = std::move(language);
}

void LocalDevice::setNetworkReachable(bool reachable) {
    std::lock_guard lock(mutex_);
    network_ = reachable;
}

void LocalDevice::setClipboardHooks(std::function<std::string()> get, std::function<void(const std::string&)> set) {
    std::lock_guard lock(mutex_);
    getClipboard_ = std::move(get);
    setClipboard_ = std::move(set);
}

std::vector<std::string> LocalDevice::openedUrls() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

int LocalDevice::haptics() const {
    std::lock_guard lock(mutex_);
    return haptics_;
}

bool LocalDevice::quitAsked() const {
    std::lock_guard lock(mutex_);
    return quitAsked_;
}

}  // namespace platform
