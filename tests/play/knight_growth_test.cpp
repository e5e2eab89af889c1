// From the town into the growth panel: a knight trained with two others, then starred
// up; the roster and the save both show it.
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/quit_signal.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "platform/ui/selectable.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/pages/ZNPageController.h"
#include "shell/pages/ZNSingleItem.h"
#include "support/play_world.h"
#include "support/temp_dir.h"
#include "town/scene/ZNHomeHooks.h"

#include <gtest/gtest.h>

namespace {
// Runs one save folder through two worlds: the first trains a knight with two helpers, stars it up
// by taps and quits, and the second loads the folder and must find the same result. join() puts a
// knight into the data manager and returns its hash code, which pick() turns into a tap on the
// right picker cell. The trainee's hash code and experience are declared outside the first world's
// block, so they outlive it for the comparison.
constexpr const char* kPanel = "HomeCanvas/KnightsUpPanel/";

// Goes by hash code because two of the knights share id 5. The path comes from the index, three
// cells to a row, so item 4 is Row1/Cell4. With no active match FAIL ends pick alone, and the test
// runs on.
void pick(PlayWorld& w, int hash) {
    w.advance(0.5f);
    auto* page = w.engine().findObjectOfType<ZNHeroesSelect>(true)->pageController.get();
    for (size_t i = 0; i < page->items.size(); ++i) {
        auto* cell = page->items[i].get();
        if (!cell || cell->itemHashcode != hash || !cell->gameObject().activeInHierarchy()) continue;
        w.tap("HomeCanvas/HeroesSelect/Grid/Content/Row" + std::to_string(i / 3) + "/Cell" + std::to_string(i));
        w.advance(0.5f);
        return;
    }
    FAIL() << "knight " << hash << " is not offered";
}

// Confirms the alerts that are up.
int confirmAlerts(PlayWorld& w) {
    // Paths are gathered before the first tap, as a tap may close a popout and change what is
    // being walked.
    std::vector<std::string> paths;
    for (auto* p : w.engine().findObjectsOfType<YWPopoutController>())
        for (auto* b : {p->confirmButton.get(), p->okayButton.get()})
            if (b && b->gameObject().activeInHierarchy()) paths.push_back(b->gameObject().path());
    for (auto& path : paths) w.tap(path);
    w.advance(1);
    return int(paths.size());
}

int join(ZNDataManager& dm, int id, const char* key) {
    const int hash = dm.getKnightUniqHashcode(key);
    // The second argument is worked out from the id: 5 gives 0 + 1 = 1, and 40005 gives 2 + 1 = 3.
    dm.setHeroOwned(id, id % 100000 / 20000 + 1, Number(0), hash, "knight", Number(100), 0);
    return hash;
}
}  // namespace

TEST(KnightGrowth, TrainedAndStarredUpFromTheTownAndKeptInTheSave) {
    TempDir dir;
    int trainee = 0;
    Number expAfter;
    {
        PlayWorld w(PlayWorld::Options{{}, dir.path(), {}});
        auto& dm = ZNDataManager::Instance();
        dm.playerData->heroesOwned->clear();
        dm.playerData->Set_heroesOwned();
        dm.setMaxKnightHireNum(30);
        trainee = join(dm, 5, "growth/a");
        const int helper1 = join(dm, 5, "growth/b"), helper2 = join(dm, 40005, "growth/c");
        // Amounts that make the spending show: training takes 10 of the 100 coins, and none of the
        // 20 pieces is left at the end.
        dm.SetCoin(Number(100));
        dm.addMaterial(10021, 20);
        w.load("HomeScene");
        w.advance(1);

        ZNHomeHooks::of(w.engine()).knightImprovePanel(ZNHomeHooks::kTrainingTab);
        w.advance(1);
        w.tap(std::string(kPanel) + "TrainTab/ChooseButton");
        pick(w, trainee);
        w.tap(std::string(kPanel) + "TrainTab/Slots/Slot0/AddButton");
        pick(w, helper1);
        w.tap(std::string(kPanel) + "TrainTab/Slots/Slot1/AddButton");
        pick(w, helper2);
        w.tap(std::string(kPanel) + "TrainTab/StartButton");
        w.advance(20);
        EXPECT_EQ(confirmAlerts(w), 1);
        expAfter = Number(dm.GetHeroOwnedByHashcode(trainee)->n_exp());
        EXPECT_GT(expAfter, Number(0));
        EXPECT_EQ(dm.GetCoin(), Number(90));

        w.tap(std::string(kPanel) + "Tab2");
        w.advance(0.5f);
        w.tap(std::string(kPanel) + "StarUpTab/ChooseButton");
        pick(w, trainee);
        w.tap(std::string(kPanel) + "StarUpTab/StartButton");
        w.advance(6);
        w.tap(std::string(kPanel) + "StarUpTab/Result/CloseButton");
        w.tap(std::string(kPanel) + "CloseButton");
        w.advance(1);

        ASSERT_TRUE(KVKnightManagePanel::open(w.engine()));
        w.advance(1);
        const auto& roster = owned::heroes(*dm.playerData);
        ASSERT_EQ(roster.size(), 1u);
        EXPECT_EQ(roster[0]->hashCode(), trainee);
        EXPECT_EQ(w.text("HomeCanvas/KnightManagePanel/Grid/Content/Row0/Cell0/KnightPanel/Level"),
                  std::to_string(dm.getLevelByExp(expAfter)));
        // Quits and runs a few frames while the world still stands; the block's end then destroys
        // it before the second world opens the folder.
        platform::quitRun(w.engine());
        w.frames(5);
    }
    PlayWorld again(PlayWorld::Options{{}, dir.path(), {}});
    again.load("HomeScene");
    again.frames(2);
    auto& dm = ZNDataManager::Instance();
    auto hero = dm.GetHeroOwnedByHashcode(trainee);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->lv() + hero->starNumUpgradeTimes(), 2);
    EXPECT_EQ(Number(hero->n_exp()), expAfter);
    EXPECT_EQ(owned::heroes(*dm.playerData).size(), 1u);
    EXPECT_EQ(dm.getMaterialNum(10021), 0);
    EXPECT_EQ(dm.GetCoin(), Number(90));
}
