// Opening the equipment choice, its one action with the bag-room checks, and the
// refresh that hands the player back to the knight's sheet.
#include "items/ZNEquipSelect.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNPageController.h"

namespace {
using E = ZNConstants::EquipType;
// An unset or expired reference is skipped, so the panel also works when some of its labels are
// not wired.
void equipSelectSetText(const platform::Ref<platform::Text>& t, std::string s) {
    if (auto* p = t.get()) p->text = std::move(s);
}
} // namespace

// What differs between the five slots.
struct ZNEquipSelect::SlotRules {
    const char* title;
    const char* table;
    // The kind handed to the page controller's ItemsInit when the list of spare items is filled.
    ZNConstants::ItemsType listKind;
};

ZNEquipSelect::Hooks& ZNEquipSelect::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

ZNEquipSelect* ZNEquipSelect::find(platform::Engine& engine) { return engine.findObjectOfType<ZNEquipSelect>(true); }

// Rebuilds the slot from the three fields that openFor sets. Only the flag belonging to the
// current type counts: isMasterHand is ignored for armour and stones, isSecondStone for armour and
// handhelds.
ZNEquipSelect::Slot ZNEquipSelect::slot() const {
    switch (_type) {
    case E::Armor: return Slot::Armor;
    case E::Handheld: return isMasterHand ? Slot::MasterHand : Slot::SlaveHand;
    default: return isSecondStone ? Slot::Stone2 : Slot::Stone1;
    }
}

const ZNEquipSelect::SlotRules& ZNEquipSelect::rules() const {
    using I = ZNConstants::ItemsType;
    // Indexed by the numeric value of _type, so the rows must stay in the order of EquipType. Both
    // hands share the handheld row; they differ only through isMasterHand. kTables in
    // initEquipDetailPanel relies on the same order.
    static const SlotRules kRules[] = {
        {"Armor", "armor", I::Armor}, {"Handheld", "handheld", I::Sword}, {"Stone", "stone", I::Stone}};
    return kRules[int(_type)];
}

// Looks the record up anew on each call, so callers see the slot as it is now. An empty slot can
// appear as a null pointer or as a record with equipId 0, and callers test for both.
std::shared_ptr<GDEEquipmentData> ZNEquipSelect::wornRecord() const {
    auto& dm = ZNDataManager::Instance();
    switch (slot()) {
    case Slot::Armor: return dm.GetHeroEquipArmor(heroHashcode);
    case Slot::MasterHand: return dm.GetHeroEquipMasterHand(heroHashcode);
    case Slot::SlaveHand: return dm.GetHeroEquipSlaveHand(heroHashcode);
    case Slot::Stone1: return dm.GetHeroEquipStone(heroHashcode, false);
    case Slot::Stone2: return dm.GetHeroEquipStone(heroHashcode, true);
    }
    return nullptr;
}

// Splits the slot into type and flags, then shows and fills the panel. SlaveHand, for example,
// becomes Handheld with isMasterHand false, which slot() turns back into SlaveHand. These fields
// must be set before InitEquipSelectPanel, because rules() and wornRecord() read them.
void ZNEquipSelect::openFor(int hashcode, Slot s, ZNConstants::CareerType career) {
    heroHashcode = hashcode;
    careerType = career;
    _type = s == Slot::Armor ? E::Armor : (s == Slot::MasterHand || s == Slot::SlaveHand) ? E::Handheld : E::Stone;
    isMasterHand = s != Slot::SlaveHand;
    isSecondStone = s == Slot::Stone2;
    gameObject().setActive(true);
    gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    InitEquipSelectPanel();
}

