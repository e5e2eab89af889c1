// A career button hands its career to the panel above it: the replacement panel, or the
// temple, which also rebuilds its nodes and opens the first.
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "rules/ZNDataManager.h"
#include "skills/temple/KVSingleCareer.h"
#include "support/play_world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using Career = ZNConstants::CareerType;

// Sits on the panel object as a component and implements the button's interface, so the button can
// find it from below. Each call is kept, so repeated taps count.
struct Replace : platform::Component, KVSingleCareer::ReplaceTarget {
    std::vector<Career> chosen;
    void selectCareer(Career c) override { chosen.push_back(c); }
};
// The three calls share one list, so the test checks their order as well: the career must be set
// before the nodes are rebuilt, and the first node opened last.
struct Temple : platform::Component, KVSingleCareer::TempleTarget {
    std::vector<std::string> calls;
    void selectCareer(Career c) override { calls.push_back("career " + std::to_string(int(c))); }
    void initTemple() override { calls.push_back("init"); }
    void tapFirstTemple() override { calls.push_back("first node"); }
};

// The button sits two levels below the panel, at Panel/Row/Career, so the search has to climb past
// the row. Both targets are on the same object, and each tap must reach only its own.
TEST(SingleCareer, TheButtonReachesThePanelAboveIt) {
    PlayWorld w;
    auto& root = w.engine().createObject("Panel");
    auto& replace = root.addComponent<Replace>();
    auto& temple = root.addComponent<Temple>();
    platform::ui::Node row = platform::ui::node(root, "Row");
    platform::ui::Node cell = row.child("Career");
    auto& button = cell.add<KVSingleCareer>();
    button.career = Career::Dancer;
    button.iconSps = std::vector<std::string>(13, "Sprites/CareerIcon/career0");
    // Dancer is career 11. Only this one of the 13 entries differs, so the icon check fails if any
    // other index is used.
    button.iconSps[11] = "Sprites/CareerIcon/career11";
    button.icon = cell.image();
    button.careerText = platform::ui::text(cell, "Text", "");
    button.canvasGroup = cell.add<platform::CanvasGroup>();
    button.selectAnim = cell.child("Selected").object();

    button.initCareer();
    EXPECT_EQ(button.icon->sprite, "Sprites/CareerIcon/career11");
    EXPECT_EQ(button.careerText->text, ZNDataManager::getCareerStr(11));
    // A second tap on the same career is passed on too, not swallowed as a repeat.
    button.selectBtnTapped();
    button.selectBtnTapped();
    EXPECT_EQ(replace.chosen, (std::vector<Career>{Career::Dancer, Career::Dancer}));
    button.selectSkillTempleBtnTapped();
    EXPECT_EQ(temple.calls, (std::vector<std::string>{"career 11", "init", "first node"}));

    button.initSelectState();
    EXPECT_TRUE(button.selectAnim->activeSelf());
    EXPECT_FLOAT_EQ(button.canvasGroup->alpha, 0.8f);
    button.initUnSelectState();
    EXPECT_FALSE(button.selectAnim->activeSelf());
    EXPECT_FLOAT_EQ(button.canvasGroup->alpha, 1);
}

// None of the button's fields are set here, so both taps must get by without icon, text or canvas
// group and leave just a log line.
TEST(SingleCareer, WithoutAPanelAboveATapOnlySaysSo) {
    PlayWorld w;
    auto& o = w.engine().createObject("Loose");
    auto& button = o.addComponent<KVSingleCareer>();
    button.selectBtnTapped();
    button.selectSkillTempleBtnTapped();
    EXPECT_TRUE(w.logged("no replacement panel above it"));
    EXPECT_TRUE(w.logged("no temple above it"));
}

}  // namespace
