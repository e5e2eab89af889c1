/*
 * Hosts the forge window: its two tabs, the forge level with its experience bar, the choice of
 * kind and the purchase of a level. open looks up the panels it works with, then initForgePanel
 * reads level, experience and prices from ZNDataManager; it runs again after each experience
 * animation, so it is the one place that brings the display up to date. openKind passes kind and
 * level limit to KVForgeMaterial, which calls addForgeExp back after a forge. Each tab refuses to
 * open while the other has a sequence running, since hiding a tab stops its sequence.
 */
#include "items/KVForgePanel.h"

#include "battle/effects/YWEffectManager.h"
#include "foundations/Utility.h"
#include "items/KVBagPanel.h"
#include "items/KVEquipUpPanel.h"
#include "items/KVForgeMaterial.h"
#include "items/ZNEquipSelect.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/HXKingdomGate.h"
#include "shell/badges/KVRedDots.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace {
using Kind = ZNConstants::ForgeType;
using Alert = YWPopoutController::PopoutWindowAlertType;
using Action = YWPopoutController::ActionType;
std::string forgePanelTerm(const std::string& term) { return ZNGameManager::T(term); }
void forgePanelMessage(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, 901); }
// The town's lock mark of the upgrade tab and its first-visit tutorial.
constexpr int kUpgradeLockFlag = 6;
constexpr int kRefineTut = KVTutsController::Refine;

// Answers true once per tutorial index and marks it as seen in the same step. Missing settings, an
// index out of range or one already marked give false.
bool firstVisit(int index) {
    auto& settings = *ZNDataManager::Instance().settingData;
    auto& tuts = settings.newTuts;
    if (!tuts || index < 0 || size_t(index) >= tuts->size() || (*tuts)[size_t(index)]) return false;
    (*tuts)[size_t(index)] = true;
    settings.Set_newTuts();
    return true;
}

struct KindButton {
    const char* title;
    int button;
};
// The number is the kind's place in typeBtns and typeBtnImages, so it must follow the order of
// those arrays. Kinds not named fall to the potion entry.
KindButton kindButton(Kind kind) {
    switch (kind) {
    case Kind::Handheld: return {"ForgeWeapon", 0};
    case Kind::Armor: return {"ForgeAmor", 1};
    case Kind::Stone: return {"ForgeRing", 2};
    default: return {"ForgePotion", 3};
    }
}
} // namespace

// Reached through the engine, so the hooks can be set without a panel at hand.
KVForgePanel::Hooks& KVForgePanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

KVForgePanel* KVForgePanel::find(platform::Engine& engine) { return engine.findObjectOfType<KVForgePanel>(true); }

// Returns null when there is no forge panel. With onReadyKind the window opens on the kind the red
// dot points at, otherwise on handhelds.
KVForgePanel* KVForgePanel::open(platform::Engine& engine, bool onReadyKind) {
    auto* panel = find(engine);
    if (!panel) return nullptr;
    panel->equipSelect = ZNEquipSelect::find(engine);
    panel->bagPanel = KVBagPanel::find(engine);
    panel->redDotController = engine.findObjectOfType<KVReddotForge>(true);
    panel->playerInfoController = engine.findObjectOfType<YWPlayerInfoController>(true);
    // The material layer needs this reference to open the bag when the player confirms the
    // full-bag alert.
    if (auto* m = panel->forgeMaterial.get()) m->bagPanel = panel->bagPanel;
    platform::Object& o = panel->gameObject();
    // Over whatever opened it: the bag or the equipment choice.
    o.transform.localScale = {1, 1};
    o.setActive(true);
    o.setAsLastSibling();
    UIEffectManager::Instance().showAnimFadeIn(o);
    // Must come before a kind is opened, because openKind takes its level limit from forgeLv,
    // which is read here.
    panel->initForgePanel();
    // Brings the red dot up to date first, as forgeMaterialEnoughBtnTapped reads its state and
    // kind just below.
    if (auto* dot = panel->redDotController.get()) dot->CheckRedDot();
    if (onReadyKind)
        panel->forgeMaterialEnoughBtnTapped();
    else
        panel->forgeHandheldBtnTapped();
    return panel;
}

