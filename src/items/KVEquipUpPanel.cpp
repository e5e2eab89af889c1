/*
 * Fills three slots with pieces from the bag and trades two of them for a higher up-level on the
 * first. A tap on a slot empties it, keeps its index in currSelectEquipIndex and opens the choice
 * list; chooseAnEquip then puts the picked piece into the slot with that index. The start button
 * asks startRefusal, sets isUpgrading and starts IEStartForge, which ends in apply. While
 * isUpgrading is set, the handlers that change the kind or the slots return at once, because apply
 * reads type and the slots at the end, not copies made at the tap.
 */
#include "items/KVEquipUpPanel.h"

#include "items/ForgeHammer.h"
#include "items/EquipUpResult.h"
#include "items/KVSingEquipUp.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <map>

namespace {
using Kind = ZNConstants::ForgeType;
std::string equipUpPanelTerm(const std::string& term) { return ZNGameManager::T(term); }
// Takes a term and translates it here, so callers pass the bare key, as startRefusal returns it.
void equipUpPanelMessage(const std::string& term) { YWPopoutController::CreatePopoutMessage(equipUpPanelTerm(term), 901); }
constexpr float kStep = 0.1f;

// Counts the pieces of one id and up-level that are not equipped. stillApplies compares this with
// what the three slots would take from that stack.
int spare(Kind kind, int id, int upLv) {
    auto& dm = ZNDataManager::Instance();
    switch (kind) {
    case Kind::Armor: return dm.getUnequipedArmorNumById(id, upLv);
    case Kind::Handheld: return dm.getUnequipedHandheldNumById(id, upLv);
    default: return dm.getUnequipedStoneNumById(id, upLv);
    }
}
} // namespace

const char* KVEquipUpPanel::tableOf(Kind kind) {
    switch (kind) {
    case Kind::Armor: return "armor";
    case Kind::Handheld: return "handheld";
    default: return "stone";
    }
}

// If the flag stayed set after the sequence stopped, apply would not run to clear it, and
// slotTapped, chooseKind and the other guarded handlers would go on refusing.
void KVEquipUpPanel::OnDisable() {
    // Closing the tab stops the sequence before it applied anything.
    isUpgrading = false;
}

void KVEquipUpPanel::initEquipUpPanel() {
    // KVForgePanel clears this flag again when its first tab is chosen or the panel closes.
    ZNGameManager::Instance().isStrengthenEquip = true;
    forgeHandheldBtnTapped();
    rerfeshEssenceOwned();
}

void KVEquipUpPanel::chooseKind(Kind kind, int button) {
    if (isUpgrading) return;
    type = kind;
    // The list must hold the same kind as the panel before a slot opens it, or it would offer
    // pieces that apply books under another kind.
    if (auto* list = equipUpSelect.get()) list->type = kind;
    setTypeBtnActived(button);
    resetAllEquip();
    // Comes after the reset, since the price is read from the main slot's level.
    refreshPrice();
}

void KVEquipUpPanel::setTypeBtnActived(int index) {
    // The chosen button takes sprite 1 and stops being interactable, so a second tap on it cannot
    // empty the slots again.
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == index;
        if (auto* img = typeBtnImages[size_t(i)].get()) img->sprite = typeSps[chosen ? 1 : 0];
        if (auto* b = typeBtns[size_t(i)].get()) b->interactable = !chosen;
    }
}

KVSingEquipUp* KVEquipUpPanel::slotAt(int index) const {
    // Index 0 is the main slot and 1 the first consumed one; other values fall through to the
    // second consumed slot. The result is null when the reference is not set, so callers test it.
    return (index == 0 ? equipMain : index == 1 ? equipConsumed1 : equipConsumed2).get();
}

void KVEquipUpPanel::resetAllEquip() {
    for (int i = 0; i < 3; ++i)
        if (auto* s = slotAt(i)) {
            // slotTapped copies this index into currSelectEquipIndex, so the slots must be
            // numbered here before one is tapped.
            s->currEquipIndex = i;
            s->initEmpty(i == 0);
        }
}

EquipUpSelect::Slots KVEquipUpPanel::slots() const {
    EquipUpSelect::Slots out;
    for (int i = 0; i < 3; ++i)
        if (const auto* s = slotAt(i)) {
            // A slot that is not set is skipped, and its entry keeps the value Slots starts with.
            out.ids[size_t(i)] = s->itemId;
            out.levels[size_t(i)] = s->itemLevel;
            out.upLvs[size_t(i)] = s->itemUpLv;
        }
    return out;
}

void KVEquipUpPanel::refreshPrice() {
    const auto* main = equipMain.get();
    // The price follows the main piece alone: at level 8 it is 8 * 50 = 400 essence and 8 *
    // 1000000 = 8000000 coins. Without a main slot the level counts as 0 and both prices are 0.
    const int level = main ? main->itemLevel : 0;
    priceEssence = essencePrice(level);
    priceCoin = coinPrice(level);
    if (auto* t = essenceText.get()) t->text = std::to_string(priceEssence);
    if (auto* t = coinText.get()) t->text = priceCoin.ConvertNumberToString();
}

