// The knights' numbers read with their names: the sheet's and the hire card's stats, the
// card's prices with their currency, the roster's and the hire seats' level and fight force;
// and the sheet hides the roster behind it whole.
#include "knights/hire/KVHirePanel.h"
#include "knights/roster/KVKnightManagePanel.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// A term that starts with Sprites/ stands for a picture, looked up under the number's path plus
// Icon; other terms are captions, looked up under the path plus Name. So GoldText with
// Sprites/Currency/gold leads to GoldTextIcon, and Hp with the term Hp leads to HpName.
struct Named {
    const char* number;
    const char* term; // the caption's term, or a picture path for an icon
};

// The number shows, and its caption or picture stands beside it on the same line, left of it.
void expectNamed(PlayWorld& w, const std::string& base, const Named& n) {
    SCOPED_TRACE(base + n.number);
    platform::Object& number = w.object(base + n.number);
    auto& ui = platform::UiSystem::of(w.engine());
    // The rectangles compared below come from the layout, so it is brought up to date before they
    // are read.
    ui.layout();
    const bool picture = std::string_view(n.term).starts_with("Sprites/");
    platform::Object* name = w.engine().find(base + n.number + (picture ? "Icon" : "Name"));
    // A missing name ends this helper alone; the calling test goes on to its next number.
    ASSERT_NE(name, nullptr);
    if (picture) EXPECT_EQ(name->getComponent<platform::Image>()->sprite, n.term);
    else EXPECT_EQ(name->getComponent<platform::Text>()->text, ZNGameManager::T(n.term));
    EXPECT_FALSE(number.getComponent<platform::Text>()->text.empty());
    platform::Rect a = ui.screenRectOf(*name), b = ui.screenRectOf(number);
    // One unit of slack lets the two edges touch or overlap by a rounding error.
    EXPECT_LE(a.xMax, b.xMin + 1) << "the name stands left of the number";
    EXPECT_NEAR(a.center().y, b.center().y, 1) << "on its line";
}

void joinKnight(const char* key) {
    auto& dm = ZNDataManager::Instance();
    // The knight goes straight into the player's data before the scene loads, so the roster has a
    // first cell to read and tap.
    dm.setHeroOwned(5, 1, Number(0), dm.getKnightUniqHashcode(key), "knight", Number(100), 0);
}
} // namespace

TEST(NumbersNamed, TheSheetNamesItsStatsAndHidesTheRosterBehindIt) {
    PlayWorld w;
    joinKnight("named/a");
    w.load("HomeScene");
    w.advance(1);
    ASSERT_TRUE(KVKnightManagePanel::open(w.engine()));
    w.advance(1);
    const std::string cell = "HomeCanvas/KnightManagePanel/Grid/Content/Row0/Cell0/KnightPanel/";
    for (Named n : {Named{"Level", "LV."}, {"FightForce", "StatFightForce"}}) expectNamed(w, cell, n);
    w.tap("HomeCanvas/KnightManagePanel/Grid/Content/Row0/Cell0");
    w.advance(1);
    for (Named n : {Named{"Hp", "Hp"}, {"Atk", "Atk"}, {"Mp", "Mp"}, {"MgDamage", "StatMgDamage"},
                    {"FightForce", "StatFightForce"}})
        expectNamed(w, "HomeCanvas/HeroDetail/", n);
    auto& ui = platform::UiSystem::of(w.engine());
    for (const char* header : {"KnightNumText", "ItemUnlock", "SortByStarButton", "HireButton"}) {
        platform::Object& o = w.object(std::string("HomeCanvas/KnightManagePanel/") + header);
        // The header objects still exist under the sheet, so the check asks what a tap at the
        // centre of one would hit. The path found must begin with the sheet's own path, which is
        // what a result of 0 from rfind means.
        auto* top = ui.topTargetAt(ui.screenRectOf(o).center());
        ASSERT_NE(top, nullptr) << header;
        EXPECT_EQ(top->gameObject().path().rfind("HomeCanvas/HeroDetail", 0), 0u)
            << header << " shows past the sheet: " << top->gameObject().path();
    }
}

TEST(NumbersNamed, TheHireSeatsAndCardNameTheirNumbersAndPrices) {
    PlayWorld w;
    w.load("HomeScene");
    w.advance(1);
    ASSERT_TRUE(KVHirePanel::open(w.engine()));
    w.advance(1);
    for (Named n : {Named{"Level", "LV."}, {"FightForce", "StatFightForce"}})
        expectNamed(w, "HomeCanvas/HirePanel/Seats/Seat0/", n);
    auto& ui = platform::UiSystem::of(w.engine());
    platform::Rect hint = ui.screenRectOf(w.object("HomeCanvas/HirePanel/HintText"));
    platform::Rect castle = ui.screenRectOf(w.object("HomeCanvas/HirePanel/CastleText"));
    // Screen y grows downward here, so the upper text's yMax must not pass the lower one's yMin.
    EXPECT_LE(hint.yMax, castle.yMin) << "the tap hint stands above the castle hint";
    for (const char* hintPath : {"HomeCanvas/HirePanel/HintText", "HomeCanvas/HirePanel/CastleText"}) {
        auto& t = *w.object(hintPath).getComponent<platform::Text>();
        const auto& lines = t.geometry();
        // One line's spare space, lineHeight less fontSize, is taken off the text's height before
        // comparing. With a height of 60, a line height of 30 and a font size of 24, 54 is
        // compared, and a box 53 high still passes.
        EXPECT_LE(lines.height - (lines.lineHeight - lines.fontSize), ui.rectOf(t.gameObject()).height() + 1)
            << hintPath << " runs out of its box: " << t.text;
    }
    w.tap("HomeCanvas/HirePanel/Seats/Seat0");
    w.advance(1);
    // The suffix is added to the whole path, so MgDamageRow/MgDamage looks for its caption inside
    // the same row, as MgDamageRow/MgDamageName.
    for (Named n : {Named{"Hp", "Hp"}, {"Atk", "Atk"}, {"Mp", "Mp"}, {"MgDamageRow/MgDamage", "StatMgDamage"},
                    {"FightForce", "StatFightForce"}, {"GoldText", "Sprites/Currency/gold"},
                    {"GemText", "Sprites/Currency/gem"}})
        expectNamed(w, "HomeCanvas/HirePanel/EmployerDetailPanel/", n);
}
