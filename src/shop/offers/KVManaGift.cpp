/*
 * Sells the mana gift's three offers while its time window is open. The end of the window is
 * turned into a number of seconds, which Update counts down with game time; at zero the clock is
 * read again and decides whether the offer really is over. The component sits on a node of its
 * own, outside the panel, so that closing the panel does not stop the count. Purchases first pass
 * the checks in pay, then change goods and gems inside one save batch.
 */
#include "shop/offers/KVManaGift.h"

#include "data/GDEDataManager.h"
#include "foundations/DateTime.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placed.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shop/offers/RebateRewards.h"

#include <cmath>
#include <cstdio>

namespace ui = platform::ui;

namespace {
constexpr int kManaGiftPopoutOrder = 901;
void manaGiftMessage(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, kManaGiftPopoutOrder); }
}  // namespace

std::string KVManaGift::countdownText(long long s) { return rebaterewards::countdownText(s); }

void KVManaGift::initManaGiftPanel() {
    const auto& dm = ZNDataManager::Instance();
    // The setting chooses between the player's own end time and the fixed one; both are texts that
    // go through the same parser.
    const std::string end = dm.settingData->show7Days0524() ? dm.playerData->manaGiftEndTime() : kFixedEnd;
    // An end that does not read counts as long past: the offer stays closed.
    const auto at = DateTime::parseMoment(end);
    if (auto* t = cdTimeText.get()) t->text = ZNGameManager::T("TimeUp");
    // Fractions of a second are dropped, so 90.7 seconds left become 90. With less than one second
    // left the result is 0 and the offer already counts as closed.
    remainT = at ? std::trunc((*at - ZNDataManager::getMyCurrTime()).totalSeconds()) : -1;
    activityState = remainT > 0;
    if (auto* b = manBtn.get()) b->setActive(activityState);
}

void KVManaGift::Update() {
    // A negative value means an unreadable end or one at least a whole second past, and the
    // countdown rests until initManaGiftPanel sets a new value.
    if (remainT < 0) return;
    remainT -= engine().time().deltaTime();
    // The last step usually lands slightly below zero, for example at -0.01, so the text is held
    // at 0.
    if (auto* t = cdTimeText.get()) t->text = countdownText(static_cast<long long>(std::max(0.0, remainT)));
    if (remainT > 0) return;
    if (auto* t = cdTimeText.get()) t->text = ZNGameManager::T("TimeUp");
    // Game time can reach zero before the clock does. Reading the end again then restores the
    // remaining seconds and the count goes on; otherwise the town's button is hidden.
    initManaGiftPanel();
}

void KVManaGift::manaBtnTapped() {
    if (auto* p = panel.get()) UIEffectManager::Instance().showAnimFadeIn(*p);
    initManaGiftPanel();
}

void KVManaGift::closeBtnTapped() {
    if (auto* p = panel.get()) UIEffectManager::Instance().hideAnimFadeOut(*p);
}

// The checks before a purchase; a refusal takes nothing.
bool KVManaGift::pay(int gems, bool needsPotionPlace) {
    // Only checks; the price is taken later by the caller. Potion space comes before gems, so a
    // player with a full inventory gets that message and is not sent to the store. Owning exactly
    // the price is enough.
    auto& dm = ZNDataManager::Instance();
    if (needsPotionPlace && dm.checkPotionUpToMaxNum(1)) {
        manaGiftMessage(ZNGameManager::T("Inventory_Full_Buy"));
        return false;
    }
    if (dm.GetGem() < gems) {
        manaGiftMessage(ZNGameManager::T("DiamondNotEnough"));
        ZNGameManager::Instance().goToStore(playerInfoController.get(), true, false);
        return false;
    }
    return true;
}

void KVManaGift::buyPotion(const int (&set)[4], int price) {
    if (!pay(price, true)) return;
    auto& dm = ZNDataManager::Instance();
    // Range leaves out the 4, so the index runs from 0 to 3 and fits the set. The draw comes after
    // the checks, so a refused purchase draws nothing.
    const int id = set[engine().random().Range(0, 4)];
    // The goods and their price land in one save.
    GDEDataManager::BeginSaveBatch();
    dm.addPotion(id, false, 1);
    dm.ChangeGem(-price);
    GDEDataManager::EndSaveBatch();
    manaGiftMessage(dm.getPotionNameById(id) + "+1");
}

void KVManaGift::buyBtn1Tapped() { buyPotion(kPotionSet1, kPrice1); }
void KVManaGift::buyBtn2Tapped() { buyPotion(kPotionSet2, kPrice2); }

void KVManaGift::buyBtn3Tapped() {
    // A material needs no potion place, so only the gems are checked.
    if (!pay(kPrice3, false)) return;
    auto& dm = ZNDataManager::Instance();
    GDEDataManager::BeginSaveBatch();
    dm.addMaterial(kMaterial, 1);
    dm.ChangeGem(-kPrice3);
    GDEDataManager::EndSaveBatch();
    manaGiftMessage(dm.getMaterialNameById(kMaterial) + "+1");
}

KVManaGift& KVManaGift::build(platform::Object& canvas) {
    auto& gift = ui::node(canvas, "ManaGift").add<KVManaGift>();
    ui::Node root = ui::panel(canvas, "ManaGiftPanel", {1000, 1200});
    gift.panel = root.object();
    ui::labelAt(root, "Title", 0, 520, 44, 800).text = ZNGameManager::T("ManaGiftTitle");
    gift.cdTimeText = ui::labelAt(root, "CountDown", 0, 420, 32, 600);
    struct Offer {
        const char* name;
        const char* term;
        int price;
        void (KVManaGift::*buy)();
    };
    const Offer offers[] = {{"BuyButton1", "ManaGiftPotion1", kPrice1, &KVManaGift::buyBtn1Tapped},
                            {"BuyButton2", "ManaGiftPotion2", kPrice2, &KVManaGift::buyBtn2Tapped},
                            {"BuyButton3", "ManaGiftMaterial", kPrice3, &KVManaGift::buyBtn3Tapped}};
    for (int i = 0; i < 3; ++i) {
        const Offer& o = offers[i];
        // The rows stand 260 apart, at 200, -60 and -320.
        const float y = 200 - 260.0f * float(i);
        ui::labelAt(root, std::string("Label") + std::to_string(i + 1), -200, y, 30, 500).text = ZNGameManager::T(o.term);
        // The method pointer is copied so that the callback holds its own value; the offers array
        // is gone once build returns.
        auto buy = o.buy;
        ui::buttonAt(root, o.name, "<color=#FFFFFF>②</color> " + std::to_string(o.price), 280, y,
                     ui::call(gift, [buy](KVManaGift& g) { (g.*buy)(); }), {280, 110});
    }
    ui::buttonAt(root, "CloseButton", "X", 440, 540, ui::call(gift, [](KVManaGift& g) { g.closeBtnTapped(); }), {110, 110});
    root.active(false);

    auto& open = ui::button(canvas, "ManaGiftButton", "", ui::call(gift, [](KVManaGift& g) { g.manaBtnTapped(); }),
                            {180, 180});
    ui::Node b(open.gameObject());
    b.anchor(0, 1).at(120, -1080);
    b.object().getComponent<platform::Image>()->sprite = "Sprites/Home/mana_gift";
    // The town's button starts hidden and appears when initManaGiftPanel finds the window open.
    b.active(false);
    gift.manBtn = b.object();
    return gift;
}
