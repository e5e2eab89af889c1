/*
 * Picks the language at start-up and adapts single objects to it. SetupLanguage works it out from
 * the device and host when the debug switch allows, otherwise takes English, and stores it in the
 * engine's localization. A second later updateLanguage applies the stored value again. The three
 * helpers read that value when they start, so they do not follow a later change.
 */
#include "shell/startup/KVSetupLanguage.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"

std::string KVSetupLanguage::languageForDevice(const std::string& systemLanguage, const std::string& hostAnswer) {
    std::string language = kEnglish;
    if (systemLanguage == "Chinese" || systemLanguage == kChineseSimplified) language = kChineseSimplified;
    else if (systemLanguage == kChineseTraditional) language = kChineseTraditional;
    // Comes last so that the host wins: "English" with "ct" gives traditional Chinese. Any other
    // answer changes nothing.
    if (hostAnswer == "ct") language = kChineseTraditional;
    return language;
}

bool KVSetupLanguage::isChinese(const std::string& language) {
    return language == kChineseSimplified || language == kChineseTraditional;
}

void KVSetupLanguage::setLanguage(const std::string& language) {
    engine().localization().setCurrentLanguage(language);
    platform::logInfo("Current Language:", language);
}

void KVSetupLanguage::SetupLanguage() {
    auto& gm = ZNGameManager::Instance();
    auto& services = engine().services();
    auto& localization = engine().localization();
    if (gm.DEBUG_CN_VERSION) {
        // A missing service counts as an empty answer; with both missing the result is English.
        std::string device = services.device ? services.device->systemLanguage() : std::string();
        std::string host = services.host ? services.host->query("systemLanguage", "") : std::string();
        localization.setCurrentLanguage(languageForDevice(device, host));
    } else {
        setAsEN();
    }
    // Placed after the choice so that the test switch overrides it.
    if (gm.DEBUG_TEST_TCN) setAsCNT();
    // The simplified-Chinese layouts are not kept up; such devices read traditional.
    if (localization.currentLanguage() == kChineseSimplified) localization.setCurrentLanguage(kChineseTraditional);
    invoke([this] { updateLanguage(); }, 1.0f);
}

// Starts from the language already stored and does not ask the device again; a value that is
// neither Chinese kind becomes English.
void KVSetupLanguage::updateLanguage() {
    auto& gm = ZNGameManager::Instance();
    if (gm.DEBUG_CN_VERSION) {
        std::string current = engine().localization().currentLanguage();
        if (current == kChineseSimplified) setAsCN();
        else if (current == kChineseTraditional) setAsCNT();
        else setAsEN();
    } else {
        setAsEN();
    }
    if (gm.DEBUG_TEST_TCN) setAsCNT();
}

void KVFontObjHelper::refreshState() {
    bool chinese = KVSetupLanguage::isChinese(engine().localization().currentLanguage());
    // Both Chinese kinds use cnTrans. As objects are only switched on, those of the other list
    // must start inactive to stay hidden.
    for (auto& o : chinese ? cnTrans : enTrans)
        if (o) o->setActive(true);
}

void KVFontSizeHelper::resizeFontEN() {
    // In other languages the text keeps the size it was made with.
    if (engine().localization().currentLanguage() != KVSetupLanguage::kEnglish) return;
    if (auto* text = gameObject().getComponent<platform::Text>()) text->fontSize = float(fontSizeEN);
}

void KVEnHelper::refresh() {
    // In any language but these two the object is left as it is.
    const std::string& language = engine().localization().currentLanguage();
    if (language == KVSetupLanguage::kEnglish || language == KVSetupLanguage::kChineseTraditional)
        gameObject().setActive(false);
}
