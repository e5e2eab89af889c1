// The fighting tavern's three stages: the materials, the counters other screens raise,
// the knights sent for the last stage (asked about when rare, kept until confirmed) and
// the pugilist unlocked at the end.
#include "data/GDEHeroData.h"
#include "knights/growth/KVSingleTrainItem.h"
#include "knights/careers/NewClassUnlockPanel.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/object.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/quests/FightingTavernPanel.h"
#include "town/rewards/KVRewardReveal.h"
#include "town_world.h"

#include <gtest/gtest.h>

namespace {
// Like the other panel prefixes it ends with a slash; at() only joins the two parts.
constexpr const char* kTavern = "HomeCanvas/FightingTavernPanel/";
std::string at(const std::string& path) { return kTavern + path; }
std::string T(const char* term) { return ZNGameManager::T(term); }

// A world with the tavern open at a chosen stage. `stage` is how many stages are complete, from 0
// to 3, and `progress` is the star count of the last one.
struct TavernWorld : TownWorld {
    explicit TavernWorld(int stage = 0, int progress = 0) {
        // Written before enter() and before the panel opens, so the panel is first shown with this
        // stage and progress.
        player().set_PugilistLv(stage);
        player().set_Pugilist4(progress);
        enter();
        NewClassUnlockPanel::hooks(world.engine()).fightingTavern();
        world.advance(0.6f);
    }
    FightingTavernPanel& tavern() { return *world.engine().findObjectOfType<FightingTavernPanel>(true); }
    std::string lastMessage() {
        std::string m;
        // Keeps the message of the last popout in the engine's order, or an empty string when
        // there is none. Earlier popouts may still exist, so this doesn't show that a new one came
        // up.
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>()) m = p->message();
        return m;
    }
    // Sets the stock to exactly `n` by adding the difference, which is negative when more is held.
    // With 4 in the bag, give(id, 5) adds 1.
    void give(int id, int n) { dm().addMaterial(id, n - dm().getMaterialNum(id)); }
    // A knight of star `star` (base star + upgrades); `id` 0 for an ordinary one.
    int own(int star, int id = 0) {
        // The roster size makes the hash distinct: one more knight owned, one higher number. This
        // holds only while no knight leaves between two calls, so create them all before a send is
        // confirmed.
        const int hash = 700000 + int(dm().GetHeroOwned()->size());
        // The id takes a base star of at most 5, while the full star is passed separately; a star
        // of 7 would get a base of 5.
        dm().setHeroOwned(id ? id : ZNDataManager::CreateHeroId(0, std::min(star, 5)), star, Number(0), hash, "NoMan",
                          Number(1), 0);
        return hash;
    }
    bool owns(int hash) { return bool(dm().GetHeroOwnedByHashcode(hash)); }
    // 0 stands for an empty slot.
    int slotHash(int i) { return tavern().heroes[size_t(i)].get()->itemHashcode; }
    // Picks the knight into slot `slot` as the picker would, which then closes.
    void choose(int slot, int hash) {
        // chooseKnight is given only the hash, so the tap on the slot must come first to say where
        // the knight goes.
        tavern().AddHeroBtnTapped(slot);
        tavern().chooseKnight(hash);
        ZNHeroesSelect::find(world.engine())->closeBtnTapped();
        world.advance(0.5f);
    }
};
} // namespace

