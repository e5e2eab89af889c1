#pragma once
// Chooses the run's language from the device when the first scene of the start-up
// chain starts, applies it again a second later, and the small components that adapt
// an object to the language once it is first shown.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <string>
#include <vector>

class KVSetupLanguage : public platform::Component {
public:
    static constexpr const char* kEnglish = "English";
    static constexpr const char* kChineseSimplified = "Chinese (Simplified)";
    static constexpr const char* kChineseTraditional = "Chinese (Traditional)";

    void Awake() override { SetupLanguage(); }
    void SetupLanguage();
    void updateLanguage();
    void setAsCN() { setLanguage(kChineseSimplified); }
    void setAsCNT() { setLanguage(kChineseTraditional); }
    void setAsEN() { setLanguage(kEnglish); }

    // The device's language as the rule reads it, with the host's answer ("ct" asks for
    // traditional characters); the empty answer leaves the device rule alone.
    static std::string languageForDevice(const std::string& systemLanguage, const std::string& hostAnswer);
    static bool isChinese(const std::string& language);

private:
    void setLanguage(const std::string& language);
};

// Shows the objects made for the current language's script; hides nothing.
class KVFontObjHelper : public platform::Component {
public:
    std::vector<platform::Ref<platform::Object>> cnTrans, enTrans;
    void Start() override { refreshState(); }
    void refreshState();
};

// English texts are set in a smaller size than the Chinese ones.
class KVFontSizeHelper : public platform::Component {
public:
    int fontSizeEN = 15;
    void Start() override { resizeFontEN(); }
    void resizeFontEN();
};

// An object only the simplified-Chinese layout shows.
class KVEnHelper : public platform::Component {
public:
    void Start() override { refresh(); }
    void refresh();
};
