// Arriving in a town with several offers due: they take the screen one after another,
// and a tutorial waits for every window before it, so its pointer is never under one.
#include "rules/ZNDataManager.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/tutorial/YWPopoutIntro.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "shell/tutorial/YWTutsManager.h"
#include "support/play_world.h"
#include "support/town_offers.h"

#include <gtest/gtest.h>

namespace {
struct Arrival {
    const char* name;
    int dimension;
    bool relicStoreSeen, cardShared;
    std::vector<std::string> order; // what shows, in turn
};

bool playing(const char* tut) {
    KVTutsController* tuts = KVTutsController::Instance();
    return tuts && tuts->popoutIntro && tuts->popoutIntro->isPlaying(tuts->tutsManager->get(tut));
}
} // namespace

TEST(TownOffers, TheStartUpOffersComeOneAtATimeAndTheTutorialsLast) {
    const Arrival arrivals[] = {
        // The compensation, the day's sign-in, the kingdom card raising two levels, then the house.
        {"first dimension", 0, true, true, {"alert", "sign-in", "kingdom card", "tutorial"}},
        // A reborn kingdom's first visit: the relic store's tutorial after the windows.
        {"reborn, relic store", 1, false, false, {"alert", "sign-in", "kingdom card", "tutorial"}},
        // The next visit of a reborn kingdom shows its card first (it is queued first), then the rest.
        {"reborn, card not shared", 1, true, false, {"kingdom card", "alert", "sign-in", "kingdom card", "tutorial"}},
    };
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.name);
        PlayWorld w(PlayWorld::Options{{}, {}, {}, true});
        auto& dm = ZNDataManager::Instance();
        auto& s = *dm.settingData;
        s.set_tut_hire(1);
        s.set_tut_start_game(1);
        s.set_tut_deco(1);
        s.set_tut_house(0);
        s.set_tut_reborn(1);
        s.set_FirstTimeShowRelicStore(a.relicStoreSeen ? 1 : 0);
        s.set_FirstTimeShowShare(a.cardShared ? 1 : 0);
        dm.SetDimension(a.dimension);
        dm.playerData->set_kingdomLv(3); // the house tutorial is due from the fourth level
        dm.playerData->set_newBestLevel(105);
        // The town is the first scene, as with --scene HomeScene.
        w.load("HomeScene");
        std::vector<std::string> seen;
        for (int frame = 0; frame < 60 * 40 && seen.size() < a.order.size(); ++frame) {
            w.frames(1);
            if (playing("tut_share")) {
                // The card's own lesson, the first time it opens: it points at the card itself.
                EXPECT_EQ(townOffersShown(w), (std::vector<std::string>{"kingdom card", "tutorial"}));
                w.advance(1);
                ASSERT_TRUE(KVTutsController::Instance()->popoutIntro->continueButton->click());
                w.advance(1);
                continue;
            }
            const std::vector<std::string> shown = townOffersShown(w);
            ASSERT_LE(shown.size(), 1u) << "at once: " << shown.front() << " and " << shown.back();
            if (shown.empty()) continue;
            seen.push_back(shown.front());
            if (shown.front() == "tutorial") break;
            w.advance(0.5f);
            ASSERT_EQ(townOffersShown(w), shown) << "an offer stays until it is closed";
            ASSERT_TRUE(closeTownOffer(w));
        }
        EXPECT_EQ(seen, a.order);
        EXPECT_TRUE(playing(a.relicStoreSeen ? "tut_house_part1" : "tut_relic_store"));
        if (a.relicStoreSeen) {
            // The lesson brings the field it points at into the map's window.
            w.advance(1.5f);
            auto& ui = platform::UiSystem::of(w.engine());
            ui.layout();
            const platform::Rect field = ui.screenRectOf(w.object("HomeCanvas/Map/Content/Ground/FieldButton"));
            const platform::Rect map = ui.screenRectOf(w.object("HomeCanvas/Map"));
            EXPECT_TRUE(field.xMin >= map.xMin && field.xMax <= map.xMax) << field.xMin << ".." << field.xMax;
        }
        EXPECT_TRUE(s.allNewVersion());
        EXPECT_EQ(dm.playerData->kingdomLv(), 5);
    }
}
