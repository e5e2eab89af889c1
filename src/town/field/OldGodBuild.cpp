// The old god "OldGodPanel" behind the town's old god button: the kingdom level and the
// number of abilities a run may hold, fourteen tier items, and the tier info with its
// task bar and unlock button.
#include "platform/engine/engine.h"
#include "platform/ui/selectable.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/field/OldGodItem.h"
#include "town/field/OldGodPanel.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::tapOn;
using platform::Color;
using platform::TextAnchor;

namespace {
// Sets the number of buttons, icon paths and OldGodItem entries together; each tier from 0 to 13
// needs its own sprite under the path built in the loop.
constexpr int kTiers = 14;

// Builds the tier info and hands its widgets to the panel. The texts start empty because one set
// of widgets serves all the tiers.
void buildInfo(ui::Node panel, OldGodPanel& god) {
    ui::Node info = ui::panel(panel, "InfoPanel", {900, 1000}, Color::rgba8(30, 34, 52, 250));
    god.InfoPanel = info.object();
    god.IconBg = info.child("IconBg").size(220, 220).at(0, 320).image();
    god.Icon = info.child("Icon").size(180, 180).at(0, 320).image();
    god.ItemName = label(info, "ItemName", "", 0, 170, 40, TextAnchor::MiddleCenter, {800, 60});
    god.ItemDescription = label(info, "ItemDescription", "", 0, 40, 30, TextAnchor::MiddleCenter, {800, 160});
    ui::Node task = ui::node(info, "TaskPanel").size(800, 400).at(0, -250);
    god.TaskPanel = task.object();
    god.ItemNeed = label(task, "ItemNeed", "", 0, 130, 30, TextAnchor::MiddleCenter, {800, 80});
    task.child("ProgressBack").size(700, 40).at(0, 40).image({}, Color::rgba8(20, 20, 20));
    // The bar has the same size and place as its dark back, so a full bar covers it exactly. It
    // takes no raycasts, being display only.
    platform::Image& bar = task.child("Progress").size(700, 40).at(0, 40).image({}, Color::rgba8(255, 200, 60));
    bar.raycastTarget = false;
    god.Progress = bar;
    // The button is created with no tap action; the panel gets hold of it through unlockBtn.
    auto& unlock = ui::button(task, "UnlockButton", ZNGameManager::T("OldGodUnlock"), {}, {320, 110});
    ui::Node(unlock.gameObject()).at(0, -100);
    god.unlockBtn = unlock;
    ui::Node(ui::button(info, "CloseButton", "X", tapOn(god, &OldGodPanel::CloseInfoBtn), {100, 100}).gameObject())
        .anchor(1, 1).at(-60, -60);
    // Hidden on its own, so opening the main panel does not bring the info up with it.
    info.active(false);
}
} // namespace

void buildOldGodPanel(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "OldGodPanel", {1100, 1600});
    auto& god = panel.add<OldGodPanel>();
    god.uiController = p.engine.findObjectOfType<KVHomeUIController>(true);
    label(panel, "Title", ZNGameManager::T("OldGodTitle"), 0, 720, 48, TextAnchor::MiddleCenter, {900, 80});
    god.CurrentLevel = label(panel, "CurrentLevel", "", -300, 620, 34, TextAnchor::MiddleCenter, {400, 60});
    god.Num = label(panel, "Num", "", 300, 620, 34, TextAnchor::MiddleCenter, {400, 60});
    for (int i = 0; i < kTiers; ++i) {
        // The tap holds a Ref and its own copy of i, so it passes the right tier after the loop
        // has ended and does nothing if the panel is gone.
        platform::Ref<OldGodPanel> self(god);
        auto& b = ui::button(panel, "Item" + std::to_string(i), "", [self, i] {
            if (auto* g = self.get()) g->OpenInfoBtn(i);
        }, {220, 220});
        ui::Node n(b.gameObject());
        // Four columns 250 apart and rows 260 apart. The division i / 4 is done on integers before
        // the cast, which gives whole rows: item 5 lands at (-125, 160) and item 13 at (-125,
        // -360), in a last row of two.
        n.at(-375 + float(i % 4) * 250, 420 - float(i / 4) * 260);
        const std::string icon = "Sprites/OldGod/tier_" + std::to_string(i);
        // Icons and items are appended in loop order, so one index fits both lists and the number
        // given to OpenInfoBtn.
        god.OldGodItemIcon.push_back(icon);
        // The icon lies over the button, so its raycasts are turned off to let taps reach the
        // button; the unlock mark below needs the same.
        n.child("Icon").size(160, 160).image(icon).raycastTarget = false;
        auto& item = n.add<OldGodItem>();
        ui::Node mark = n.child("Unlock").size(220, 220);
        platform::Image& markImg = mark.image("Sprites/OldGod/unlocked");
        markImg.raycastTarget = false;
        item.Unlock = mark.object();
        item.UnlockImage = markImg;
        // The mark starts hidden, and the item keeps both its object and its image so that either
        // can be changed later.
        mark.active(false);
        god.OldGodItems.push_back(item);
    }
    ui::Node(ui::button(panel, "InfoButton", "?", tapOn(god, &OldGodPanel::InfoBtn), {90, 90}).gameObject())
        .anchor(0, 1).at(70, -70);
    ui::Node(ui::button(panel, "CloseButton", "X", tapOn(god, &OldGodPanel::CloseBtn), {110, 110}).gameObject())
        .anchor(1, 1).at(-70, -70);
    buildInfo(panel, god);
    panel.active(false);
    // The opening button sits on the ground, not in the panel, because the panel is inactive until
    // opened and would hide its own way in.
    auto& open = ui::button(p.ground, "OldGodButton", "", tapOn(god, &OldGodPanel::OpenBtn), {200, 160});
    ui::Node(open.gameObject()).at(-1150, 0);
    open.gameObject().getComponent<platform::Image>()->sprite = "Sprites/HomeButtons/old_god";
}
