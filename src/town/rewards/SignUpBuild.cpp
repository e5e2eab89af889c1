// The sign-in panel "SignUpPanel": five tab buttons over five pages (seven-day and daily
// cells, the fund page, the advert gem page, the online cells with the clock), the
// shared claim button, the reveal animation and the knight card; and the weekly row the
// purchase panel holds.
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanelBuild.h"
#include "platform/engine/engine.h"
#include "platform/ui/selectable.h"
#include "shell/badges/KVRedDots.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/rewards/KVRewardReveal.h"
#include "town/rewards/KVRewardWeekly.h"
#include "town/rewards/KVSignUpItem.h"
#include "town/rewards/KVSignUpPanel.h"
#include "town/rewards/KVSingleFond.h"
#include "town/rewards/KVSingleOnline.h"
#include "town/rewards/RewardWeeklyBuild.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::tapOn;
using platform::Color;
using platform::TextAnchor;

namespace {
auto T(const char* term) { return ZNGameManager::T(term); }

// Builds a cell for either day tab. Day number, reward and texts stay empty here; the panel's
// drawDays sets dayIndex and has the cell fill itself whenever its tab is drawn.
KVSignUpItem& buildDayCell(ui::Node page, KVSignUpPanel& panel, int i) {
    ui::Node cell = ui::node(page, "Day" + std::to_string(i)).size(260, 300);
    // Three cells to a row, filled from the top left: cell 4 lands in column 1 of row 1, at 0, 50,
    // and cell 6 starts the third row at -300, -280.
    cell.at(-300 + float(i % 3) * 300, 380 - float(i / 3) * 330);
    auto& item = cell.add<KVSignUpItem>();
    item.signUpPanel = panel;
    // Order matters in both lists, as the sprites are picked by position: the plain background
    // comes before today's.
    item.bgSprites = {"Sprites/SignUp/cell", "Sprites/SignUp/cell_today"};
    item.contentSprites = {"Sprites/SignUp/reward_coin", "Sprites/SignUp/reward_gem", "Sprites/SignUp/reward_knight"};
    item.bgImg = cell.image(item.bgSprites[0]);
    item.contentImg = cell.child("Content").size(130, 130).at(0, 20).image(item.contentSprites[0]);
    item.dayText = label(cell, "DayText", "", 0, 115, 30, TextAnchor::MiddleCenter, {250, 50});
    item.rewardNumText = label(cell, "RewardNum", "", 0, -100, 28, TextAnchor::MiddleCenter, {250, 70});
    ui::Node received = cell.child("Received").size(150, 150).at(0, 20);
    received.image("Sprites/SignUp/received");
    item.receivedImg = received.object();
    // Hidden from the start, so a cell shows no received mark before it is first drawn.
    received.active(false);
    return item;
}

// Builds one online cell without its threshold: i only names and places it, and the panel sets
// onlineIndex when the online tab opens. The empty texts are filled by initOnlineItem.
KVSingleOnline& buildOnlineCell(ui::Node page, int i) {
    ui::Node cell = ui::node(page, "Online" + std::to_string(i)).size(1000, 150).at(0, 380 - float(i) * 160);
    cell.image({}, Color::rgba8(50, 60, 80));
    auto& item = cell.add<KVSingleOnline>();
    item.contentSprites = {"Sprites/SignUp/reward_gem"};
    item.btnBgSps = {"Sprites/SignUp/button_take", "Sprites/SignUp/button_wait"};
    item.contentImg = cell.child("Content").size(110, 110).at(-420, 0).image(item.contentSprites[0]);
    item.gemText = label(cell, "GemText", "", -300, 0, 32, TextAnchor::MiddleLeft, {200, 60});
    item.titleText = label(cell, "TitleText", "", -60, 0, 32, TextAnchor::MiddleLeft, {400, 60});
    // The button gets no caption of its own; the GetText label added below carries it, so that
    // showClaimLook can change the wording with the state.
    auto& b = ui::button(cell, "RewardButton", "", tapOn(item, &KVSingleOnline::getRewardBtnTapped), {260, 100});
    ui::Node(b.gameObject()).at(360, 0);
    item.rewardBtn = b;
    item.btnImg = *b.gameObject().getComponent<platform::Image>();
    item.getText = label(ui::Node(b.gameObject()), "GetText", "", 0, 0, 30, TextAnchor::MiddleCenter, {250, 80});
    return item;
}

// Builds one fund row. The index i gives only its name and height; fondIndex keeps its default of
// 0 here and must be set before initFond can draw the right row.
KVSingleFond& buildFondRow(ui::Node page, int i) {
    // Rows are 66 high at steps of 72, so the last of the eleven is centred at -320, just above
    // the buy button at -420.
    ui::Node row = ui::node(page, "Fond" + std::to_string(i)).size(1000, 66).at(0, 400 - float(i) * 72);
    row.image({}, Color::rgba8(50, 60, 80));
    auto& item = row.add<KVSingleFond>();
    item.btnBgSps = {"Sprites/SignUp/button_take", "Sprites/SignUp/button_wait"};
    row.child("Gem").size(56, 56).at(-460, 0).image("Sprites/SignUp/reward_gem");
    item.gemText = label(row, "GemText", "", -300, 0, 28, TextAnchor::MiddleLeft, {200, 60});
    item.titleText = label(row, "TitleText", "", -60, 0, 28, TextAnchor::MiddleLeft, {400, 60});
    auto& b = ui::button(row, "RewardButton", "", tapOn(item, &KVSingleFond::getRewardBtnTapped), {220, 62});
    ui::Node(b.gameObject()).at(380, 0);
    item.rewardBtn = b;
    item.btnImg = *b.gameObject().getComponent<platform::Image>();
    item.getText = label(ui::Node(b.gameObject()), "GetText", "", 0, 0, 26, TextAnchor::MiddleCenter, {210, 60});
    return item;
}

// Makes each tab button together with its page, and fills btnImgs and signPanels in the same
// order. The position in these lists is the tab index that btnTappedByIndex compares, so the two
// must stay in step.
void buildTabs(ui::Node root, KVSignUpPanel& panel) {
    // The order must match the panel's Tab values, from SevenDay at 0 to Online at 4.
    static const char* kTabTerms[] = {"SignUpTab7Day", "SignUpTabDaily", "SignUpTabFund", "SignUpTabGems",
                                      "SignUpTabOnline"};
    // Position 0 is the resting look and 1 the selected one, as btnTappedByIndex chooses them.
    panel.btnSps = {"Sprites/SignUp/tab", "Sprites/SignUp/tab_selected"};
    for (int i = 0; i < 5; ++i) {
        platform::Ref<KVSignUpPanel> self(panel);
        // The index is captured by value, so each button keeps its own tab number after the loop
        // has moved on.
        auto& b = ui::button(root, "Tab" + std::to_string(i), T(kTabTerms[i]), [self, i] {
            if (auto* p = self.get()) p->btnTappedByIndex(i);
        }, {200, 100});
        // Buttons 200 wide at steps of 210 run from -420 to 420, centred on the panel.
        ui::Node(b.gameObject()).at(-420 + float(i) * 210, 560);
        panel.btnImgs.push_back(*b.gameObject().getComponent<platform::Image>());
        ui::Node page = ui::node(root, "Page" + std::to_string(i)).size(1040, 1000).at(0, -20);
        panel.signPanels.push_back(page.object());
        // All pages start hidden; btnTappedByIndex then shows the one whose index was chosen.
        page.active(false);
    }
}

// Fills the pages made by buildTabs, so it must run after it: the pages are fetched from
// signPanels by position and dereferenced without a test.
void buildPages(ui::Node root, KVSignUpPanel& panel) {
    ui::Node seven(*panel.signPanels[0].get());
    ui::Node daily(*panel.signPanels[1].get());
    for (int i = 0; i < 7; ++i) {
        // The place in each list becomes the cell's dayIndex in drawDays, so the cells must be
        // added in day order.
        panel.signUp7Items.push_back(buildDayCell(seven, panel, i));
        panel.signUpItems.push_back(buildDayCell(daily, panel, i));
    }
    ui::Node fund(*panel.signPanels[2].get());
    for (int i = 0; i < KVSingleFond::kRows; ++i) panel.fondItems.push_back(buildFondRow(fund, i));
    platform::Ref<KVSignUpPanel> self(panel);
    // The purchase goes through a hook and not a direct call, so this file needs nothing from the
    // store. The panel is reached through a Ref tested at the tap.
    auto& buy = ui::button(fund, "FondBuyButton", T("SignUpFundBuy"), [self] {
        if (auto* p = self.get()) KVSignUpHooks::of(p->engine()).buyFond(*p);
    }, {300, 110});
    ui::Node(buy.gameObject()).at(0, -420);
    // Kept so that the panel can hide the button once the fund is bought. The price label is a
    // child of the button and disappears with it.
    panel.fondBuyBtn = buy.gameObject();
    panel.levelPrice = label(ui::Node(buy.gameObject()), "Price", "", 0, -80, 28, TextAnchor::MiddleCenter, {300, 50});
    ui::Node(ui::button(fund, "FondInfoButton", "?", tapOn(panel, &KVSignUpPanel::FondInfoBtnTapped), {80, 80})
                 .gameObject()).at(460, 440);
    ui::Node gems(*panel.signPanels[3].get());
    gems.child("GemPicture").size(220, 220).at(0, 150).image("Sprites/SignUp/reward_gem");
    // The amount shown is the same constant that watchDailyGemAdsSuccess pays, so label and
    // payment can not drift apart.
    label(gems, "GemText", "X" + std::to_string(KVSignUpPanel::kAdvertGems), 0, -20, 40, TextAnchor::MiddleCenter,
          {400, 70});
    ui::Node online(*panel.signPanels[4].get());
    panel.todayOnlineText = label(online, "TodayOnline", "", 0, 470, 34, TextAnchor::MiddleCenter, {900, 60});
    for (int i = 0; i < 7; ++i) panel.onlineItems.push_back(buildOnlineCell(online, i));
    // The claim button hangs on the root and not on a page, so it stays visible on every tab. On
    // the fund and online tabs its tap reaches no claim, as those rows have buttons of their own.
    auto& claim = ui::button(root, "GetRewardButton", T("GotRewards"), tapOn(panel, &KVSignUpPanel::getSignUpReward),
                             {360, 120});
    ui::Node(claim.gameObject()).at(0, -620);
    // The panel tints this picture grey when nothing is left to claim. Only the colour changes, so
    // taps still arrive and getSignUpReward has to check for itself.
    panel.grayScale = *claim.gameObject().getComponent<platform::Image>();
}

} // namespace

