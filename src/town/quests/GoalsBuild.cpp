// The town's goals: the congress hall with its three quest givers ("CongressPanel/NPC0"
// to "NPC2"), the target list ("TargetPanel/List/Content/Target<n>", each with its
// StateButton), and the main target's bar ("MainTarget/Bar") with its detail panel
// ("MainTargetDetail").
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/quests/KVCongressNPC.h"
#include "town/quests/KVCongressPanel.h"
#include "town/quests/KVMainTarget.h"
#include "town/quests/KVSingleTarget.h"
#include "town/quests/KVTargetPanel.h"
#include "town/scene/ZNHomeScene.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::tapOn;
using platform::Color;
using platform::TextAnchor;

namespace {
std::string goalsBuildTerm(const char* term) { return ZNGameManager::T(term); }

// Raycasts are off so that a tap on the dot still reaches the button beneath it. The dot starts
// hidden.
platform::Object& dot(ui::Node on, const char* name, const char* sprite) {
    ui::Node d = on.child(name).size(50, 50).anchor(1, 1).at(-15, -15);
    d.image(sprite).raycastTarget = false;
    d.active(false);
    return d.object();
}

void buildNpc(ui::Node root, KVCongressPanel& panel, int i) {
    // The button gets no handler yet because the component that handles the tap is added to this
    // same object a few lines later.
    auto& btn = ui::button(root, "NPC" + std::to_string(i), "", {}, {320, 420});
    ui::Node n(btn.gameObject());
    // Centres the three givers: indices 0, 1 and 2 land at x -360, 0 and 360.
    n.at(-360 + float(i) * 360, 200);
    // Sprites are numbered from 1 while npcId counts from 0, so index 0 uses npc1.
    btn.gameObject().getComponent<platform::Image>()->sprite = "Sprites/Congress/npc" + std::to_string(i + 1);
    auto& npc = n.add<KVCongressNPC>();
    npc.npcId = i;
    npc.npcButton = btn;
    npc.congressPanel = panel;
    npc.redDot = dot(n, "RedDot", "Sprites/Home/red_dot");
    npc.greenDot = dot(n, "GreenDot", "Sprites/Congress/green_dot");
    btn.onClick.addListener(tapOn(npc, &KVCongressNPC::npcBtnTapped));
    // Written by index, not appended, so congressNPCs must already have room for i.
    panel.congressNPCs[size_t(i)] = npc;
}

// Builds one empty row of the target list. The target panel gets this function as makeCell, so the
// signature has to fit that member. Texts start blank, and the cell's fields are the handles
// through which they are filled later.
KVSingleTarget& buildTargetCell(platform::Object& parent, const std::string& name) {
    ui::Node row = ui::panel(parent, name, {1040, 200}, Color::rgba8(40, 50, 70, 220));
    auto& cell = row.add<KVSingleTarget>();
    cell.desText = label(row, "DesText", "", -500, 50, 32, TextAnchor::MiddleLeft, {700, 80});
    cell.progressText = label(row, "ProgressText", "", -500, -10, 28, TextAnchor::MiddleLeft, {560, 44});
    row.child("Coin").size(44, 44).at(-470, -65).image("Sprites/Home/icon_coin");
    cell.goldText = label(row, "GoldText", "", -440, -65, 28, TextAnchor::MiddleLeft, {200, 44});
    row.child("Gem").size(44, 44).at(-220, -65).image("Sprites/Home/icon_gem");
    cell.gemText = label(row, "GemText", "", -190, -65, 28, TextAnchor::MiddleLeft, {200, 44});
    auto& btn = ui::button(row, "StateButton", "", tapOn(cell, &KVSingleTarget::TargetStateBtnTapped), {240, 100});
    ui::Node(btn.gameObject()).at(380, 0);
    cell.targetStateBtnImg = *btn.gameObject().getComponent<platform::Image>();
    // Order matters: the first sprite is for a target in progress, the second for a finished one.
    cell.btnBgSps = {"Sprites/Target/btn_doing", "Sprites/Target/btn_done"};
    cell.stateText = label(ui::Node(btn.gameObject()), "StateText", "", 0, 0, 30, TextAnchor::MiddleCenter, {230, 60});
    ui::Node guide = row.child("GuideTag").size(70, 70).anchor(0, 1).at(40, -30);
    // The mark is decoration and must not catch taps meant for the row.
    guide.image("Sprites/Home/guide_mark").raycastTarget = false;
    cell.guideTag = guide.object();
#if VANTORELS_DEV_TOOLS
    ui::Node(ui::button(row, "DebugFinish", "OK", tapOn(cell, &KVSingleTarget::DEBUG_FinishTargetBtnTapped), {90, 70})
                 .gameObject()).at(200, 60);
#endif
    return cell;
}

// The detail panel is a child of the canvas and not of the bar, so hiding the bar does not hide
// it.
void buildMainTargetDetail(ui::Node canvas, KVMainTarget& m) {
    ui::Node detail = ui::panel(canvas, "MainTargetDetail", {1000, 800});
    m.targetDetailPanel = detail.object();
    m.titleText = label(detail, "TitleText", "", 0, 280, 36, TextAnchor::MiddleCenter, {900, 120});
    m.progressText = label(detail, "ProgressText", "", 0, 160, 32, TextAnchor::MiddleCenter, {900, 50});
    detail.child("Coin").size(60, 60).at(-200, 60).image("Sprites/Home/icon_coin");
    m.coinText = label(detail, "CoinText", "", -160, 60, 34, TextAnchor::MiddleLeft, {300, 60});
    // Icon and amount share a row node, stored as rewardGemPanel, so a target without gems can
    // hide both in one step.
    ui::Node gemRow = detail.child("GemReward").size(400, 60).at(0, -20);
    gemRow.child("Gem").size(60, 60).at(-200, 0).image("Sprites/Home/icon_gem");
    m.gemText = label(gemRow, "GemText", "", -160, 0, 34, TextAnchor::MiddleLeft, {300, 60});
    m.rewardGemPanel = gemRow.object();
    auto& state = ui::button(detail, "StateButton", "", tapOn(m, &KVMainTarget::TargetStateBtnTapped), {360, 120});
    ui::Node(state.gameObject()).at(0, -240);
    m.stateBtnImg = *state.gameObject().getComponent<platform::Image>();
    // Filled before the next statement, which already reads entry 0.
    m.btnBgSps = {"Sprites/Target/btn_doing", "Sprites/Target/btn_done"};
    // Dressed as a goal still to reach until the detail fills it.
    m.stateBtnImg->sprite = m.btnBgSps[0];
    m.stateBtnText = label(ui::Node(state.gameObject()), "StateText", ZNGameManager::T("NEWTARGET_GO"), 0, 0, 34,
                           TextAnchor::MiddleCenter, {340, 60});
    ui::Node(ui::button(detail, "CloseButton", "X", tapOn(m, &KVMainTarget::mainTargetCloseBtnTapped), {100, 100})
                 .gameObject()).anchor(1, 1).at(-60, -60);
#if VANTORELS_DEV_TOOLS
    ui::Node(ui::button(detail, "DebugFinish", "FINISH", tapOn(m, &KVMainTarget::DEBUG_FinishTargetBtnTapped),
                        {200, 80}).gameObject()).anchor(0, 0).at(120, 60);
    auto& input = ui::inputField(detail, "DebugInput", "ID", {200, 80});
    ui::Node(input.gameObject()).anchor(0, 0).at(340, 60);
    m.debugInput = input;
    ui::Node(ui::button(detail, "DebugGoto", "GO", tapOn(m, &KVMainTarget::DEBUG_GotoXTarget), {120, 80})
                 .gameObject()).anchor(0, 0).at(520, 60);
#endif
    // Hidden last, once all its parts are in place.
    detail.active(false);
}
} // namespace