// Fills the worn-item area, the spare list and the detail for the slot stored by openFor. It ends
// with the detail open on the worn item, or closed if the slot is empty.
void ZNEquipSelect::InitEquipSelectPanel() {
    resetScollViewPosition();
    const SlotRules& r = rules();
    equipSelectSetText(titleText, r.title);
    const auto worn = wornRecord();
    const bool wearing = worn && worn->equipId() != 0;
    if (auto* b = equipedItemBtn.get()) b->setActive(wearing);
    if (wearing) {
        // The level shown includes upgrades: level 5 with 2 upgrades reads 7. The upgrade count is
        // still passed on separately because the stats are scaled by it.
        const int shownLv = worn->equipLv() + worn->equipUpLv();
        if (auto* img = equipedItemImg.get()) img->sprite = "Sprites/EquipImage/" + getImageName(r.table, worn->equipId());
        if (auto* u = equipedUpTimes.get()) u->initequipUpNum(worn->equipUpLv());
        equipSelectSetText(equipedItemLevel, ZNGameManager::T("LV.") + std::to_string(shownLv));
        equipSelectSetText(equipedItemName, getEquipName(r.table, worn->equipId()));
        initEquipDetailPanel(worn->equipId(), shownLv, worn->equipUpLv(), worn->equipType(), true);
    } else {
        if (auto* img = equipedItemImg.get()) img->sprite = "Sprites/empty";
        if (auto* u = equipedUpTimes.get()) u->initequipUpNum(0);
        equipSelectSetText(equipedItemLevel, "");
        equipSelectSetText(equipedItemName, "");
        setEquipDetailPanelEmpty();
    }
    // The slot's details are handed over before ItemsInit, so that the list is filled for this
    // knight, career and hand or stone position and not for the previous opening.
    if (auto* page = pageController.get()) {
        page->pageIndex = 0;
        page->careerType = careerType;
        page->isSecondStone = isSecondStone;
        page->isMasterHand = isMasterHand;
        page->equipHeroHashcode = heroHashcode;
        // The callback holds a Ref instead of a raw pointer, so a call that arrives after this
        // component is gone does nothing.
        page->refeshEmptyEquipPanel = [self = platform::Ref<ZNEquipSelect>(*this)](bool empty) {
            if (auto* s = self.get()) s->refeshEmptyEquipPanel(empty);
        };
        page->ItemsInit(r.listKind);
    }
    // Closes the detail for an empty slot. With a worn item the next step opens it again and marks
    // that item as the one to remove.
    if (auto* d = equipDetailPanel.get()) d->setActive(false);
    if (wearing) equipedItemBtnTapped();
}

void ZNEquipSelect::equipedItemBtnTapped() {
    const auto worn = wornRecord();
    if (!worn || worn->equipId() == 0) return;
    initEquipDetailPanel(worn->equipId(), worn->equipLv() + worn->equipUpLv(), worn->equipUpLv(), worn->equipType(),
                         true);
}

// Shows the confirmation and returns at once; onConfirm runs later, and only for OnConfirm. Any
// other answer leaves bag and slot untouched, as does an answer that comes after this component is
// gone.
void ZNEquipSelect::askToDestroy(std::function<void(ZNEquipSelect&)> onConfirm) {
    using Action = YWPopoutController::PopoutWindowAlertActionType;
    YWPopoutController::CreatePopoutAlert(
        "", getInventoryFullMessage(), 901, true, YWPopoutController::PopoutWindowAlertType::ConfrimOrCancel,
        [self = platform::Ref<ZNEquipSelect>(*this), onConfirm](YWPopoutController&, Action a) {
            if (a != Action::OnConfirm) return;
            if (auto* s = self.get()) onConfirm(*s);
        },
        "con");
}

namespace {
// Gives up exactly one item of the stack identified by id and upgrade level, using the sell call
// of its kind.
void destroyOne(E type, int id, int upLv) {
    auto& dm = ZNDataManager::Instance();
    if (type == E::Armor) dm.sellArmor(id, upLv, 1);
    else if (type == E::Handheld) dm.sellHandheld(id, upLv, 1);
    else dm.sellStone(id, upLv, 1);
}
} // namespace