void KVForgePanel::initForgePanel() {
    // Comes first because ShowCrossInfoTip shows its text only while the forge tab is active.
    tap1BtnTapped();
    ShowCrossInfoTip();
    auto* material = forgeMaterial.get();
    // A forge under way keeps its guard; a stale one (its layer was closed) is lifted.
    if (material && !material->gameObject().activeInHierarchy()) material->isProcessForge = false;
    checkTut();
    auto& dm = ZNDataManager::Instance();
    forgeLv = dm.getForgeLevel();
    // The purchase of a level disappears once the top level is reached.
    if (auto* up = forgeUpgradePanel.get()) up->setActive(forgeLv < kMaxLevel);
    if (material) material->forgeMaxLevel = forgeLv;
    const int lack = dm.getNextForgeLvLackExp();
    // Both prices depend on the experience still lacking, so they are worked out anew on each
    // refresh. upgradeBtnTapped shows these stored values and buyLevel charges them.
    forgeUpgradeCoin = getUpdgradeCoin(lack, forgeLv);
    forgeUpgradeGem = getUpdgradeGem(lack, forgeLv);
    if (auto* t = forgeLevel.get()) t->text = std::to_string(forgeLv);
    if (auto* t = forgeUpgradeCoinNum.get()) t->text = Number(forgeUpgradeCoin).ConvertNumberToString();
    if (auto* t = forgeUpgradeGemNum.get()) t->text = std::to_string(forgeUpgradeGem);
    refreshProgressBar(dm.getCurrentForgeLvExp(), dm.getNextForgeLvExp());
}

// The bar's horizontal scale is its fill, from 0 to 1. IEAddExpAnim reads it to learn what the
// player sees at the moment.
float KVForgePanel::barScale() const {
    auto* bar = expForeImg.get();
    return bar ? bar->transform.localScale.x : 0;
}

void KVForgePanel::setBarScale(float scale) {
    if (auto* bar = expForeImg.get()) bar->transform.localScale = {scale, 1};
}

void KVForgePanel::refreshProgressBar(int exp, int nextLvExp) {
    if (forgeLv > 9) {
        if (auto* t = expText.get()) t->text = forgePanelTerm("MAXLevel");
        return setBarScale(1);
    }
    if (auto* t = expText.get()) t->text = std::to_string(exp) + "/" + std::to_string(nextLvExp);
    // 30 of 120 fills the bar to 0.25. The cast keeps the fraction, which whole numbers would cut
    // to 0, and the test avoids a division by zero.
    setBarScale(nextLvExp > 0 ? float(exp) / float(nextLvExp) : 0);
}

void KVForgePanel::refreshBtns(int index) {
    for (int i = 0; i < 2; ++i) {
        const bool chosen = i == index;
        // Here the chosen tab takes sprite 0, the reverse of the kind buttons, where the chosen
        // one takes sprite 1.
        if (auto* img = tabs[size_t(i)].get()) img->sprite = sps[chosen ? 0 : 1];
        if (auto* b = btns[size_t(i)].get()) b->interactable = !chosen;
        if (auto* p = tabPanels[size_t(i)].get()) p->setActive(chosen);
    }
}

void KVForgePanel::tap1BtnTapped() {
    // Hiding the upgrade tab would stop an upgrade under way.
    if (auto* up = equipUpPanel.get(); up && up->isUpgrading) return;
    ZNGameManager::Instance().isStrengthenEquip = false;
    refreshBtns(0);
}

void KVForgePanel::tap2BtnTapped() {
    // Hiding the forge tab would stop a forge under way.
    if (auto* m = forgeMaterial.get(); m && m->isProcessForge) return;
    // A refused gate check returns before anything has changed, so the forge tab stays open.
    if (!HXKingdomGate::check(HXKingdomGate::Feature::EquipUpgrade)) return;
    // Marks the town's lock icon once and has the town redraw its locks.
    HXKingdomGate::markSeen(kUpgradeLockFlag);
    // Activates the tab before initEquipUpPanel fills it, and hides the forge tab.
    refreshBtns(1);
    if (auto* up = equipUpPanel.get()) up->initEquipUpPanel();
    if (firstVisit(kRefineTut))
        if (auto* tuts = KVTutsController::Instance()) tuts->showTutRefine();
}