// Has to run before buildCongressPanel, which looks this panel up by name to link the two. The
// list is left empty here; rows are made later through makeCell.
void buildTargetPanel(HomeSceneParts& p) {
    ui::Node root = ui::panel(p.canvas, "TargetPanel", {1150, 1960});
    root.at(0, -60);
    auto& panel = root.add<KVTargetPanel>();
    panel.homeScene = p.home;
    label(root, "Title", goalsBuildTerm("TARGET"), 0, 920, 52, TextAnchor::MiddleCenter);
    panel.targetNumText = label(root, "TargetNumText", "", 0, 840, 34, TextAnchor::MiddleCenter, {900, 50});
    auto& list = ui::scrollList(root, "List", {1080, 1640}, true, 10);
    ui::Node(list.gameObject()).at(0, -60);
    panel.scrollRect = list;
    // Cells go under the list's content node, the part that scrolls, and not under the list
    // itself.
    panel.targetParent = *list.content;
    panel.makeCell = buildTargetCell;
    panel.emptyHintText = label(root, "EmptyHint", goalsBuildTerm("TargetListEmpty"), 0, 0, 36, TextAnchor::MiddleCenter, {900, 80});
    ui::Node(ui::button(root, "CloseButton", "X", tapOn(panel, &KVTargetPanel::closeBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
    root.active(false);
}

// Builds the hall with its givers and buttons, then connects it with the target list if that is
// already there.
void buildCongressPanel(HomeSceneParts& p) {
    ui::Node root = ui::panel(p.canvas, "CongressPanel", {1150, 1400});
    auto& panel = root.add<KVCongressPanel>();
    label(root, "Title", goalsBuildTerm("Concil"), 0, 620, 52, TextAnchor::MiddleCenter);
    // buildNpc spaces the givers for three; a larger count would put the fourth at x 720, beyond
    // the 1150 wide panel.
    for (int i = 0; i < KVCongressPanel::NPC_INUSE_COUNT; ++i) buildNpc(root, panel, i);
    ui::Node(ui::button(root, "TargetButton", goalsBuildTerm("TARGET"), tapOn(panel, &KVCongressPanel::targetBtnTapped), {320, 110})
                 .gameObject()).at(-200, -450);
    ui::Node(ui::button(root, "RefreshButton", goalsBuildTerm("CongressRefresh"), tapOn(panel, &KVCongressPanel::refreshBtnTapped),
                        {320, 110}).gameObject()).at(200, -450);
    ui::Node(ui::button(root, "CloseButton", "X", tapOn(panel, &KVCongressPanel::closeBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
    // The name must match the one given in buildTargetPanel. If no such panel is found, both sides
    // stay unlinked and no error is raised.
    if (auto* list = p.canvas.object().find("TargetPanel"))
        if (auto* targets = list->getComponent<KVTargetPanel>()) {
            // Each panel gets a reference to the other, so either can reach its counterpart.
            panel.targetPanel = *targets;
            targets->congressPanel = panel;
        }
    root.active(false);
}

// The bar sits on a holder that stays active, so the half-second refresh runs while the
// bar is hidden.
void buildMainTarget(HomeSceneParts& p) {
    // The component lives on this holder and never on the bar, so switching the bar off leaves the
    // component's object active.
    ui::Node holder = ui::node(p.canvas, "MainTarget").anchor(0.5f, 1).size(760, 110).at(0, -740);
    auto& m = holder.add<KVMainTarget>();
    // The bar itself is the button, so a tap anywhere on its 760 by 110 area counts.
    auto& barBtn = ui::button(holder, "Bar", "", tapOn(m, &KVMainTarget::mainTargetBtnTapped), {760, 110},
                              Color::rgba8(30, 40, 60, 220));
    ui::Node bar(barBtn.gameObject());
    m.bar = bar.object();
    ui::Node hint = bar.child("Hint").size(90, 90).anchor(0, 0.5f).at(60, 0);
    // Starts with the in-progress sprite, the same one as entry 0 of the pair below.
    m.hintImg = hint.image("Sprites/Target/hint_doing");
    m.hintBgSps = {"Sprites/Target/hint_doing", "Sprites/Target/hint_done"};
    m.barText = label(bar, "BarText", "", 40, 0, 32, TextAnchor::MiddleLeft, {520, 60});
    ui::Node anim = bar.child("DoneAnim").size(90, 90).anchor(1, 0.5f).at(-60, 0);
    // Without this the mark would swallow taps on the right end of the bar.
    anim.image("Sprites/Target/done_anim").raycastTarget = false;
    m.doneAnim = anim.object();
    buildMainTargetDetail(p.canvas, m);
    // Only the bar is hidden, not the holder; the tutorial's initMainTarget hook switches it on.
    bar.active(false);
}