// Acts on the item last shown by initEquipDetailPanel, which fills the currEquip fields and
// isRemoveEquip. Each path first asks whether the item coming off would exceed the bag's limit; if
// not, the change happens immediately, otherwise the player has to confirm.
void ZNEquipSelect::equipOrRemoveBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (isRemoveEquip) {
        const bool full = _type == E::Armor      ? dm.checkRemoveArmorUpToMaxNum(currEquipId, currEquipUpLv)
                          : _type == E::Handheld ? dm.checkRemoveHandheldUpToMaxNum(currEquipId, currEquipUpLv)
                                                 : dm.checkRemoveStoneUpToMaxNum(currEquipId, currEquipUpLv);
        if (!full) return removeNow();
        return askToDestroy([](ZNEquipSelect& s) {
            // One item is given up before the slot is cleared, so there is room when the worn one
            // returns to the bag.
            destroyOne(s._type, s.currEquipId, s.currEquipUpLv);
            s.removeNow();
        });
    }
    const auto worn = wornRecord();
    // Filling an empty slot sends nothing back to the bag, so no room check is needed.
    if (!worn || worn->equipId() == 0) return equipNow();
    const int id = worn->equipId(), up = worn->equipUpLv();
    // A replacement moves two items, so the check gets both: the worn one going into the bag and
    // the chosen one leaving it.
    const bool full = _type == E::Armor ? dm.checkReplaceArmorUpToMaxNum(id, up, currEquipId, currEquipUpLv)
                      : _type == E::Handheld
                          ? dm.checkReplaceHandheldUpToMaxNum(id, up, currEquipId, currEquipUpLv)
                          : dm.checkReplaceStoneUpToMaxNum(id, up, currEquipId, currEquipUpLv);
    if (!full) return equipNow();
    askToDestroy([](ZNEquipSelect& s) {
        // The slot is read again: the answer may come after the sheet changed.
        if (const auto w = s.wornRecord(); w && w->equipId() != 0) destroyOne(s._type, w->equipId(), w->equipUpLv());
        s.equipNow();
    });
}

// Puts the shown item into the slot. currEquipFightForce is computed by setPreview only for an
// item that is not worn, so the detail of the chosen item must have been shown before this runs.
void ZNEquipSelect::equipNow() {
    auto& dm = ZNDataManager::Instance();
    const int h = heroHashcode;
    switch (slot()) {
    case Slot::Armor:
        dm.equipArmor(h, currEquipId, currEquipLv, currEquipUpLv, currEquipType, currEquipFightForce);
        break;
    case Slot::MasterHand:
    case Slot::SlaveHand:
        dm.equipHandheld(h, currEquipId, currEquipLv, currEquipUpLv, currEquipType, currEquipFightForce, isMasterHand);
        break;
    case Slot::Stone1:
    case Slot::Stone2:
        dm.equipStone(h, currEquipId, currEquipLv, currEquipUpLv, currEquipType, currEquipFightForce, isSecondStone);
        break;
    }
    refreshState();
}

// Clears the slot by knight and position alone; the currEquip fields play no part.
void ZNEquipSelect::removeNow() {
    auto& dm = ZNDataManager::Instance();
    switch (slot()) {
    case Slot::Armor: dm.removeEquipedArmor(heroHashcode); break;
    case Slot::MasterHand: dm.removeEquipedMasterHand(heroHashcode); break;
    case Slot::SlaveHand: dm.removeEquipedSlaveHand(heroHashcode); break;
    case Slot::Stone1: dm.removeEquipedStone1(heroHashcode); break;
    case Slot::Stone2: dm.removeEquipedStone2(heroHashcode); break;
    }
    refreshState();
}

// Common end of equipping and removing: the opening sheet is refreshed, this panel closes, then
// the lists are refreshed. Both callbacks are optional and tested first, since calling an empty
// std::function throws.
void ZNEquipSelect::refreshState() {
    if (refreshSheet) refreshSheet(heroHashcode);
    closeBtnTapped();
    if (refreshLists) refreshLists();
}

void ZNEquipSelect::gotoForgeBtnTapped() {
    // True for a kingdom level of 0 or less: 0 gives 1 <= 1 and shows the message, while 1 gives 2
    // and goes on to the forge.
    if (ZNDataManager::Instance().playerData->kingdomLv() + 1 <= 1) {
        YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("NOT_BUILD_YET_MSG"), 901, true,
                                              YWPopoutController::PopoutWindowAlertType::ConfrimMessage, {}, "");
        return;
    }
    hooks(engine()).gotoForge(*this);
}

// Only fades the panel out. The slot and item fields keep their values until the next openFor and
// detail view overwrite them.
void ZNEquipSelect::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

// Called back by the page controller; true means the list is empty and the hint is shown.
void ZNEquipSelect::refeshEmptyEquipPanel(bool state) {
    if (auto* hint = emptyEquipPanel.get()) hint->setActive(state);
}

void ZNEquipSelect::resetScollViewPosition() {
    if (auto* s = scrollRect.get()) UIEffectManager::Instance().ScrollToTop(*s);
}

std::string ZNEquipSelect::getInventoryFullMessage() { return ZNGameManager::T("Inventor_Full_Lost"); }