void KVEquipUpPanel::rerfeshEssenceOwned() {
    if (auto* t = essenceOwnedText.get()) t->text = ZNDataManager::Instance().getEssenceNum().ConvertNumberToString();
}

bool KVEquipUpPanel::checkBagUpToMaxNum(bool isTen) const {
    auto& dm = ZNDataManager::Instance();
    switch (type) {
    case Kind::Armor: return dm.checkArmorUnequipedUpToMaxNum(isTen);
    case Kind::Handheld: return dm.checkHandheldUnequipedUpToMaxNum(isTen);
    default: return dm.checkStoneUnequipedUpToMaxNum(isTen);
    }
}

void KVEquipUpPanel::slotTapped(KVSingEquipUp& slot) {
    if (isUpgrading) return;
    const auto* main = equipMain.get();
    // A consumed piece has to match the main one in level, so its slot opens no list until a main
    // piece is in place.
    if (!slot.isMainEquip && (!main || main->empty())) return equipUpPanelMessage("C7ForgeText8");
    slot.initEmpty(slot.isMainEquip);
    // Must be set before a piece is picked, because chooseAnEquip finds the slot to fill by this
    // index.
    currSelectEquipIndex = slot.currEquipIndex;
    openList(true);
}

void KVEquipUpPanel::openList(bool animated) {
    auto* list = equipUpSelect.get();
    if (!list) return;
    platform::Object& o = list->gameObject();
    o.transform.localScale = {1, 1};
    o.setActive(true);
    // Without animation the list is active but at alpha 0: IEAutoAddEquip can work through its
    // rows without showing it.
    if (auto* g = o.getComponent<platform::CanvasGroup>()) g->alpha = animated ? g->alpha : 0;
    if (animated) UIEffectManager::Instance().showAnimFadeIn(o);
    list->initEquipSelect();
}

void KVEquipUpPanel::chooseAnEquip(int itemId, int itemLevel, int itemUpLv, int) {
    if (isUpgrading) return;
    if (currSelectEquipIndex == 1 || currSelectEquipIndex == 2) {
        if (auto* s = slotAt(currSelectEquipIndex)) s->initEquip(itemId, itemLevel, itemUpLv);
    } else {
        if (auto* s = equipMain.get()) s->initEquip(itemId, itemLevel, itemUpLv);
        // A new main piece may have another level, which the old consumed pieces would not match,
        // so both are emptied. Filling a consumed slot leaves the price alone, as it depends on
        // the main piece.
        for (int i : {1, 2})
            if (auto* s = slotAt(i)) s->initEmpty(false);
        refreshPrice();
    }
    auto* list = equipUpSelect.get();
    if (!list || !list->gameObject().activeInHierarchy()) return;
    auto* g = list->gameObject().getComponent<platform::CanvasGroup>();
    // A list at alpha 0.1 or below was opened unseen by IEAutoAddEquip, which hides it itself; a
    // fade-out here would run against that.
    if (!g || g->alpha > 0.1f) UIEffectManager::Instance().hideAnimFadeOut(list->gameObject());
}

void KVEquipUpPanel::autoAddBtnTapped() {
    if (isUpgrading) return;
    const auto* main = equipMain.get();
    if (!main || main->empty()) return equipUpPanelMessage("C7ForgeText8");
    startCoroutine(IEAutoAddEquip());
}

// Fills the empty consumed slots by opening the unseen list for each and tapping its first row.
// Slots that already hold a piece are skipped. With both empty it takes four pauses of 0.1 s,
// about 0.4 s in all.
platform::Sequence KVEquipUpPanel::IEAutoAddEquip() {
    auto* list = equipUpSelect.get();
    if (!list) co_return;
    for (int index : {1, 2}) {
        auto* slot = slotAt(index);
        if (!slot || !slot->empty()) continue;
        slot->initEmpty(false);
        currSelectEquipIndex = index;
        openList(false);
        co_await platform::waitSeconds(kStep);
        // The first row is tapped only if it is switched on and carries an item id; otherwise
        // there is nothing to offer and the slot stays empty.
        if (!list->items.empty())
            if (auto* first = list->items[0].get(); first && first->gameObject().activeSelf() && first->itemId != 0)
                first->BtnTapped();
        co_await platform::waitSeconds(kStep);
    }
    list->gameObject().setActive(false);
    // Undoes the alpha 0 that openList(false) set, so the list is not left transparent.
    if (auto* g = list->gameObject().getComponent<platform::CanvasGroup>()) g->alpha = 1;
}

