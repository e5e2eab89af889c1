/*
 * Builds the battle's potion panel in a hidden state and refills it each time the turn engine
 * opens it. build creates the list, the detail pane and the cells, then binds the open hook, the
 * potion effects and the cancel button. A tap on a filled cell makes it the pane's current potion,
 * and the pane's own button uses it. Handlers hold Refs and test them before use, as the engine's
 * hook and cancel button are not part of the panel.
 */
#include "skills/potions/KVPotionPanel.h"

#include "battle/turns/ZNBattleManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/selectable.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "shell/pages/KVPageController.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"
#include "skills/potions/KVPotionDetail.h"
#include "skills/potions/KVPotionFunctions.h"

#include <string>

namespace ui = platform::ui;
using platform::Color;

void KVPotionPanel::initPotionPanel() {
    if (auto* page = pageController.get()) {
        // The type is set before ItemsInit so that the page is filled for usable props and not for
        // the type it held before.
        page->type = ZNConstants::BagItemsType::Prop;
        page->ItemsInit();
    }
    if (auto* d = potionDetail.get()) d->initEmptyPotionPanel();
    // Read after ItemsInit, so it reflects the new contents. Only the first cell is looked at: no
    // cells, or an id of 0 there, counts as having no potion and shows the hint.
    const KVSingleBagItem* first = pageController && !pageController->items.empty()
                                       ? pageController->items.front().get()
                                       : nullptr;
    if (auto* hint = potionEmptyHintText.get())
        hint->text = !first || first->id == 0 ? ZNGameManager::T("NO_POTION_USE") : std::string();
    resetScollViewPosition();
}

void KVPotionPanel::resetScollViewPosition() {
    if (auto* s = scrollRect.get()) UIEffectManager::Instance().ScrollToTop(*s);
}

void KVPotionPanel::closeBtnTapped() {
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    // Closing also clears the pause flag; hiding the panel by another way would leave a paused
    // game paused.
    ZNGameManager::Instance().isGamePaused = false;
}

void KVPotionPanel::build(ZNBattleManager& bm, platform::Object& canvas) {
    ui::Node root = ui::panel(canvas, "PotionPanel", {1100, 1500}, Color::rgba8(30, 26, 40, 235));
    auto& panel = root.object().addComponent<KVPotionPanel>();
    platform::Ref<KVPotionPanel> self(&panel);
    platform::Button& close = ui::button(root.object(), "CloseButton", ZNGameManager::T("ac_close"), [self] {
        if (self) self->closeBtnTapped();
    }, {160, 100});
    ui::Node(close.gameObject()).anchor(1, 1).at(-100, -70);
    panel.potionEmptyHintText = &ui::text(root.object(), "potionEmptyHintText", "", 40);
    ui::Node(panel.potionEmptyHintText->gameObject()).at(0, 450);

    ui::Node list = ui::node(root.object(), "PotionList").size(1000, 700).at(0, 300);
    panel.scrollRect = &list.object().addComponent<platform::ScrollRect>();
    auto& page = list.object().addComponent<KVPageController>();
    panel.pageController = &page;

    ui::Node pane = ui::node(root.object(), "PotionDetail").size(1000, 600).at(0, -350);
    auto& detail = pane.object().addComponent<KVPotionDetail>();
    panel.potionDetail = &detail;
    detail.potionPanel = &panel;
    detail.battleManager = &bm;
    // The page gets the pane's object, while the panel above keeps the KVPotionDetail component on
    // it.
    page.potionDetail = &pane.object();
    detail.frameImg = &ui::node(pane.object(), "frameImg").size(200, 200).at(-380, 150).image();
    detail.itemImg = &ui::node(pane.object(), "itemImg").size(180, 180).at(-380, 150).image();
    detail.itemName = &ui::text(pane.object(), "itemName", "", 44);
    ui::Node(detail.itemName->gameObject()).at(80, 220);
    detail.levelText = &ui::text(pane.object(), "levelText", "", 34);
    ui::Node(detail.levelText->gameObject()).at(80, 160);
    detail.itemNum = &ui::text(pane.object(), "itemNum", "", 34);
    ui::Node(detail.itemNum->gameObject()).at(80, 100);
    detail.itemDes = &ui::text(pane.object(), "itemDes", "", 32);
    ui::Node(detail.itemDes->gameObject()).at(0, -20);
    platform::Ref<KVPotionDetail> pd(&detail);
    detail.useBtn = &ui::button(pane.object(), "UseButton", ZNGameManager::T("PotionUse"), [pd] {
        if (pd) pd->useBtnTapped();
    }, {260, 110}).gameObject();
    ui::Node(*detail.useBtn).at(0, -220);

    // Four cells to a row, 240 apart. Cell 5 is column 1 of row 1, so it sits at x = 240 - 360 =
    // -120 and y = 250 - 240 = 10.
    for (int i = 0; i < kCells; ++i) {
        const std::string name = "Potion" + std::to_string(i);
        platform::Button& cell = ui::button(list.object(), name, "", {}, {220, 220});
        ui::Node(cell.gameObject()).at(float(i % 4) * 240 - 360, 250 - float(i / 4) * 240);
        auto& item = cell.gameObject().addComponent<KVSingleBagItem>();
        platform::Ref<KVSingleBagItem> ref(&item);
        cell.onClick.addListener([pd, ref] {
            // Empty cells have id 0 and ignore taps, as do all cells while no game is running.
            if (!pd || !ref || ref->id == 0 || !ZNGameManager::Instance().isGaming) return;
            // Set before the call below, which takes no argument to tell it which potion to show.
            pd->currPotion = ref;
            pd->initPotionDetail();
        });
        // Items are kept in cell order, so the front one, which decides the empty hint, is the top
        // left cell.
        page.items.emplace_back(&item);
    }
    root.object().setActive(false);
    bm.potionPanel = &root.object();

    KVPotionFunctions::attach(bm);
    // The contents are rebuilt on every opening, so potions used or gained since the last one are
    // taken into account.
    bm.onOpenPotionPanel = [self] {
        if (!self) return;
        UIEffectManager::Instance().showAnimFadeIn(self->gameObject());
        self->initPotionPanel();
    };
    detail.cancelBtn = bm.cancelButton;
    // The button belongs to the turn engine and may be absent; then no listener is added. Each
    // build adds one more listener to the same button.
    if (auto* cancel = bm.cancelButton ? bm.cancelButton->getComponent<platform::Button>() : nullptr)
        cancel->onClick.addListener([pd] {
            if (pd) pd->cancelUseBtnTapped();
        });
}
