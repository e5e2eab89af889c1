// The old god: the first visit opening three tiers, the tasks of the next tier and its
// unlock, and the refusals.
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/picture_pixel.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/field/OldGodItem.h"
#include "town/field/OldGodPanel.h"
#include "town_world.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* kPanel = "HomeCanvas/OldGodPanel/";

struct OldGodWorld : TownWorld {
    // Best 180 is 20 x 9, so entering causes no change of the kingdom level, shown as 10.
    OldGodWorld() {
        player().set_kingdomLv(9);
        player().set_newBestLevel(180);
        enter();
    }
    OldGodPanel& god() { return *world.engine().findObjectOfType<OldGodPanel>(true); }
    // Goes through the panel's own button handler, so its level check and first-visit step run as
    // in play.
    void open() {
        god().OpenBtn();
        world.advance(0.6f);
    }
    std::string lastMessage() {
        std::string m;
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>()) m = p->message();
        return m;
    }
    void ownKnights(int n, int star) {
        for (int i = 0; i < n; ++i) {
            // The names repeat between calls: a second ownKnights(1, 5) asks for "god5-0" again.
            // The count grows because getKnightUniqHashcode() has to give a hash that is not yet
            // in use.
            const int hash = dm().getKnightUniqHashcode("god" + std::to_string(star) + "-" + std::to_string(i));
            dm().setHeroOwned(ZNDataManager::CreateHeroId(0, star), star, Number(0), hash, "Knight", Number(10), 0);
        }
    }
};
} // namespace

TEST(OldGod, TheFirstVisitOpensThreeTiersOnce) {
    OldGodWorld t;
    t.open();
    EXPECT_EQ(t.player().oldGodUnlock(), 3);
    // The list counts from 0 and the scene names from 1, so index 2 is Item3. With 3 stored, that
    // item carries the mark and Item4 does not yet.
    EXPECT_TRUE(t.god().OldGodItems[2].get()->_lock);
    EXPECT_TRUE(t.world.shows(std::string(kPanel) + "Item3/Unlock")) << "the next tier's mark";
    EXPECT_FALSE(t.god().OldGodItems[3].get()->UnlockImage.get()->enabled());
    EXPECT_FALSE(t.world.shows(std::string(kPanel) + "Item4/Unlock"));
    EXPECT_FALSE(t.player().oldGodFirst()) << "set when the dialogue ends";
    // Taps through the dialogue one step a second. The limit of 20 ends the loop even if the
    // dialogue does not, and the check of oldGodFirst below then fails instead of the test
    // hanging.
    for (int i = 0; i < 20; ++i) {
        t.world.advance(1);
        if (!t.world.shows("DialogCanvas/DialogLayer/TapArea")) break;
        t.world.tap("DialogCanvas/DialogLayer/TapArea");
    }
    t.world.advance(1);
    t.god().CloseBtn();
    t.world.advance(1);
    EXPECT_TRUE(t.player().oldGodFirst());
    // A value other than 3 is needed here: if the second visit ran the first-visit step again, it
    // would fall back to 3.
    t.player().set_oldGodUnlock(4);
    t.open();
    EXPECT_EQ(t.player().oldGodUnlock(), 4) << "a second visit changes nothing";
}

TEST(OldGod, TierThreeWantsSixFiveStarKnights) {
    OldGodWorld t;
    // Marks the first visit as done, so that opening shows no dialogue and leaves the stored tier
    // alone.
    t.player().set_oldGodFirst(true);
    t.player().set_oldGodUnlock(3);
    t.ownKnights(5, 5);
    t.open();
    t.god().OpenInfoBtn(3);
    const std::string need = t.world.text(std::string(kPanel) + "InfoPanel/TaskPanel/ItemNeed");
    EXPECT_EQ(need, ZNGameManager::T("Ability_need_3") + "(5/6)");
    EXPECT_FLOAT_EQ(t.god().Progress.get()->fillAmount, 5.0f / 6.0f);
    // The button can be tapped with the task unfinished; the handler refuses and keeps the tier.
    t.world.tap(std::string(kPanel) + "InfoPanel/TaskPanel/UnlockButton");
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("needFinishTask"));
    EXPECT_EQ(t.player().oldGodUnlock(), 3);

    t.ownKnights(1, 5);
    // Opened again so that the task counts the sixth knight. The unlock then moves the stored tier
    // to 4 and closes the task view.
    t.god().OpenInfoBtn(3);
    t.world.tap(std::string(kPanel) + "InfoPanel/TaskPanel/UnlockButton");
    EXPECT_EQ(t.player().oldGodUnlock(), 4);
    EXPECT_FALSE(t.world.shows(std::string(kPanel) + "InfoPanel/TaskPanel"));
}

TEST(OldGod, RefusalsAndAFullBar) {
    OldGodWorld t;
    t.player().set_oldGodFirst(true);
    t.player().set_oldGodUnlock(4);
    t.open();
    // Tier 4 is the one in turn, so 5 is refused until 4 has been unlocked.
    t.god().OpenInfoBtn(5);
    EXPECT_EQ(t.lastMessage(), ZNGameManager::T("unlockLastAttr"));
    t.dm().SetMaxPassLevel(260);
    t.god().OpenInfoBtn(4);
    EXPECT_FLOAT_EQ(t.god().Progress.get()->fillAmount, 1.0f);
    // The icon's background: the pixel at (13, 2), a little darker (a placeholder here).
    const platform::Color c = platform::placeholderColour(t.god().OldGodItemIcon[4]);
    const platform::Color bg = t.god().IconBg.get()->color;
    // The largest channel is the colour's brightness, so the check allows for a darkening by 0.1
    // without fixing how each channel is scaled.
    const float v = std::max({c.r, c.g, c.b});
    EXPECT_NEAR(std::max({bg.r, bg.g, bg.b}), v - 0.1f, 1e-5f);
    EXPECT_FALSE(OldGodPanel::GetItemTaskProgress(14).has_value()) << "no task past the fourteenth tier";
}

TEST(OldGod, ClosedBelowTheStartLevel) {
    OldGodWorld t;
    // Lowered after the town was entered, so the refusal comes from the opening itself. The first
    // visit must not be used up by it: the stored tier stays 0.
    t.player().set_kingdomLv(0);
    t.open();
    EXPECT_FALSE(t.world.shows("HomeCanvas/OldGodPanel"));
    EXPECT_EQ(t.player().oldGodUnlock(), 0);
}