// The order decides which message the player sees when several checks fail: bag, essence, coins,
// then empty slots. Prices are worked out from the main slot's level here, not taken from
// priceEssence and priceCoin. apply uses the same checks through stillApplies.
std::string KVEquipUpPanel::startRefusal() const {
    auto& dm = ZNDataManager::Instance();
    const auto* main = equipMain.get();
    const int level = main ? main->itemLevel : 0;
    if (checkBagUpToMaxNum(true)) return "Inventory_Full_Rearrange";
    if (dm.getEssenceNum() < Number(essencePrice(level))) return "C7ForgeText2";
    if (dm.GetCoin() < coinPrice(level)) return "CoinsNotEnough";
    for (int i = 0; i < 3; ++i)
        if (const auto* s = slotAt(i); !s || s->empty()) return "C7ForgeText6";
    return {};
}

void KVEquipUpPanel::startForgeBtnTapped() {
    if (isUpgrading) return;
    if (const std::string refusal = startRefusal(); !refusal.empty()) return equipUpPanelMessage(refusal);
    // Set before the sequence starts, so a second tap cannot start another upgrade.
    isUpgrading = true;
    startCoroutine(IEStartForge());
}

bool KVEquipUpPanel::stillApplies() const {
    if (!startRefusal().empty()) return false;
    // An empty refusal means all three slots exist and are filled, so the pointers below need no
    // null test.
    const auto* main = equipMain.get();
    if (main->itemUpLv >= EquipUpSelect::kMaxUpLv) return false;
    // Every piece the upgrade takes must still be spare: one per slot, counted per stack.
    std::map<std::pair<int, int>, int> taken;
    for (int i = 0; i < 3; ++i) {
        const auto* s = slotAt(i);
        if (i > 0 && s->itemLevel != main->itemLevel) return false;
        // The main piece is counted too. If all three slots hold id 12 at up-level 0, that stack
        // needs 3 spare pieces; if one of them is at up-level 1, the stacks need 2 and 1. Testing
        // each slot alone would let a single spare piece pass for all three.
        ++taken[{s->itemId, s->itemUpLv}];
    }
    for (const auto& [stack, n] : taken)
        if (spare(type, stack.first, stack.second) < n) return false;
    return true;
}

platform::Sequence KVEquipUpPanel::IEStartForge() {
    auto& effects = UIEffectManager::Instance();
    co_await swingForgeHammer(forgeAnim, forgeAnimPanel);
    const auto* main = equipMain.get();
    if (auto* card = equipUpResult.get(); card && main) {
        card->gameObject().transform.localScale = {1, 1};
        card->gameObject().setActive(true);
        effects.showAnimFadeIn(card->gameObject());
        // The card gets the up-level from before the raise. It has to be filled before apply,
        // which empties the slots.
        card->intEquipUpResult(int(type), main->itemId, main->itemUpLv);
    }
    co_await platform::waitSeconds(1.0f);
    apply();
}

// Every test comes before the first change, so a refused upgrade leaves the bag, essence and coins
// as they were.
void KVEquipUpPanel::apply() {
    isUpgrading = false;
    if (!stillApplies()) {
        // Something the upgrade needed went meanwhile: nothing is taken, nothing raised.
        if (auto* card = equipUpResult.get()) card->gameObject().setActive(false);
        const std::string refusal = startRefusal();
        // startRefusal does not cover the up-level cap, unequal levels or missing spare pieces;
        // for those it returns an empty string and the general message is shown.
        equipUpPanelMessage(refusal.empty() ? "ResourcesNotEnough" : refusal);
        resetAllEquip();
        refreshPrice();
        return;
    }
    auto& dm = ZNDataManager::Instance();
    const auto* main = equipMain.get();
    // Copied now because resetAllEquip empties the main slot, while the payment below still needs
    // the level.
    const int level = main->itemLevel;
    switch (type) {
    case Kind::Armor: dm.addArmorUpLv(main->itemId, main->itemUpLv); break;
    case Kind::Handheld: dm.addHandheldUpLv(main->itemId, main->itemUpLv); break;
    default: dm.addStoneUpLv(main->itemId, main->itemUpLv); break;
    }
    // stillApplies has shown that both slots are filled and that each stack holds enough, so one
    // piece is taken for each slot.
    for (int i : {1, 2}) {
        const auto* s = slotAt(i);
        switch (type) {
        case Kind::Armor: dm.sellArmor(s->itemId, s->itemUpLv, 1); break;
        case Kind::Handheld: dm.sellHandheld(s->itemId, s->itemUpLv, 1); break;
        default: dm.sellStone(s->itemId, s->itemUpLv, 1); break;
        }
    }
    dm.SubCoin(coinPrice(level));
    dm.subEssenceNum(essencePrice(level));
    resetAllEquip();
    refreshPrice();
    rerfeshEssenceOwned();
}

void KVEquipUpPanel::infoBtnTapped() {
    YWPopoutController::CreatePopoutAlert("", equipUpPanelTerm("C7ForgeText3"), 902, true,
                                          YWPopoutController::PopoutWindowAlertType::ConfrimMessage, {}, "");
}
