/*
 * Sells and plays the summon. A tap passes the busy, gem and bag checks, pays and calls
 * summonSuccess, which starts the timed sequence IESummon; a store purchase opens the panel and
 * enters at summonSuccess, with no price. KVSummonResult draws and grants the goods in the middle
 * of that sequence. The new-career package skips the sequence and goes straight to the result
 * panel.
 */
#include "knights/hire/KVSummonPanel.h"

#include "knights/hire/KVSummonResult.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
void summonPanelMessage(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), 901); }
void openAtFullScale(platform::Object& o) {
    o.setActive(true);
    o.transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(o);
}
}  // namespace

void KVSummonPanel::refreshLogo() {
    const std::string language = engine().localization().currentLanguage();
    const size_t entry = language == "English" ? 1 : language == "Chinese (Traditional)" ? 2 : 0;
    if (auto* img = logoImg.get(); img && entry < logoSps.size()) img->sprite = logoSps[entry];
}

void KVSummonPanel::summonBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    // Taps are ignored while a summon's two-second sequence runs, so a second tap does not pay
    // again.
    if (summoning_) return;
    if (dm.GetGem() < price) return summonPanelMessage("DiamondNotEnough");
    // Each check is true when its bag has no room for that many.
    if (dm.checkHandheldUnequipedUpToMaxNum(1) || dm.checkArmorUnequipedUpToMaxNum(1) ||
        dm.checkStoneUnequipedUpToMaxNum(1) || dm.checkPotionUpToMaxNum(2))
        return summonPanelMessage("Inventory_Full_Buy");
    // The gems go after the room checks, so a full bag costs nothing. The checks ask for one
    // handheld, one armor, one stone and two potions, which is the most initSummonStone adds of
    // each.
    dm.ChangeGem(-price);
    summonSuccess();
}

void KVSummonPanel::summonSuccess() {
    summoning_ = true;
    startCoroutine(IESummon());
}

platform::Sequence KVSummonPanel::IESummon() {
    if (auto* anim = summonAnim.get()) openAtFullScale(*anim);
    co_await platform::waitSeconds(1.0f);
    if (auto* panel = summonPanel.get()) openAtFullScale(*panel);
    // The goods are drawn and granted here, one second in; the animation stays up for one more
    // second before summoning_ is released.
    if (auto* result = summonResult.get()) result->initSummonStone();
    co_await platform::waitSeconds(1.0f);
    if (auto* anim = summonAnim.get()) anim->setActive(false);
    summoning_ = false;
}

void KVSummonPanel::summonInfoBtnTapped() {
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("SpecialOfferInfo"), 901, true,
                                          YWPopoutController::PopoutWindowAlertType::ConfrimMessage, nullptr, "");
}

KVSummonPanel* KVSummonPanel::find(platform::Engine& engine) { return engine.findObjectOfType<KVSummonPanel>(true); }

bool KVSummonPanel::grantPurchasedSummon(platform::Engine& engine) {
    auto* panel = find(engine);
    if (!panel) return false;
    // The summon's sequence runs on the panel, which must be shown for it to run.
    openAtFullScale(panel->gameObject());
    panel->summonSuccess();
    return true;
}

bool KVSummonPanel::grantNewClassPackage(platform::Engine& engine, int career) {
    auto* panel = find(engine);
    auto* result = panel ? panel->summonResult.get() : nullptr;
    // False means there was no result panel to open, so nothing was granted.
    if (!result) return false;
    openAtFullScale(result->gameObject());
    result->initNewClassSummonPackage(ZNConstants::CareerType(career));
    return true;
}
