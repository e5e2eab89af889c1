/*
 * Connects cards, cells and sheets with the item screens by storing callbacks in hook objects that
 * belong to an engine. The helpers that fill a detail or picker look it up at the moment of the
 * tap and do nothing if none is found; they set its fields first, then let it initialise, since
 * initialising reads those fields. The forge result's upgrade follows a longer path: its offer
 * gets payment faces on first use, a tap picks one way to pay, and the payment's callback performs
 * the upgrade.
 */
#include "items/ItemsRegistry.h"

#include "battle/effects/YWEffectManager.h"
#include "items/KVBagItemDetail.h"
#include "items/KVBagPanel.h"
#include "items/KVCommonAdsBtn.h"
#include "items/KVForgeSuccess.h"
#include "battle/adverts/KVAdsController.h"
#include "platform/ui/placed.h"
#include "items/KVForgePanel.h"
#include "items/KVForgeTenSuccess.h"
#include "items/KVStoreItemDetail.h"
#include "items/KVStorePanel.h"
#include "items/ZNSingleEquipItem.h"
#include "shell/tutorial/KVTutsController.h"
#include "items/ZNEquipSelect.h"
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/roster/ZNHeroDetail.h"
#include "knights/roster/ZNHeroSelect.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/ui/text.h"
#include "rules/ZNStatComponents.h"
#include "shell/pages/ZNSingleItem.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "shell/pages/KVSingleBagGroup.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
// Picks a sprite name from the background list or, for the other value, the frame list. An entry
// below 0 or past the end gives an empty string, so with three sprites entries 0 to 2 are valid
// and 3 is not.
std::string pictureOf(KVSingleBagItem::Pictures list, int entry) {
    auto& e = YWEffectManager::Instance();
    const auto& sprites = list == KVSingleBagItem::Pictures::BagItemBg ? e.bagItemBgSps : e.equipFrameSps;
    return entry >= 0 && size_t(entry) < sprites.size() ? sprites[size_t(entry)] : std::string();
}

// A bag card opens its detail, unless quick-sell mode is on.
void openDetail(platform::Engine& engine, KVSingleBagItem& card) {
    auto* detail = KVBagItemDetail::find(engine);
    if (!detail || ZNGameManager::Instance().isQuickSellItems) return;
    // Type and card must be in place before initBagItemDetail, which switches on the type and
    // reads id, level and count from the card.
    detail->type = card.type;
    detail->bagItem = card;
    detail->initBagItemDetail();
    detail->gameObject().transform.localScale = {1, 1};
    detail->gameObject().setActive(true);
    UIEffectManager::Instance().showAnimFadeIn(detail->gameObject());
}

// Sells through the detail component without opening it, so the sale logic stays in one place.
void quickSell(platform::Engine& engine, KVSingleBagItem& card) {
    auto* detail = KVBagItemDetail::find(engine);
    if (!detail) return;
    detail->type = card.type;
    detail->bagItem = card;
    // Normally initBagItemDetail clears this flag, but it does not run on this path. Left set from
    // an earlier look at a worn item, it would make bagCardShown answer false.
    detail->showsWornItem = false;
    detail->quickSellAllBtnTapped();
}
// A slot of the knight sheet opens the equipment choice over it; a change redraws the
// sheet and the list that opened the sheet.
void openEquipSelect(platform::Engine& engine, ZNHeroDetail& sheet, ZNHeroDetail::Slot slot) {
    auto* choice = ZNEquipSelect::find(engine);
    if (!choice) return;
    using S = ZNHeroDetail::Slot;
    // Stays empty if the slot matches none of the cases.
    platform::Ref<ZNBasicProperty> block;
    switch (slot) {
    case S::Armor: block = sheet._armor.get(); break;
    case S::MasterHand: block = sheet._masterHand.get(); break;
    case S::SlaveHand: block = sheet._slaveHand.get(); break;
    case S::Stone1: block = sheet._stone1.get(); break;
    case S::Stone2: block = sheet._stone2.get(); break;
    }
    // The sheet is itself a property block, so it is passed directly as the knight's totals.
    choice->heroTotals = platform::Ref<ZNBasicProperty>(sheet);
    choice->slotBlock = block;
    // The callbacks are stored in the choice and can run after the sheet is gone, so they hold a
    // Ref and test it on each call.
    platform::Ref<ZNHeroDetail> self(sheet);
    choice->refreshSheet = [self](int hashcode) {
        if (auto* s = self.get()) s->InitHeroDetailPanel(hashcode);
    };
    choice->refreshLists = [self] {
        auto* s = self.get();
        if (!s) return;
        using K = ZNConstants::KnightSelectType;
        // The purpose is read when the refresh runs, not when it is bound. Battle redraws the
        // seats, All redraws the roster, and other purposes redraw nothing.
        const K purpose = ZNGameManager::Instance().knightSelectType;
        if (purpose == K::Battle) {
            if (auto* seats = s->heroSelect.get()) seats->HeroPanelInit();
        } else if (purpose == K::All) {
            if (auto* roster = s->knightManagePanel.get()) roster->knightsInit(false);
        }
    };
    // The slot crosses from one enum to the other by its number, so both Slot enums must keep the
    // same values. The call comes last because the fields above have to be set when the choice
    // opens.
    choice->openFor(sheet.heroHashcode, ZNEquipSelect::Slot(int(slot)), sheet.careerType);
}

