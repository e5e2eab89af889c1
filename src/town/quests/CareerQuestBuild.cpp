#include "town/quests/CareerQuestBuild.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "shell/game/ZNGameManager.h"
#include "town/quests/CareerQuestPanel.h"
#include "town/quests/FightingTavernItem.h"
#include "town/scene/HomeBuildHelpers.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::tapOn;
using platform::Color;
using platform::TextAnchor;

namespace questbuild {

FightingTavernItem& progressRow(ui::Node parent, const std::string& name, float y, bool doneMark) {
    ui::Node row = ui::node(parent, name).size(900, 90).at(0, y);
    auto& item = row.add<FightingTavernItem>();
    // Read from the bar's left end, clear of the done mark at its right.
    item.progressText = label(row, "ProgressText", "", -40, 25, 28, TextAnchor::MiddleLeft, {800, 40});
    row.child("Back").size(880, 24).at(0, -20).image({}, Color::rgba8(20, 20, 20));
    item.progressImage = row.child("Bar").size(880, 24).at(0, -20).image({}, Color::rgba8(150, 90, 220));
    if (doneMark) {
        ui::Node done = row.child("Finish").size(60, 60).at(420, 25);
        done.image("Sprites/SignUp/received");
        item.finishImage = done.object();
    }
    return item;
}

namespace {
void gifts(ui::Node tab, CareerQuestPanel& quest, int t, const GiftIcons& icons) {
    for (int g = 0; g < 3; ++g) {
        ui::Node gift = ui::node(tab, "Gift" + std::to_string(g + 1)).size(200, 200).at(-250 + float(g) * 250, -420);
        gift.child("Icon").size(120, 120).at(0, 30).image(icons[size_t(t)][size_t(g)]);
        quest.giftTexts[size_t(t)][size_t(g)] = label(gift, "Num", "", 0, -60, 30, TextAnchor::MiddleCenter, {200, 50});
    }
}

void tabRow(ui::Node panel, CareerQuestPanel& quest, const std::string& stem, const GiftIcons& icons) {
    for (int i = 0; i < 3; ++i) {
        platform::Ref<CareerQuestPanel> self(quest);
        auto& b = ui::button(panel, "TabButton" + std::to_string(i), ZNGameManager::T(stem + "Stage" + std::to_string(i + 1)),
                             [self, i] {
                                 if (auto* q = self.get()) q->SelectBtnTapped(i);
                             }, {320, 100});
        ui::Node bn(b.gameObject());
        bn.at(-340 + float(i) * 340, 600);
        quest.tabBtn.push_back(*b.gameObject().getComponent<platform::Image>());
        ui::Node lock = bn.child("Lock").size(60, 60).at(130, 0);
        lock.image("Sprites/Statue/lock").raycastTarget = false;
        quest.tabBtnLockImage.push_back(lock.object());
        ui::Node tab = ui::node(panel, "Tab" + std::to_string(i)).size(1040, 1100).at(0, -20);
        quest.tabs.push_back(tab.object());
        gifts(tab, quest, i, icons);
        tab.active(false);
    }
}
} // namespace

void frame(ui::Node panel, CareerQuestPanel& quest, const std::string& stem, const GiftIcons& icons,
           std::function<void()> onEnter) {
    quest.selectImage = "Sprites/SignUp/tab_selected";
    quest.defaultImage = "Sprites/SignUp/tab";
    label(panel, "Title", ZNGameManager::T(stem + "Title"), 0, 720, 48, TextAnchor::MiddleCenter, {900, 80});
    tabRow(panel, quest, stem, icons);
    auto& enter = ui::button(panel, "EnterButton", "", std::move(onEnter), {360, 120});
    ui::Node(enter.gameObject()).at(0, -700);
    quest.enterBtn = enter.gameObject();
    quest.enterBtnLabel = label(ui::Node(enter.gameObject()), "Label", "", 0, 0, 36, TextAnchor::MiddleCenter, {340, 100});
    ui::Node info = ui::panel(panel, "InfoPanel", {900, 800});
    label(info, "Text", ZNGameManager::T(stem + "Info"), 0, 0, 32, TextAnchor::MiddleCenter, {800, 700});
    ui::Node(ui::button(info, "CloseButton", "X", tapOn(quest, &CareerQuestPanel::CloseInfoPanelBtnTapped), {100, 100})
                 .gameObject()).anchor(1, 1).at(-60, -60);
    info.active(false);
    quest.infoPanel = info.object();
    ui::Node(ui::button(panel, "InfoButton", "?", tapOn(quest, &CareerQuestPanel::InfoBtn), {90, 90}).gameObject())
        .anchor(0, 1).at(70, -70);
    ui::Node(ui::button(panel, "CloseButton", "X", tapOn(quest, &CareerQuestPanel::CloseBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
}

void progressBar(ui::Node tab3, CareerQuestPanel& quest) {
    quest.progressText = label(tab3, "ProgressText", "", 0, 300, 34, TextAnchor::MiddleCenter, {900, 60});
    tab3.child("ProgressBack").size(880, 40).at(0, 200).image({}, Color::rgba8(20, 20, 20));
    quest.progressImage = tab3.child("Progress").size(880, 40).at(0, 200).image({}, Color::rgba8(150, 90, 220));
    ui::Node done = tab3.child("Finish").size(120, 120).at(0, 60);
    done.image("Sprites/SignUp/received");
    quest.finishImage = done.object();
}

} // namespace questbuild
