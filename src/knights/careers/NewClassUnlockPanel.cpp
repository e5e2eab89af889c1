/*
 * Runs the career hub: shows the selected career, lets it be switched, sells it level-ups for elf
 * stones and leads on to its quest. selectCareerType is the state the handlers share; levels and
 * stones stay in ZNDataManager, so Refresh reads the level again whenever it redraws. Show has to
 * pass the kingdom gate before the panel is activated, and both a new selection and a bought level
 * end in Refresh.
 */
#include "knights/careers/NewClassUnlockPanel.h"

#include "foundations/Utility.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/HXKingdomGate.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace {
void newClassUnlockPanelMessage(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, 901); }
std::string newClassUnlockPanelTerm(const std::string& term) { return ZNGameManager::T(term); }
}  // namespace

NewClassUnlockPanel::Hooks& NewClassUnlockPanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

NewClassUnlockPanel* NewClassUnlockPanel::find(platform::Engine& engine) {
    return engine.findObjectOfType<NewClassUnlockPanel>(true);
}

std::string NewClassUnlockPanel::careerName_(Career career) {
    switch (career) {
    case Career::Assassin: return "Assassin";
    case Career::Pugilist: return "Pugilist";
    case Career::Dancer: return "Dancer";
    case Career::Tamer: return "Tamer";
    default: return "";
    }
}

void NewClassUnlockPanel::Show() {
    auto& dm = ZNDataManager::Instance();
    dm.VersionCheck();
    if (auto* d = DebugBtn.get()) d->setActive(dm.settingData->IsDebug());
    // With the gate closed the panel is not activated and the earlier selection stays.
    if (!HXKingdomGate::check(HXKingdomGate::Feature::NewCareers)) return;
    gameObject().setActive(true);
    gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    selectCareerType = Career::Assassin;
    Refresh();
}

void NewClassUnlockPanel::Refresh() {
    // Looked up with count first, since operator[] on the map would insert an empty picture for a
    // career that has none.
    if (auto* b = bg.get(); b && careerBg.count(selectCareerType)) b->sprite = careerBg[selectCareerType];
    for (auto& [career, highlight] : selectBg)
        if (auto* h = highlight.get()) h->setActive(career == selectCareerType);
    const int level = ZNDataManager::Instance().getCareerLevelByType(selectCareerType);
    const std::string name = careerName_(selectCareerType);
    // Level 0 reads as NotUnlock, 12 as Lv.12 and 30 as the MAXLevel term.
    std::string status = level <= 0 ? newClassUnlockPanelTerm("NotUnlock")
                         : level == kMaxLevel ? newClassUnlockPanelTerm("MAXLevel")
                                              : Utility::ReplaceAll("Lv.{0}", "{0}", std::to_string(level));
    if (auto* t = careerName.get()) t->text = newClassUnlockPanelTerm(name) + " - " + status;
    // Offered for levels 1 to 29, the same bounds UpgradeBtnTapped checks again on the tap.
    if (auto* u = upgradeBtn.get()) u->setActive(level > 0 && level != kMaxLevel);
    // careerName_ supplies the stem, so the assassin's two terms are AssassinLongDescription and
    // AssassinDescription.
    if (auto* t = description.get()) t->text = newClassUnlockPanelTerm(name + "LongDescription");
    if (auto* t = tip.get()) t->text = newClassUnlockPanelTerm(name + "Description");
}

void NewClassUnlockPanel::SelectClassBtnTapped(int classId) {
    const Career career = Career(classId);
    // The cast accepts any integer, so membership in UnlockCareer is what keeps an unknown classId
    // out of selectCareerType.
    if (std::find(UnlockCareer.begin(), UnlockCareer.end(), career) == UnlockCareer.end())
        return newClassUnlockPanelMessage(newClassUnlockPanelTerm("classNotUnlock"));
    if ((career == Career::Dancer || career == Career::Tamer) &&
        !HXKingdomGate::check(HXKingdomGate::Feature::DancerAndTamer))
        return;
    selectCareerType = career;
    Refresh();
}

void NewClassUnlockPanel::EnterBtnTapped() {
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    // Assassin and pugilist leave through hooks bound elsewhere; the other careers are looked up
    // in classPanels, where a missing entry or empty reference opens nothing.
    switch (selectCareerType) {
    case Career::Assassin: return hooks(engine()).shadowHall();
    case Career::Pugilist: return hooks(engine()).fightingTavern();
    default: break;
    }
    auto it = classPanels.find(selectCareerType);
    if (auto* panel = it == classPanels.end() ? nullptr : it->second.get()) {
        panel->setActive(true);
        panel->transform.localScale = {1, 1};
        UIEffectManager::Instance().showAnimFadeIn(*panel);
    }
}

void NewClassUnlockPanel::UpgradeBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    const int level = dm.getCareerLevelByType(selectCareerType);
    if (level >= kMaxLevel) return newClassUnlockPanelMessage(newClassUnlockPanelTerm("MAXLevel"));
    // Only an unlocked career has a level to raise; the button is hidden otherwise.
    if (level <= 0) return newClassUnlockPanelMessage(newClassUnlockPanelTerm("NotUnlock"));
    auto price = UpPrice.find(selectCareerType);
    if (price == UpPrice.end()) {
        platform::logWarning("career level-up: no price for career ", int(selectCareerType));
        return newClassUnlockPanelMessage(newClassUnlockPanelTerm("classNotUnlock"));
    }
    // Having exactly the price is enough: a dancer at level 4 with 1500 stones ends at level 5
    // with none left. Every refusal returns before the subtraction, so stones go only together
    // with a level.
    if (dm.getElfStoneNum() < Number(price->second)) return newClassUnlockPanelMessage(newClassUnlockPanelTerm("ElfStoneNotEnough"));
    dm.subElfStoneNum(Number(price->second));
    selectUpLv = level + 1;
    dm.setCareerLevelByType(selectCareerType, selectUpLv);
    Refresh();
    newClassUnlockPanelMessage(newClassUnlockPanelTerm("UpgradeSuccess"));
}

void NewClassUnlockPanel::CloseBtnTapped() { gameObject().setActive(false); }

#ifdef VANTORELS_DEV_TOOLS
// Puts two careers at level 2 and adds 10 of each material from 10074 to 10082, nine ids in all.
void NewClassUnlockPanel::DebugBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    dm.playerData->set_AssassinLv(2);
    dm.playerData->set_PugilistLv(2);
    for (int id = 10074; id <= 10082; ++id) dm.addMaterial(id, 10);
}
#endif