// Adds the reveal to the given root, with its animation and knight card as children of that root.
// Both the sign-in panel and the weekly row use it, each with its own copy.
KVKnightReveal& buildKnightReveal(ui::Node root) {
    auto& reveal = root.add<KVKnightReveal>();
    ui::Node anim = ui::panel(root, "GetKnightAnim", {700, 700});
    anim.image("Sprites/SignUp/knight_reveal");
    // Hidden until a reveal is played; the component keeps the object so that it can be shown.
    anim.active(false);
    reveal.getKnightAnim = anim.object();
    reveal.rareHeroInfo = buildCard(root, "RareHeroInfoPanel", reveal.rareHeroInfoPanel);
    return reveal;
}
// Builds the weekly row under the given parent and returns its component, already wired to its
// button, texts and reveal.
KVRewardWeekly& buildWeeklyRewardRow(ui::Node parent) {
    ui::Node row = ui::node(parent, "RewardWeekly").size(513, 190);
    auto& weekly = row.add<KVRewardWeekly>();
    weekly.bgSps = {"Sprites/SignUp/weekly_open", "Sprites/SignUp/weekly_wait"};
    weekly.bgImg = row.image(weekly.bgSps[0]);
    label(row, "Title", T("VIP_WEEKLY_REWARD"), -100, 50, 28, TextAnchor::MiddleLeft, {300, 50});
    auto& b = ui::button(row, "GetRewardButton", T("GotRewards"), tapOn(weekly, &KVRewardWeekly::getRewardBtnTapped),
                         {180, 90});
    ui::Node(b.gameObject()).at(150, -30);
    // The button is kept twice, as the control and as its object, so the row can reach either one.
    weekly.GetRewardBtn = b;
    weekly.rewardBtn = b.gameObject();
    weekly.nextRewardTime = label(row, "NextRewardTime", "", -60, -30, 24, TextAnchor::MiddleLeft, {380, 50});
    // The reveal plays over the whole screen, above the row's panel.
    ui::Node over = ui::node(parent, "WeeklyReveal").size(1242, 2280);
    // The reveal gets a node beside the row under the same parent, so it is not tied to the row's
    // small area.
    weekly.reveal = buildKnightReveal(over);
    return weekly;
}

// Puts the sign-in panel together under the town's canvas. The badges must exist before this runs,
// because the panel looks them up here once; a badge that is not found leaves an empty Ref, which
// the panel tests before use.
void buildSignUpPanel(HomeSceneParts& p) {
    ui::Node root = ui::panel(p.canvas, "SignUpPanel", {1100, 1400});
    auto& panel = root.add<KVSignUpPanel>();
    label(root, "Title", T("SignUpTitle"), 0, 650, 48, TextAnchor::MiddleCenter, {900, 80});
    buildTabs(root, panel);
    buildPages(root, panel);
    ui::Node(ui::button(root, "CloseButton", "X", tapOn(panel, &KVSignUpPanel::closeBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -30);  // above the last tab
    panel.reveal = buildKnightReveal(root);
    panel.redDotSignUp = p.engine.findObjectOfType<KVRedDotSignUp>(true);
    panel.redDotOnline = p.engine.findObjectOfType<KVRedodotOnline>(true);
    // Hidden last, when everything is in place; KVSignUpPanel::open shows it and draws the first
    // tab.
    root.active(false);
}