// Shows whether the forge is kept, but only from dimension 1 on and with the forge tab active. The
// button appears next to the text only when the forge is not kept.
void KVForgePanel::ShowCrossInfoTip() {
    const auto& player = *ZNDataManager::Instance().playerData;
    auto* info = CrossInfo.get();
    auto* button = CrossInfoButton.get();
    auto* tab0 = tabPanels[0].get();
    const bool show = player.dimension() >= 1 && tab0 && tab0->activeSelf();
    if (info) info->gameObject().setActive(show);
    // Hidden first, so that the early return below cannot leave it showing from an earlier call.
    if (button) button->setActive(false);
    if (!show || !info) return;
    const bool keep = player.keepForge();
    if (button) button->setActive(!keep);
    info->text = forgePanelTerm(keep ? "cross_keep" : "cross_not_keep");
    info->color = keep ? platform::Color{0.40f, 0.76f, 0.42f, 1} : platform::Color{0.78f, 0.78f, 0.78f, 1};
}

void KVForgePanel::infoBtn2Tapped() {
    YWPopoutController::CreatePopoutAlert("", forgePanelTerm("cross_tip"), 902, true, Alert::ConfrimMessage, {}, "");
}

void KVForgePanel::checkTut() {
    auto& settings = *ZNDataManager::Instance().settingData;
    if (settings.tut_forge() != 0) return;
    // initForgePanel runs many times while the window is in use; the stored 1 keeps the tutorial
    // from starting again on each run.
    settings.set_tut_forge(1);
    if (auto* tuts = KVTutsController::Instance()) tuts->startTut("tut_forge");
}

void KVForgePanel::openKind(Kind kind) {
    auto* material = forgeMaterial.get();
    auto* layer = forgeMaterialLayer.get();
    // While a forge runs, the kind cannot be switched under it.
    if (!material || !layer || material->isProcessForge) return;
    const KindButton k = kindButton(kind);
    if (auto* t = forgeTitleText.get()) t->text = forgePanelTerm(k.title);
    layer->transform.localScale = {1, 1};
    layer->setActive(true);
    UIEffectManager::Instance().showAnimFadeIn(*layer);
    material->forgeType = kind;
    // Potions stop at level 5: forge level 8 gives 5, forge level 3 gives 3. Kind and limit must
    // be in place before the init call, which starts at the limit and looks up the materials for
    // both.
    material->forgeMaxLevel = kind == Kind::Potion ? std::min(KVForgeMaterial::kPotionMaxLevel, forgeLv) : forgeLv;
    material->initForgeMaterialPanel();
    setTypeBtnActived(k.button);
}

void KVForgePanel::setTypeBtnActived(int index) {
    const auto& bg = YWEffectManager::Instance().forgeTypeBtnBgSps;
    for (int i = 0; i < 4; ++i) {
        const bool chosen = i == index;
        // Both sprites are indexed, so the list must hold at least two; with fewer the pictures
        // stay as they are.
        if (auto* img = typeBtnImages[size_t(i)].get(); img && bg.size() > 1) img->sprite = bg[chosen ? 1 : 0];
        if (auto* b = typeBtns[size_t(i)].get()) b->interactable = !chosen;
    }
}

void KVForgePanel::forgeMaterialEnoughBtnTapped() {
    auto* dot = redDotController.get();
    // The dot keeps its kind as a plain number, which is tested against the range of ForgeType
    // before the cast. Without a dot or with a number outside that range, handhelds open.
    if (dot && dot->isShowRedDot && dot->forgeType >= 0 && dot->forgeType <= int(Kind::Potion))
        return openKind(Kind(dot->forgeType));
    openKind(Kind::Handheld);
}

