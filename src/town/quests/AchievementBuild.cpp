// The achievement panel of the town: the scrolling list of cells ("AchievementPanel/List/
// Content/Achieve<id>", each with its ClaimButton), the reward panel with its plain and
// advert claims, and the close button.
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/quests/KVAchievementPanel.h"
#include "town/quests/KVSingleAchieve.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::tapOn;
using platform::Color;
using platform::TextAnchor;

namespace {
std::string achievementBuildTerm(const char* term) { return ZNGameManager::T(term); }

KVSingleAchieve& buildCell(platform::Object& parent, const std::string& name) {
    ui::Node row = ui::panel(parent, name, {1040, 140}, Color::rgba8(40, 50, 70, 220));
    auto& cell = row.add<KVSingleAchieve>();
    cell.titleText = label(row, "TitleText", "", -500, 40, 36, TextAnchor::MiddleLeft, {560, 50});
    cell.desText = label(row, "DesText", "", -500, -10, 28, TextAnchor::MiddleLeft, {560, 44});
    cell.progressText = label(row, "ProgressText", "", -500, -50, 26, TextAnchor::MiddleLeft, {560, 40});
    ui::Node coin = row.child("Coin").size(44, 44).at(130, 30);
    coin.image("Sprites/Home/icon_coin");
    cell.goldText = label(row, "GoldText", "", 160, 30, 28, TextAnchor::MiddleLeft, {180, 44});
    ui::Node gem = row.child("Gem").size(44, 44).at(130, -30);
    gem.image("Sprites/Home/icon_gem");
    cell.gemText = label(row, "GemText", "", 160, -30, 28, TextAnchor::MiddleLeft, {180, 44});
    auto& btn = ui::button(row, "ClaimButton", "", tapOn(cell, &KVSingleAchieve::achieveBtnTapped), {200, 90});
    ui::Node(btn.gameObject()).at(410, 0);
    cell.achieveReceiveBtn = btn;
    cell.achieveReceiveGroup = btn.gameObject().addComponent<platform::CanvasGroup>();
    cell.stateText = label(ui::Node(btn.gameObject()), "StateText", "", 0, 0, 30, TextAnchor::MiddleCenter, {190, 60});
    ui::Node dot = ui::Node(btn.gameObject()).child("RedDot").size(36, 36).anchor(1, 1).at(-8, -8);
    dot.image("Sprites/Home/red_dot");
    cell.redDotAchieve = dot.object();
    cell.notFinishText = label(row, "NotFinishText", achievementBuildTerm("NotFinished"), 410, -55, 24, TextAnchor::MiddleCenter,
                               {200, 36}).gameObject();
    ui::Node received = row.child("ReceivedImg").size(120, 120).at(410, 0);
    received.image("Sprites/Achievement/received");
    cell.receivedImg = received.object();
    return cell;
}

void buildRewardPanel(ui::Node root, KVAchievementPanel& panel) {
    ui::Node reward = ui::panel(root, "RewardPanel", {900, 700});
    label(reward, "Title", achievementBuildTerm("YouGetRewards"), 0, 260, 44, TextAnchor::MiddleCenter, {800, 60});
    reward.child("Coin").size(70, 70).at(-200, 120).image("Sprites/Home/icon_coin");
    panel.coinText = label(reward, "CoinText", "", -140, 120, 40, TextAnchor::MiddleLeft, {400, 60});
    reward.child("Gem").size(70, 70).at(-200, 20).image("Sprites/Home/icon_gem");
    panel.gemText = label(reward, "GemText", "", -140, 20, 40, TextAnchor::MiddleLeft, {400, 60});
    ui::Node(ui::button(reward, "NotUseButton", achievementBuildTerm("GotRewards"), tapOn(panel, &KVAchievementPanel::NotUseBtnTapped),
                        {320, 110}).gameObject()).at(-180, -200);
    ui::Node(ui::button(reward, "AdsButton", achievementBuildTerm("AchieveAdsReward"), tapOn(panel, &KVAchievementPanel::WatchAdsBtnTapped),
                        {320, 110}).gameObject()).at(180, -200);
    ui::Node(ui::button(reward, "CloseButton", "X", tapOn(panel, &KVAchievementPanel::RewardPanelCloseBtnTapped),
                        {100, 100}).gameObject()).anchor(1, 1).at(-60, -60);
    reward.active(false);
    panel.RewardPanel = reward.object();
}
} // namespace

void buildAchievementPanel(HomeSceneParts& p) {
    ui::Node root = ui::panel(p.canvas, "AchievementPanel", {1150, 1960});
    root.at(0, -60);
    auto& panel = root.add<KVAchievementPanel>();
    label(root, "Title", achievementBuildTerm("ACHIEVEMENT"), 0, 920, 52, TextAnchor::MiddleCenter);
    auto& list = ui::scrollList(root, "List", {1080, 1700}, true, 10);
    ui::Node(list.gameObject()).at(0, -40);
    panel.scrollRect = list;
    panel.achieveParent = *list.content;
    panel.makeCell = buildCell;
    buildRewardPanel(root, panel);
    ui::Node(ui::button(root, "CloseButton", "X", tapOn(panel, &KVAchievementPanel::closeBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
    root.active(false);
}