// The detail of a worn item, from an equipment cell.
void showWornDetail(platform::Engine& engine, ZNSingleItem& cell) {
    auto* detail = KVBagItemDetail::find(engine);
    if (!detail) return;
    // Id, level and up-level are copied out of the cell, so unlike a bag card the cell itself is
    // not referenced by the detail afterwards.
    detail->equipType = cell.type;
    detail->equipItem = {cell.itemId, cell.itemLevel, cell.itemUpLv};
    detail->initEquipItemDetail();
    detail->gameObject().transform.localScale = {1, 1};
    detail->gameObject().setActive(true);
    UIEffectManager::Instance().showAnimFadeIn(detail->gameObject());
}

// Using a potion: the shared picker chooses the knight and hands it to the detail.
void pickKnightForPotion(platform::Engine& engine, KVBagItemDetail& detail) {
    auto* picker = ZNHeroesSelect::find(engine);
    if (!picker) return;
    using K = ZNConstants::KnightSelectType;
    // One receiver is kept per purpose, so this replaces the one from an earlier potion. The
    // detail is held by Ref and may be gone when a knight is picked; a cell without a name label
    // passes an empty name.
    picker->receivers[size_t(K::UsePotion)] = [d = platform::Ref<KVBagItemDetail>(detail)](int hashcode,
                                                                                          ZNSingleItem& cell) {
        if (auto* x = d.get()) x->useOnePotionBtnTapped(hashcode, cell.nameText ? cell.nameText->text : "");
    };
    picker->openFor(K::UsePotion);
    picker->heroesInit();
    picker->resetScollViewPosition();
}
// The payment faces of the forge result's upgrade offer, made on first use.
KVCommonAdsBtn& upgradeOffer(KVForgeSuccess& r) {
    // Falls back to the result's own object when no offer row is set, so there is a host in either
    // case.
    platform::Object* offer = r.upgradeBtn.get();
    platform::Object& host = offer ? *offer : r.gameObject();
    // The component doubles as the mark that the faces exist; without this test each refresh would
    // add three more labels.
    auto* btn = host.getComponent<KVCommonAdsBtn>();
    if (!btn) {
        btn = &host.addComponent<KVCommonAdsBtn>();
        namespace ui = platform::ui;
        const char* faces[] = {"AdsFace", "TicketFace", "GemFace"};
        // The field addresses run parallel to the face names. All three labels share one position,
        // so they are meant to be shown one at a time.
        platform::Ref<platform::Object>* fields[] = {&btn->adsBtn, &btn->adsTicketBtn, &btn->gemBtn};
        for (int i = 0; i < 3; ++i) *fields[i] = ui::labelAt(host, faces[i], 300, -30, 28, 240).gameObject();
        btn->adsBtn->getComponent<platform::Text>()->text = ZNGameManager::T("UpgradeByAds");
        // For tickets and gems the face and its number are the same Text, while the advert face
        // carries a fixed caption.
        btn->adsTicketsNumText = *btn->adsTicketBtn->getComponent<platform::Text>();
        btn->gemNumText = *btn->gemBtn->getComponent<platform::Text>();
        btn->type = ZNConstants::AdsRewardType::UpgadeEquip;
    }
    // From here on the code runs on every call, not just the first, so the payment callbacks and
    // the reward owner refer to the result passed in last.
    platform::Ref<KVForgeSuccess> self(r);
    btn->onSuccessEvent = [self] {
        if (auto* x = self.get()) x->upgradeBtnTapped();
    };
    KVAdsController::Instance().setRewardOwner(
        ZNConstants::AdsRewardType::UpgadeEquip, r,
        [self] {
            if (auto* x = self.get()) x->upgradeBtnTapped();
        },
        [self] { return self && self->canUpgrade(); });
    return *btn;
}