TEST(FightingTavern, TheFirstStageWantsItsFourMaterials) {
    TavernWorld t;
    EXPECT_TRUE(t.world.shows(at("TabButton1/Lock")));
    EXPECT_TRUE(t.world.shows(at("TabButton2/Lock")));
    // A locked tab can still be tapped; it answers with a message.
    t.world.tap(at("TabButton2"));
    EXPECT_EQ(t.lastMessage(), T("finishLastTask"));
    EXPECT_EQ(t.world.text(at("EnterButton/Label")), T("重建道馆"));

    // Three materials are complete and 10078 is one short of 5, so that row alone causes the
    // refusal.
    for (auto [id, n] : {std::pair{10075, 100}, {10076, 100}, {10077, 50}, {10078, 4}}) t.give(id, n);
    // The materials were added behind the panel's back, so the rows have to be redrawn before they
    // are read.
    t.tavern().Refresh();
    EXPECT_EQ(t.world.text(at("Tab0/Row3/ProgressText")), T("PROGRESS") + ": 4/5");
    EXPECT_TRUE(t.world.shows(at("Tab0/Row2/Finish")));
    EXPECT_FALSE(t.world.shows(at("Tab0/Row3/Finish")));
    t.world.tap(at("EnterButton"));
    EXPECT_EQ(t.lastMessage(), T("taskNotFinish"));
    EXPECT_EQ(t.player().PugilistLv(), 0);
    EXPECT_EQ(t.dm().getMaterialNum(10075), 100) << "a refusal takes nothing";

    // No Refresh this time: the button checks the bag itself and doesn't rely on what the rows
    // show.
    t.give(10078, 5);
    const int gems = t.dm().GetGem();
    const Number coins = t.dm().GetCoin();
    t.world.tap(at("EnterButton"));
    EXPECT_EQ(t.player().PugilistLv(), 1);
    // Exactly the required amounts were given, so 0 left means that the full price was taken.
    for (int id : FightingTavernPanel::kStage1Materials) EXPECT_EQ(t.dm().getMaterialNum(id), 0) << id;
    EXPECT_EQ(t.dm().getMaterialNum(10074), 5);
    EXPECT_EQ(t.dm().GetGem(), gems + 50);
    EXPECT_EQ(t.dm().GetCoin(), coins + Number(50000));
    EXPECT_TRUE(t.world.shows(at("Tab1")));
    EXPECT_FALSE(t.world.shows(at("TabButton1/Lock")));
    EXPECT_EQ(t.world.text(at("EnterButton/Label")), T("开张准备"));
    // The panel is now in its second stage, so another press is judged by that stage's counters
    // and must not pay the first reward again.
    t.tavern().EnterBtnTapped();
    EXPECT_EQ(t.dm().getMaterialNum(10074), 5) << "the second stage's goal is not met";
}

TEST(FightingTavern, TheSecondStageWaitsForEveryCounter) {
    TavernWorld t(1);
    auto& p = t.player();
    p.set_Pugilist2_1(30);
    p.set_Pugilist2_2(5);
    p.set_Pugilist2_3(40);
    // The other three counters are high enough; this one is at 19 of 20 and holds the stage back
    // alone.
    p.set_Pugilist2_4(19);
    t.tavern().Refresh();
    EXPECT_EQ(t.world.text(at("Tab1/Row3/ProgressText")),
              T("PROGRESS") + ": " + rewardgrants::fill(T("fighterTask2_4"), {19, 20}));
    EXPECT_TRUE(t.world.shows(at("Tab1/Row0/Finish")));
    EXPECT_FALSE(t.world.shows(at("Tab1/Row3/Finish")));
    t.world.tap(at("EnterButton"));
    EXPECT_EQ(t.lastMessage(), T("taskNotFinish"));
    EXPECT_EQ(p.PugilistLv(), 1);

    p.set_Pugilist2_4(20);
    const int gems = t.dm().GetGem();
    t.world.tap(at("EnterButton"));
    EXPECT_EQ(p.PugilistLv(), 2);
    EXPECT_EQ(t.dm().getMaterialNum(10074), 5);
    EXPECT_EQ(t.dm().GetGem(), gems + 50);
    // 10076 is also the number of a first-stage material, but this reward is counted among the
    // potions.
    EXPECT_EQ(t.dm().getPotionNum(10076), 20);
    EXPECT_TRUE(t.world.shows(at("Tab2")));
    EXPECT_EQ(t.world.text(at("EnterButton/Label")), T("骑士训练"));
}

// Each sent knight adds its star; the progress stops at 100 and the knights leave.
TEST(FightingTavern, SentKnightsAddTheirStarsUpToFull) {
    struct Case {
        int progress;
        std::vector<int> stars;
        int after;
    };
    // 0 + 2 + 3 = 5 and 40 + 1 + 1 + 2 = 44, while 98 + 5 = 103 stops at 100.
    for (const Case& c : {Case{0, {2, 3}, 5}, Case{98, {5}, 100}, Case{40, {1, 1, 2}, 44}}) {
        SCOPED_TRACE(c.progress);
        TavernWorld t(2, c.progress);
        std::vector<int> sent;
        for (size_t i = 0; i < c.stars.size(); ++i) {
            sent.push_back(t.own(c.stars[i]));
            t.choose(int(i), sent.back());
            // A knight of four or more stars raises a question first and enters the slot only on a
            // yes. Of these cases only the 5 does.
            if (c.stars[i] >= 4) t.world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
            EXPECT_EQ(t.slotHash(int(i)), sent.back());
        }
        t.world.tap(at("Tab2/Slots/SendButton"));
        // Sending asks once more for the whole group, whatever its stars.
        t.world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
        EXPECT_EQ(t.player().Pugilist4(), c.after);
        for (int hash : sent) EXPECT_FALSE(t.owns(hash)) << hash;
        for (size_t i = 0; i < c.stars.size(); ++i) EXPECT_EQ(t.slotHash(int(i)), 0);
        EXPECT_TRUE(t.tavern().knightHashcodeArr.empty());
    }
}

