/*
 * Fills the bag's tabs and switches between them. itemType holds the current kind: open and
 * typeTapped set it, and initBagPanel then picks the matching filler and marks the tab. Apart from
 * keys, the fillers pass their count and capacity through showKind to the label, the empty hint
 * and the page of cards. The quick-sell mode is kept in ZNGameManager and not here, so the panel
 * resets it on opening and refills the page when it is toggled.
 */
#include "items/KVBagPanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/pages/KVPageController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

KVBagPanel::Hooks& KVBagPanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

KVBagPanel* KVBagPanel::find(platform::Engine& engine) { return engine.findObjectOfType<KVBagPanel>(true); }

std::string KVBagPanel::capacityText(int count, int capacity) {
    return "容量:" + std::to_string(count) + "/" + std::to_string(capacity);
}

// Sets itemType directly, since typeTapped does nothing when the weapons tab is already current,
// and the stacks would then not be read again. Quick-sell is turned off before the page is filled.
void KVBagPanel::open() {
    itemType = Kind::Handheld;
    gameObject().setActive(true);
    gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    resetScollViewPosition();
    initQuickSellBtn();
    initBagPanel();
}

// Tab numbers are positions in typeBtnImages: Handheld is 0 and Armor 1, whatever the order of the
// cases. Kinds without a case leave the page and the tabs as they are.
void KVBagPanel::initBagPanel() {
    switch (itemType) {
    case Kind::Armor: initArmorBag(); return setTypeBtnActived(1);
    case Kind::Handheld: initHandheldBag(); return setTypeBtnActived(0);
    case Kind::Stone: initStoneBag(); return setTypeBtnActived(2);
    case Kind::Prop: initPropBag(); return setTypeBtnActived(3);
    case Kind::Material: initMaterialBag(); return setTypeBtnActived(4);
    case Kind::Keys: initKeyBag(); return setTypeBtnActived(5);
    default: return;
    }
}

void KVBagPanel::showKind(int stacks, int capacity, bool emptyHint) {
    if (auto* t = numText.get()) t->text = capacityText(stacks, capacity);
    refeshEmptyEquipPanel(emptyHint && stacks == 0);
    if (auto* page = pageController.get()) {
        // The page must have its kind before ItemsInit runs.
        page->type = itemType;
        page->ItemsInit();
    }
}

void KVBagPanel::initArmorBag() {
    auto& dm = ZNDataManager::Instance();
    showKind(int(dm.GetAllUnequipArmors(false).size()), dm.getArmorUnlockedNum(), true);
}

void KVBagPanel::initHandheldBag() {
    auto& dm = ZNDataManager::Instance();
    showKind(int(dm.GetAllUnequipHandheld(false).size()), dm.getHandheldUnlockedNum(), true);
}

void KVBagPanel::initStoneBag() {
    auto& dm = ZNDataManager::Instance();
    showKind(int(dm.GetAllUnequipStones(false).size()), dm.getStoneUnlockedNum(), true);
}

void KVBagPanel::initPropBag() {
    auto& dm = ZNDataManager::Instance();
    const auto& potions = dm.getPotions();
    // The list can be null, which counts as zero stacks.
    showKind(potions ? int(potions->size()) : 0, dm.getPotionUnlockedNum(), true);
}

void KVBagPanel::initMaterialBag() {
    auto& dm = ZNDataManager::Instance();
    const auto& materials = dm.getMaterials();
    showKind(materials ? int(materials->size()) : 0, dm.getMaterialUnlockedNum(), false);
}

// Keys have no count or capacity to pass, so this does the page part of showKind itself and keeps
// the empty hint hidden.
void KVBagPanel::initKeyBag() {
    refeshEmptyEquipPanel(false);
    if (auto* page = pageController.get()) {
        page->type = itemType;
        page->ItemsInit();
    }
}

// The current tab is made untappable and the others tappable. Sprites change only when both faces
// are present, and the button list may be shorter than the image list.
void KVBagPanel::setTypeBtnActived(int index) {
    for (size_t i = 0; i < typeBtnImages.size(); ++i) {
        const bool active = int(i) == index;
        if (auto* img = typeBtnImages[i].get(); img && typeBtnBgSps.size() > 1)
            img->sprite = typeBtnBgSps[active ? 1 : 0];
        if (i < typeBtns.size())
            if (auto* b = typeBtns[i].get()) b->interactable = !active;
    }
}

void KVBagPanel::typeTapped(Kind kind) {
    // A tap on the current kind keeps the scroll position and rebuilds nothing.
    if (kind == itemType) return;
    itemType = kind;
    initBagPanel();
    resetScollViewPosition();
}

void KVBagPanel::refeshEmptyEquipPanel(bool state) {
    if (auto* hint = emptyEquipPanel.get()) hint->setActive(state);
}

void KVBagPanel::resetScollViewPosition() {
    if (auto* s = scrollRect.get()) UIEffectManager::Instance().ScrollToTop(*s);
}

void KVBagPanel::initQuickSellBtn() {
    ZNGameManager::Instance().isQuickSellItems = false;
    if (auto* sign = quickSellSign.get()) sign->setActive(false);
}

void KVBagPanel::quickSellBtnTapped() {
    auto& gm = ZNGameManager::Instance();
    gm.isQuickSellItems = !gm.isQuickSellItems;
    if (auto* sign = quickSellSign.get()) sign->setActive(gm.isQuickSellItems);
    initBagPanel();
}

void KVBagPanel::closeBtnTapped() {
    if (auto* sign = quickSellSign.get()) sign->setActive(false);
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
}

void KVBagPanel::gotoForgeBtnTapped() {
    // The forge needs kingdomLv of at least 1; below that the player only gets a message.
    if (ZNDataManager::Instance().playerData->kingdomLv() < 1) {
        YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("NOT_BUILD_YET_MSG"), 901, true,
                                              YWPopoutController::PopoutWindowAlertType::ConfrimMessage, {}, "");
        return;
    }
    hooks(engine()).gotoForge(*this);
}