// Chooses the payment by which face is active: the ticket first, then gems, and the advert when
// neither is. With the ticket face hidden and the gem face active, the tap pays with gems.
void payUpgrade(KVForgeSuccess& r) {
    KVCommonAdsBtn& btn = upgradeOffer(r);
    if (btn.adsTicketBtn && btn.adsTicketBtn->activeSelf()) return btn.adsTicketBtnTapped();
    if (btn.gemBtn && btn.gemBtn->activeSelf()) return btn.gemBtnTapped();
    KVAdsController::Instance().watchAdsForEquipUpgrade();
}
} // namespace

// The handlers capture the engine by reference, so it must outlive the hooks it is bound to.
void registerItems(platform::Engine& engine) {
    auto& cards = KVSingleBagItem::hooks(engine);
    cards.picture = pictureOf;
    cards.tapped = [&engine](KVSingleBagItem& c) { openDetail(engine, c); };
    cards.quickSell = [&engine](KVSingleBagItem& c) { quickSell(engine, c); };
    KVSingleBagGroup::hooks(engine).unlocked = [](KVSingleBagGroup& row) {
        // Climbs from the row to the bag that contains it; a row outside a bag panel is left as it
        // is.
        if (auto* bag = row.gameObject().getComponentInParent<KVBagPanel>()) bag->initBagPanel();
    };
    ZNHeroDetail::hooks(engine).equipSelect.bind(
        [&engine](ZNHeroDetail& sheet, ZNHeroDetail::Slot slot) { openEquipSelect(engine, sheet, slot); });
    ZNSingleItem::hooks(engine).equipDetail = [&engine](ZNSingleItem& cell) { showWornDetail(engine, cell); };
    KVBagItemDetail::hooks(engine).showHeroesSelectPanel.bind(
        [&engine](KVBagItemDetail& d) { pickKnightForPotion(engine, d); });
    // The forge shortcuts of the bag and of the equipment choice; the forge's close
    // re-lists whichever of them is open.
    KVBagPanel::hooks(engine).gotoForge.bind([&engine](KVBagPanel&) { KVForgePanel::open(engine, false); });
    ZNEquipSelect::hooks(engine).gotoForge.bind([&engine](ZNEquipSelect&) { KVForgePanel::open(engine, false); });
    ZNSingleEquipItem::hooks(engine).forgeResult.bind([](ZNSingleEquipItem& card) {
        // The same card component also serves the daily store, so a card with no ten-result panel
        // above it is ignored here.
        if (auto* ten = card.gameObject().getComponentInParent<KVForgeTenSuccess>()) ten->showCard(card);
    });
    // The forge result's upgrade offer is paid by a ticket, an advert or gems.
    auto& forge = KVForgeSuccess::hooks(engine);
    forge.refreshUpgradeOffer.bind([](KVForgeSuccess& r, int rarity) { 
        KVCommonAdsBtn& offer = upgradeOffer(r);
        offer.refreshGoldUpgradePrice(rarity);
        offer.initAdsBtn();
    });
    forge.upgradeOfferTapped.bind([](KVForgeSuccess& r) { payUpgrade(r); });
    // The daily store's cards redraw the store after a purchase and open its detail.
    auto& goods = ZNSingleEquipItem::hooks(engine);
    goods.goodsChanged.bind([&engine](ZNSingleEquipItem&) {
        if (auto* store = KVStorePanel::find(engine)) store->updateGoods();
    });
    goods.storeDetail.bind([&engine](ZNSingleEquipItem& card) {
        if (auto* store = KVStorePanel::find(engine))
            if (auto* detail = store->storeItemDetail.get()) detail->open(card);
    });
    // The hire tutorial's first dialogue fills the store once, without taking the day's roll.
    KVTutsHooks::of(engine).refreshStoreGoods.bind([&engine] {
        if (auto* store = KVStorePanel::find(engine)) store->refreshGoods();
    });
}