TEST(FightingTavern, NothingLeavesUntilASendIsConfirmed) {
    TavernWorld t(2);
    // The special knight has three stars like the plain one, so its id must be what brings up the
    // question; the four-star one is asked about for its star.
    const int special = t.own(3, 10000003), fourStar = t.own(4), plain = t.own(3);
    t.choose(0, special);
    EXPECT_EQ(t.lastMessage(), T("addSendKnightTip"));
    t.world.tap("PopoutConfirmCon/AlertWindow/CancelButton");
    EXPECT_TRUE(t.tavern().knightHashcodeArr.empty()) << "a special knight waits for a yes";
    // The refused knight never took slot 0, so it is free for this one.
    t.choose(0, fourStar);
    t.world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    t.choose(1, plain);
    EXPECT_EQ(t.tavern().knightHashcodeArr, (std::vector<int>{fourStar, plain}));

    t.tavern().SendKnightBtnTapped();
    EXPECT_EQ(t.lastMessage(), T("sendKnightTip"));
    // Refusing the send leaves both the roster and the progress as they were.
    t.world.tap("PopoutConfirmCon/AlertWindow/CancelButton");
    EXPECT_TRUE(t.owns(fourStar) && t.owns(plain));
    EXPECT_EQ(t.player().Pugilist4(), 0);

    t.tavern().RemoveHero(fourStar);
    EXPECT_EQ(t.slotHash(0), 0);
    // The list closes up after a removal but the slots don't: the plain knight is now first in the
    // list and still stands in slot 1.
    EXPECT_EQ(t.tavern().knightHashcodeArr, std::vector<int>{plain});

    // Leaving the tab lets the choice go: a send then has nothing to send.
    t.world.tap(at("TabButton0"));
    t.world.tap(at("TabButton2"));
    EXPECT_EQ(t.slotHash(1), 0);
    EXPECT_TRUE(t.tavern().knightHashcodeArr.empty());
    // Popouts from earlier steps may still be around, so the count is compared. An empty send
    // raises neither a question nor a message.
    const size_t popouts = t.world.engine().findObjectsOfType<YWPopoutController>().size();
    t.tavern().SendKnightBtnTapped();
    EXPECT_EQ(t.world.engine().findObjectsOfType<YWPopoutController>().size(), popouts);
    EXPECT_TRUE(t.owns(plain));
}

TEST(FightingTavern, TheLastStageUnlocksThePugilistOnce) {
    // One star short of 100, which is enough to refuse the stage.
    TavernWorld t(2, 99);
    t.world.tap(at("EnterButton"));
    EXPECT_EQ(t.lastMessage(), T("taskNotFinish"));

    // Set directly, since filling the progress by sending knights is covered above.
    t.player().set_Pugilist4(100);
    const int gems = t.dm().GetGem();
    const Number coins = t.dm().GetCoin();
    t.world.tap(at("EnterButton"));
    EXPECT_EQ(t.player().PugilistLv(), 3);
    EXPECT_EQ(t.dm().getCareerLevelByType(ZNConstants::CareerType::Pugilist), 1);
    EXPECT_EQ(t.dm().getMaterialNum(10074), 5);
    EXPECT_EQ(t.dm().GetGem(), gems + 50);
    EXPECT_EQ(t.dm().GetCoin(), coins + Number(100000));
    EXPECT_EQ(t.lastMessage(), T("finishPugilistTask"));
    EXPECT_FALSE(t.world.shows(at("EnterButton")));
    EXPECT_FALSE(t.world.shows(at("Tab2/Slots")));
    EXPECT_TRUE(t.world.shows(at("Tab2/Finish")));
    // The button is gone after the last stage, so the handler is called directly; the stage must
    // not go past 3.
    t.tavern().EnterBtnTapped();
    EXPECT_EQ(t.player().PugilistLv(), 3) << "completed once";

    // This popout has a single button and sits under PopoutConfirm, unlike the yes or no questions
    // under PopoutConfirmCon. Closing it leaves the tavern and shows the class unlock panel.
    t.world.tap("PopoutConfirm/AlertWindow/OkayButton");
    t.world.advance(1);
    EXPECT_FALSE(t.world.shows("HomeCanvas/FightingTavernPanel"));
    EXPECT_TRUE(t.world.shows("HomeCanvas/NewClassUnlockPanel"));
}
