// The kingdom's name on the first run: what is typed is cleaned before it is stored,
// and the player sees the cleaned name, and why, before it is kept.
#include "shell/startup/KVStartScene.h"

#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
constexpr const char* kHintEmpty = "KINGDOM_NAME_EMPTY";
constexpr const char* kHintCleaned = "KINGDOM_NAME_CLEANED";
constexpr const char* kHintUndrawable = "KINGDOM_NAME_UNDRAWABLE";
constexpr const char* kHintLimit = "KINGDOM_NAME_LIMIT";

// Characters a name never keeps: controls, the brackets that would open a rich-text
// tag where the name is shown, bad bytes, and the invisible marks that reorder or hide
// text (the joiners U+200C and U+200D stay: some scripts need them).
bool dropped(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == '<' || c == '>' || c == 0xFFFD || c == 0xAD ||
           c == 0x61C || c == 0x180E || c == 0x200B || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) ||
           (c >= 0xE0000 && c <= 0xE007F);
}
bool blank(char32_t c) { return c == ' ' || c == 0x3000; }

std::string clean(std::string_view typed, int limit, bool dropInvalid) {
    std::u32string chars;
    for (char32_t c : platform::utf8::decode(typed))
        if (!dropInvalid || !dropped(c)) chars.push_back(c);
    size_t b = 0, e = chars.size();
    while (b < e && blank(chars[b])) ++b;
    while (e > b && blank(chars[e - 1])) --e;
    if (limit > 0 && e - b > size_t(limit)) e = b + size_t(limit);
    while (e > b && blank(chars[e - 1])) --e;
    return platform::utf8::encode(std::u32string_view(chars).substr(b, e - b));
}

GDEPlayerData& startSceneNamePlayer() { return *ZNDataManager::Instance().playerData; }
}  // namespace

std::string KVStartScene::cleanKingdomName(std::string_view typed, int limit) { return clean(typed, limit, true); }

bool KVStartScene::cleaningChangesName(std::string_view typed, int limit) {
    return clean(typed, limit, true) != clean(typed, limit, false);
}

void KVStartScene::showNameHint(const char* term) {
    platform::Object* hint = kingdomNameHint.get();
    if (!hint) return;
    if (auto* text = hint->getComponentInChildren<platform::Text>(true)) text->text = ZNGameManager::T(term);
    hint->setActive(true);
}

// Without the characters that no font of the game can draw.
std::string KVStartScene::drawableName(const std::string& name) {
    auto& metrics = platform::UiSystem::of(engine()).metrics();
    const platform::Text* shown = inputField ? inputField->textComponent.get() : nullptr;
    const std::string font = shown ? shown->font : std::string();
    std::u32string kept;
    for (char32_t c : platform::utf8::decode(name))
        if (metrics.canDraw(font, c)) kept.push_back(c);
    return clean(platform::utf8::encode(kept), 0, true);
}

void KVStartScene::nameTyped(const std::string& text) {
    const int limit = inputField ? inputField->characterLimit : 0;
    if (limit > 0 && platform::utf8::length(text) >= size_t(limit)) {
        showNameHint(kHintLimit);
    } else if (auto* hint = kingdomNameHint.get(); hint && hint->activeSelf()) {
        auto* t = hint->getComponentInChildren<platform::Text>(true);
        if (t && t->text == ZNGameManager::T(kHintLimit)) hint->setActive(false);
    }
}

void KVStartScene::confirmNameBtnTapped() {
    if (nameConfirmed_) return;
    const int limit = inputField ? inputField->characterLimit : 0;
    const std::string typed = inputField ? inputField->text() : std::string();
    std::string name = cleanKingdomName(typed, limit);
    if (name.empty()) {
        showNameHint(kHintEmpty);
        return;
    }
    // A changed name is shown in the field first; the next confirm keeps it.
    const char* why = nullptr;
    if (std::string drawable = drawableName(name); drawable != name) {
        name = drawable;
        why = kHintUndrawable;
    } else if (cleaningChangesName(typed, limit)) {
        why = kHintCleaned;
    }
    if (why) {
        if (inputField) inputField->setTextWithoutNotify(name);
        showNameHint(why);
        return;
    }
    if (kingdomNameHint) kingdomNameHint->setActive(false);
    nameConfirmed_ = true;
    startSceneNamePlayer().set_kingdomName(name);
    if (kingdomNamePanel) UIEffectManager::Instance().hideAnimFadeOut(*kingdomNamePanel);
    ShowButtonStart();
    hostCall("createRoleSubmit");
}
