// The activity hub "ActivityPanel" behind the town's activity button: its links, and the
// pass-level reward page "PassLvRewardPanel" with the milestone cells, the eight-segment
// bar, the knight-reward tab and the reveal.
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanelBuild.h"
#include "platform/engine/engine.h"
#include "platform/ui/scroll_rect.h"
#include "shell/badges/KVRedDots.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/rewards/KVActivityPanel.h"
#include "knights/hire/KVSummonBuild.h"
#include "knights/careers/KnightRewardItem.h"
#include "town/rewards/KVPassLvItem.h"
#include "town/rewards/KVPassLvPanel.h"
#include "town/rewards/KVRewardReveal.h"
#include "town/rewards/RewardWeeklyBuild.h"
#include "town/scene/ZNHomeScene.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::tapOn;
using platform::Color;
using platform::TextAnchor;

namespace {
auto T(const char* term) { return ZNGameManager::T(term); }

// Adds one link of the hub. The member pointer names the hub method the tap calls, so a new link
// needs just a term and a method.
void linkButton(ui::Node parent, KVActivityPanel& hub, const char* name, const char* term, void (KVActivityPanel::*op)(),
                float y) {
    ui::Node(ui::button(parent, name, T(term), tapOn(hub, op), {800, 140}).gameObject()).at(0, y);
}

// Builds the cell of milestone i with its parts wired to the KVPassLvItem. The whole cell is one
// button, so a tap anywhere on it calls getReawrd.
KVPassLvItem& buildMilestone(ui::Node list, KVActivityPanel& hub, int i) {
    ui::Node cell = ui::node(list, "Milestone" + std::to_string(i)).size(1000, 150);
    auto& item = cell.add<KVPassLvItem>();
    item.activityPanel = hub;
    item.bgSprites = {"Sprites/SignUp/button_wait", "Sprites/SignUp/button_take"};
    item.contentSprites = {"Sprites/SignUp/reward_coin", "Sprites/SignUp/reward_gem", "Sprites/SignUp/reward_knight",
                           "Sprites/Home/icon_elf_stone"};
    auto& b = ui::button(cell, "Button", "", tapOn(item, &KVPassLvItem::getReawrd), {1000, 150});
    ui::Node bn(b.gameObject());
    item.bgImg = *b.gameObject().getComponent<platform::Image>();
    item.lvText = label(bn, "LvText", "", -380, 0, 36, TextAnchor::MiddleLeft, {200, 60});
    item.contentImg = bn.child("Content").size(110, 110).at(-80, 0).image();
    item.rewardNumText = label(bn, "RewardNum", "", 120, 0, 32, TextAnchor::MiddleLeft, {380, 60});
    ui::Node received = bn.child("Received").size(120, 120).at(400, 0);
    // This mark and the animation below lie on top of the button; without raycasts they leave the
    // taps to it. They share one spot, so they are meant to show one at a time.
    received.image("Sprites/SignUp/received").raycastTarget = false;
    item.receivedImg = received.object();
    ui::Node anim = bn.child("CanReceive").size(120, 120).at(400, 0);
    anim.image("Sprites/SignUp/knight_reveal").raycastTarget = false;
    item.canReceivedAnim = anim.object();
    return item;
}

// Builds the reward page hidden, with both tabs. The tab component sits on the page and does the
// switching, while the hub keeps the page, the bar segments and the milestone cells.
void buildRewardPage(HomeSceneParts& p, KVActivityPanel& hub) {
    ui::Node page = ui::panel(p.canvas, "PassLvRewardPanel", {1100, 1600});
    hub.passLvRewardPanel = page.object();
    auto& tabs = page.add<KVPassLvPanel>();
    tabs.HomeScene = p.home;
    tabs.tabBtnSprites = {"Sprites/SignUp/tab", "Sprites/SignUp/tab_selected"};
    // tapOn is used here for methods without arguments; SwitchTab needs the tab's index, hence a
    // lambda. It holds a Ref and checks it, so a tap does nothing once the panel is gone.
    auto& b1 = ui::button(page, "Tab1Button", T("PassLvTabLevels"), [t = platform::Ref<KVPassLvPanel>(tabs)] {
        if (auto* x = t.get()) x->SwitchTab(0);
    }, {400, 100});
    ui::Node(b1.gameObject()).at(-220, 700);
    auto& b2 = ui::button(page, "Tab2Button", T("PassLvTabKnights"), [t = platform::Ref<KVPassLvPanel>(tabs)] {
        if (auto* x = t.get()) x->SwitchTab(1);
    }, {400, 100});
    ui::Node(b2.gameObject()).at(220, 700);
    tabs.tab1Btn = *b1.gameObject().getComponent<platform::Image>();
    tabs.tab2Btn = *b2.gameObject().getComponent<platform::Image>();
    ui::Node tab1 = ui::node(page, "Tab1").size(1040, 1300).at(0, -60);
    tabs.tab1Panel = tab1.object();
    ui::Node bar = ui::node(tab1, "ProgressBar").size(1000, 30).at(0, 600);
    for (int i = 0; i < 8; ++i) {
        // Eight segments of 125 fill the bar's 1000. The first is centred at -500 + 62.5 = -437.5,
        // and the last ends at 500.
        ui::Node seg = ui::node(bar, "Segment" + std::to_string(i)).size(125, 30).at(-437.5f + float(i) * 125, 0);
        seg.image({}, Color::rgba8(255, 200, 60));
        // Stored from left to right, so index i is segment i of the bar.
        hub.progressItems.push_back(seg.object());
    }
    for (int i = 0; i < KVPassLvItem::kCount; ++i) {
        KVPassLvItem& item = buildMilestone(tab1, hub, i);
        // Steps of 160 for cells 150 high leave a gap of 10. The cells are stored in the same
        // order, so an index in passLvItems is the milestone's number.
        ui::Node(item.gameObject()).at(0, 480 - float(i) * 160);
        hub.passLvItems.push_back(item);
    }
    ui::Node tab2 = ui::node(page, "Tab2").size(1040, 1300).at(0, -60);
    tabs.tab2Panel = tab2.object();
    // The knight rows scroll: ten of them are taller than the page.
    auto& rows = ui::scrollList(tab2, "Context", {1100, 1300}, true, 10);
    tabs.context = *rows.content;
    // The tab component gets a builder instead of finished rows: it decides when and how many
    // knight rows to make, and this code need not know their number.
    tabs.makeItem = [](platform::Object& parent, int i) -> platform::Object& {
        return buildKnightRewardRow(ui::Node(parent), "KnightReward" + std::to_string(i)).gameObject();
    };
    // Both tabs fill the same area, so only the first may start visible.
    tab2.active(false);
    ui::Node(ui::button(page, "CloseButton", "X", tapOn(hub, &KVActivityPanel::closePassLvRewardBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
    // Made after the tabs as a part of the page, so it is drawn over them and is hidden together
    // with the page.
    KVKnightReveal& reveal = buildKnightReveal(page);
    hub.reveal = reveal;
    page.active(false);
}
} // namespace

// Puts the hub component on a small object of its own, apart from the panel. That object stays
// active while the panel is hidden, so the town's button can call the hub to open it.
void buildActivityPanel(HomeSceneParts& p) {
    ui::Node root = ui::node(p.canvas, "Activity").size(10, 10);
    auto& hub = root.add<KVActivityPanel>();
    ui::Node panel = ui::panel(p.canvas, "ActivityPanel", {1000, 1400});
    hub.activityPanel = panel.object();
    label(panel, "Title", T("ActivityTitle"), 0, 620, 48, TextAnchor::MiddleCenter, {900, 80});
    auto& list = ui::scrollList(panel, "Links", {900, 1100});
    hub.scrollRect = list;
    ui::Node links(*list.content);
    linkButton(links, hub, "VersionButton", "ActivityVersion", &KVActivityPanel::VersionContentBtnTapped, 0);
    linkButton(links, hub, "WechatButton", "ActivityWechat", &KVActivityPanel::WechatBtnTapped, 0);
    linkButton(links, hub, "QuillfenWechatButton", "ActivityQuillfen", &KVActivityPanel::QuillfenWechatBtnTapped, 0);
    linkButton(links, hub, "QuickGuideButton", "ActivityQuickGuide", &KVActivityPanel::QuickGuideBtnTapped, 0);
    linkButton(links, hub, "PassLvButton", "ActivityPassLv", &KVActivityPanel::passLvRewardBtnTapped, 0);
    ui::Node(ui::button(panel, "CloseButton", "X", tapOn(hub, &KVActivityPanel::closeActivityBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
    panel.active(false);
    // Comes after the link panel on the same canvas, so the reward page lies above it.
    buildRewardPage(p, hub);
    // Looked up once, so the red dot has to be built before this panel; one made later would not
    // be linked.
    hub.redDot = p.engine.findObjectOfType<KVReddotActivity>(true);
    // Placed on the town's ground and not on the canvas, so it belongs to the map like the rebirth
    // door.
    auto& open = ui::button(p.ground, "ActivityButton", "", tapOn(hub, &KVActivityPanel::ActivityBtnTapped), {200, 160});
    ui::Node(open.gameObject()).at(-1450, 0);
    open.gameObject().getComponent<platform::Image>()->sprite = "Sprites/HomeButtons/activity";
}