void KVForgePanel::upgradeBtnTapped() {
    const std::string text = Utility::ReplaceAll(
        Utility::ReplaceAll(forgePanelTerm("UpgradeForgeNowPriceText"), "{0}", Number(forgeUpgradeCoin).ConvertNumberToString()),
        "{1}", std::to_string(forgeUpgradeGem));
    // The player answers later, when the panel may be gone; the reference then gives null and
    // nothing is bought.
    platform::Ref<KVForgePanel> self(this);
    YWPopoutController::CreatePopoutAlert("", text, 901, true, Alert::ConfrimOrCancel,
                                          [self](YWPopoutController&, Action a) {
                                              if (auto* p = self.get(); p && a == Action::OnConfirm) p->buyLevel();
                                          },
                                          "con");
}

void KVForgePanel::buyLevel() {
    auto& dm = ZNDataManager::Instance();
    const Number coins(forgeUpgradeCoin);
    // Coins and gems are both tested before either is taken, so a purchase is never half paid.
    if (dm.GetCoin() >= coins && dm.GetGem() >= forgeUpgradeGem) {
        dm.SubCoin(coins);
        dm.ChangeGem(-forgeUpgradeGem);
        // Adds exactly the experience that is lacking. It has to be stored before addForgeExp,
        // which only plays the animation for it.
        dm.addForgeExp(dm.getNextForgeLvLackExp());
        addForgeExp();
        return;
    }
    // With both too low, the coins message wins and the store stays closed; a lack of gems alone
    // also leads to the store.
    if (dm.GetCoin() < coins) return forgePanelMessage(forgePanelTerm("CoinsNotEnough"));
    forgePanelMessage(forgePanelTerm("DiamondNotEnough"));
    ZNGameManager::Instance().goToStore(playerInfoController.get(), true, false);
}

void KVForgePanel::addForgeExp() { startCoroutine(IEAddExpAnim()); }

// Compares the stored experience with the bar on screen. From 0.6 to 8 of 10 the target 0.8 is
// larger, so the bar grows to it. At 2 of 20 the target 0.1 is smaller, which is taken as a new
// level: the bar fills to 1, then initForgePanel sets the true value and a message follows.
platform::Sequence KVForgePanel::IEAddExpAnim() {
    auto& dm = ZNDataManager::Instance();
    const float s = barScale();
    const int a = dm.getCurrentForgeLvExp(), b = dm.getNextForgeLvExp();
    if (b > 0 && float(a) / float(b) > s) {
        if (auto* bar = expForeImg.get()) platform::tween::scale(*bar, {float(a) / float(b), 1}, EVERY_LEVEL_UP_TIME);
        co_await platform::waitSeconds(EVERY_LEVEL_UP_TIME);
        initForgePanel();
        co_return;
    }
    // forgeLv still holds the level from the last refresh. At the top level there is no further
    // level to announce, so the panel is refreshed after the same wait, without the message.
    if (forgeLv >= kMaxLevel) {
        co_await platform::waitSeconds(EVERY_LEVEL_UP_TIME);
        initForgePanel();
        co_return;
    }
    if (auto* bar = expForeImg.get()) platform::tween::scale(*bar, {1, 1}, EVERY_LEVEL_UP_TIME);
    co_await platform::waitSeconds(EVERY_LEVEL_UP_TIME);
    // Must wait until the tween has ended, since it sets the bar's scale itself and would cut the
    // movement short.
    initForgePanel();
    forgePanelMessage(forgePanelTerm("UpgradeSuccess"));
}

// The equipment choice or the bag may lie open beneath this window with contents from before the
// forge, so whichever is active is built again; inactive ones are left alone.
void KVForgePanel::closeBtnTapped() {
    ZNGameManager::Instance().isStrengthenEquip = false;
    if (auto* dot = redDotController.get()) dot->CheckRedDot();
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    if (auto* choice = equipSelect.get(); choice && choice->gameObject().activeInHierarchy())
        choice->InitEquipSelectPanel();
    if (auto* bag = bagPanel.get(); bag && bag->gameObject().activeInHierarchy()) {
        bag->initQuickSellBtn();
        bag->initBagPanel();
    }
}

void KVForgePanel::GetMaterial() { hooks(engine()).salePanel(); }

void KVForgePanel::infoBtnTapped() {
    YWPopoutController::CreatePopoutAlert("", forgePanelTerm("InfoForgeHint"), 902, true, Alert::ConfrimMessage, {}, "");
}
