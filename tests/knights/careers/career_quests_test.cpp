// The new-career hub and the dancer and tamer quests on screen: the hub's gates and
// level-ups, the hand-ins that take only what is still needed, rewards paid once, the
// knights sent for progress, and the tamer dungeon's entry rules.
#include "data/GDEHeroData.h"
#include "foundations/Utility.h"
#include "foundations/ZNGameState.h"
#include "knights/careers/DancerDressItem.h"
#include "knights/careers/DancerUnlockPanel.h"
#include "knights/careers/KVSingleStructure.h"
#include "knights/growth/KVSingleTrainItem.h"
#include "knights/careers/KVTamerPanel.h"
#include "knights/careers/NewClassUnlockPanel.h"
#include "platform/ui/selectable.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/game/ZNGameManager.h"
#include "tavern_world.h"

namespace {
using Career = ZNConstants::CareerType;
// Expected texts come from the same term lookup as the game's, so the checks do not depend on the
// wording.
std::string careerQuestsTerm(const char* term) { return ZNGameState::T(term); }
// Puts the level into the {0} of the term, so unlockMessage(5) is the refusal that names level 5.
std::string unlockMessage(int level) { return Utility::ReplaceAll(careerQuestsTerm("C7UpgradeLv"), "{0}", std::to_string(level)); }

// Holds a tavern world and finds each panel again on every call. The finders dereference what they
// get, so the panel has to exist in the scene before a test uses it.
struct QuestTest : ::testing::Test {
    TavernWorld t;
    platform::Engine& engine() { return t.world.engine(); }
    NewClassUnlockPanel& hub() { return *NewClassUnlockPanel::find(engine()); }
    DancerUnlockPanel& dancer() { return *engine().findObjectOfType<DancerUnlockPanel>(true); }
    KVTamerPanel& tamer() { return *engine().findObjectOfType<KVTamerPanel>(true); }
    // False covers both an object that does not exist and one hidden by itself or a parent. A test
    // that needs to tell these apart has to use find directly.
    bool shown(const std::string& path) {
        auto* o = engine().find("HomeCanvas/" + path);
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& path) { return t.world.text("HomeCanvas/" + path); }
    // Takes away the whole balance first, so the result is exactly n and not n on top of what was
    // there.
    void setElfStones(int n) {
        t.dm().subElfStoneNum(t.dm().getElfStoneNum());
        t.dm().addElfStoneNum(Number(n));
    }
    // A knight of base star `star` with `ups` star upgrades.
    int own(int star, int ups, const char* hpAdd = "0") {
        const int id = ZNDataManager::CreateHeroId(0, star);
        // The code is built from the number of owned knights, so two knights made one after the
        // other differ: the first raises the count for the second.
        const int hash = 900000 + int(t.owned().size());
        t.dm().setHeroOwned(id, star, Number(0), hash, "NoMan", Number(1), ups);
        // The potion bonus is kept as text. A large value is the way to lift a knight's fight
        // force without equipment.
        t.dm().GetHeroOwnedByHashcode(hash)->set_n_hpPotionAdd(hpAdd);
        return hash;
    }
    // Level 30 passes the gates of the hub and of both quests. The career has to be selected
    // before Enter, which opens the quest of the selected one.
    void openQuest(Career career) {
        t.player().set_kingdomLv(30);
        hub().Show();
        hub().SelectClassBtnTapped(int(career));
        hub().EnterBtnTapped();
        t.world.frames(2);
    }
};

// The stored kingdom level is one below the level in the messages: stored 3 is refused with "level
// 5" and stored 4 gets in, just as stored 24 is refused for 26 and stored 25 is accepted.
TEST_F(QuestTest, TheHubOpensFromLevelFiveAndTheDancerAndTamerFrom26) {
    t.player().set_kingdomLv(3);
    hub().Show();
    EXPECT_FALSE(shown("NewClassUnlockPanel"));
    EXPECT_EQ(t.lastMessage(), unlockMessage(5));
    t.player().set_kingdomLv(4);
    // This time the hub is opened by the button on the map, so the button's wiring is tested too.
    t.world.object("HomeCanvas/Map/Content/Ground/NewClassButton").getComponent<platform::Button>()->click();
    ASSERT_TRUE(shown("NewClassUnlockPanel"));
    EXPECT_EQ(hub().selectCareerType, Career::Assassin);

    t.player().set_kingdomLv(24);
    hub().SelectClassBtnTapped(int(Career::Dancer));
    EXPECT_EQ(t.lastMessage(), unlockMessage(26));
    EXPECT_EQ(hub().selectCareerType, Career::Assassin);
    t.player().set_kingdomLv(25);
    hub().SelectClassBtnTapped(int(Career::Dancer));
    EXPECT_EQ(hub().selectCareerType, Career::Dancer);
    // The Angel is refused with a message of its own that names no level, and the earlier choice
    // stays.
    hub().SelectClassBtnTapped(int(Career::Angel));
    EXPECT_EQ(t.lastMessage(), careerQuestsTerm("classNotUnlock"));
    EXPECT_EQ(hub().selectCareerType, Career::Dancer);
}

// The Assassin's stored level runs two ahead of the shown one: 2 is still locked, 3 reads Lv.1, 31
// is level 29 and 32 is the maximum.
TEST_F(QuestTest, TheHubShowsTheLevelAndSellsLevelsForElfStones) {
    t.player().set_kingdomLv(30);
    hub().Show();
    t.player().set_AssassinLv(2);
    hub().Refresh();
    EXPECT_EQ(text("NewClassUnlockPanel/CareerName"), careerQuestsTerm("Assassin") + " - " + careerQuestsTerm("NotUnlock"));
    EXPECT_FALSE(shown("NewClassUnlockPanel/UpgradeButton"));
    t.player().set_AssassinLv(3);
    hub().Refresh();
    EXPECT_EQ(text("NewClassUnlockPanel/CareerName"), careerQuestsTerm("Assassin") + " - Lv.1");
    EXPECT_TRUE(shown("NewClassUnlockPanel/UpgradeButton"));

    t.player().set_AssassinLv(31);  // level 29
    // Exactly the price of one level, so the balance has to end at zero.
    setElfStones(1000);
    hub().UpgradeBtnTapped();
    EXPECT_EQ(t.dm().getElfStoneNum(), Number::Zero);
    EXPECT_EQ(t.player().AssassinLv(), 32);
    EXPECT_EQ(text("NewClassUnlockPanel/CareerName"), careerQuestsTerm("Assassin") + " - " + careerQuestsTerm("MAXLevel"));
    EXPECT_FALSE(shown("NewClassUnlockPanel/UpgradeButton"));
    // The button is hidden by now, so the handler is called directly: it must refuse by itself and
    // not rely on the button being out of reach.
    hub().UpgradeBtnTapped();
    EXPECT_EQ(t.lastMessage(), careerQuestsTerm("MAXLevel"));

    // The later two careers have their own price; a career without one refuses.
    t.player().set_DancerLv(1);
    hub().SelectClassBtnTapped(int(Career::Dancer));
    // One stone below the price of 1500. The dancer can be upgraded from stored level 1, unlike
    // the Assassin, who is still locked there.
    setElfStones(1499);
    hub().UpgradeBtnTapped();
    EXPECT_EQ(t.lastMessage(), careerQuestsTerm("ElfStoneNotEnough"));
    setElfStones(1500);
    hub().UpgradeBtnTapped();
    EXPECT_EQ(t.player().DancerLv(), 2);
    EXPECT_EQ(t.lastMessage(), careerQuestsTerm("UpgradeSuccess"));
    hub().UpPrice.erase(Career::Dancer);
    // With 5000 stones in hand, the refusal can only come from the erased price.
    setElfStones(5000);
    hub().UpgradeBtnTapped();
    EXPECT_EQ(t.player().DancerLv(), 2);
    EXPECT_EQ(t.dm().getElfStoneNum(), Number(5000));
}

TEST_F(QuestTest, DressHandInsTakeOnlyWhatIsStillNeededAndTheThirdDressPaysOnce) {
    openQuest(Career::Dancer);
    ASSERT_TRUE(shown("DancerUnlockPanel"));
    (*t.player().dancerSilverDress)[0] = 140;
    t.dm().addMaterial(10083, 200);
    // The progress was written straight into the save, so the tab is refreshed before its items
    // are used.
    dancer().RefreshTab1();
    auto& silver = *dancer().tab1Items[0].get();
    // The dress needs 150 of the material and 140 are in, so 10 of the 200 are taken and 190 stay
    // in the bag.
    silver.MaterialBtnClick(0);
    EXPECT_EQ((*t.player().dancerSilverDress)[0], 150);
    EXPECT_EQ(t.dm().getMaterialNum(10083), 190);
    EXPECT_FALSE(silver.materialButtons[0]->interactable);
    silver.MaterialBtnClick(5);  // no such material: ignored
    dancer().tab1Items[1]->MaterialBtnClick(0);
    EXPECT_EQ(t.lastMessage(), careerQuestsTerm("NoMaterial"));

    // The second page stays locked while the dresses are unfinished, and a refused tap leaves the
    // open page as it was.
    dancer().SelectBtnTapped(1);
    EXPECT_EQ(t.lastMessage(), careerQuestsTerm("finishLastTask"));
    EXPECT_EQ(dancer().selectIndex, 0);

    const int gems = t.dm().GetGem();
    const Number coins = t.dm().GetCoin();
    // The first two finished dresses are put straight into the bag, so completing the third
    // completes the set.
    t.dm().addMaterial(10095, 1);
    t.dm().addMaterial(10096, 1);
    for (int i = 0; i < 4; ++i) t.dm().addMaterial(DancerUnlockPanel::kDressMaterials[2][i], 150);
    // The fourth click does it all: it makes the dress, moves DancerUnlock to 1, turns to the next
    // page and pays the reward, with no further call.
    for (int i = 0; i < 4; ++i) dancer().tab1Items[2]->MaterialBtnClick(i);
    EXPECT_EQ(t.dm().getMaterialNum(10097), 1);
    EXPECT_EQ(t.player().DancerUnlock(), 1);
    EXPECT_EQ(dancer().selectIndex, 1);
    EXPECT_EQ(t.dm().GetGem(), gems + 50);
    EXPECT_EQ(t.dm().GetCoin(), coins + Number(100000));
    // The check runs again with DancerUnlock already past the first stage, and must not pay a
    // second time.
    dancer().CheckDressMaterialProgress();
    EXPECT_EQ(t.dm().GetGem(), gems + 50) << "paid once";
}

TEST_F(QuestTest, TheDressHandInNeedsEveryCoinAndTheProgressTakesSentKnights) {
    openQuest(Career::Dancer);
    t.player().set_DancerUnlock(1);
    for (int id : DancerDressItem::kFinishedDress) t.dm().addMaterial(id, 1);
    // One coin short of 500 million, with the stones and dresses complete. The refusal must come
    // before anything is taken, so the dress is still counted afterwards.
    t.dm().SetCoin(Number(499999999));
    setElfStones(100000);
    // EnterBtnTapped acts on the open page: here it hands in the dresses, and on page 2 it summons
    // the dancer.
    dancer().SelectBtnTapped(1);
    dancer().EnterBtnTapped();
    EXPECT_EQ(t.lastMessage(), careerQuestsTerm("taskNotFinish"));
    EXPECT_EQ(t.dm().getMaterialNum(10095), 1);
    t.dm().SetCoin(Number(500000000));
    dancer().EnterBtnTapped();
    EXPECT_EQ(t.player().DancerUnlock(), 2);
    EXPECT_EQ(t.dm().GetCoin(), Number::Zero);
    EXPECT_EQ(t.dm().getElfStoneNum(), Number::Zero);
    EXPECT_EQ(dancer().selectIndex, 2);

    // Base star 2 with one upgrade. The progress of 3 below matches the star with the upgrade
    // counted.
    const int hash = own(2, 1);
    dancer().chooseKnight(hash);
    ASSERT_EQ(dancer().knightHashcodeArr.size(), 1u);
    // The tap only asks. The knight leaves and the progress grows once the alert is confirmed.
    dancer().SendKnightBtnTapped();
    t.world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    EXPECT_EQ(t.player().DancerProgress(), 3);
    EXPECT_FALSE(t.dm().GetHeroOwnedByHashcode(hash)) << "a sent knight leaves the guild";

    // A rare knight is sent only after a confirmation.
    const int rare = own(4, 0);
    // Unlike the first knight, this one is not listed at once; the list stays empty until the
    // alert is confirmed. RemoveHero then takes it off again without sending it.
    dancer().chooseKnight(rare);
    EXPECT_TRUE(dancer().knightHashcodeArr.empty());
    t.world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    EXPECT_EQ(dancer().knightHashcodeArr.size(), 1u);
    dancer().RemoveHero(rare);
    EXPECT_TRUE(dancer().knightHashcodeArr.empty());

    // Two points are missing. One tap fills the bar to exactly 100 and costs 5000, and the 5000
    // left would cover another tap, so the second refusal is due to the full bar and not to a lack
    // of stones.
    t.player().set_DancerProgress(98);
    setElfStones(10000);
    dancer().UseStoneBtnTapped();
    EXPECT_EQ(t.player().DancerProgress(), 100);
    EXPECT_EQ(t.dm().getElfStoneNum(), Number(5000));
    dancer().UseStoneBtnTapped();
    EXPECT_EQ(t.dm().getElfStoneNum(), Number(5000)) << "a full bar takes no more stones";
    EXPECT_EQ(t.lastMessage(), careerQuestsTerm("DancerProgressFull"));

    const int gems = t.dm().GetGem();
    dancer().EnterBtnTapped();
    EXPECT_EQ(t.dm().getMaterialNum(10104), 5);
    EXPECT_EQ(t.dm().GetGem(), gems + 200);
    EXPECT_EQ(t.player().DancerLv(), 1);
    EXPECT_FALSE(dancer().enterBtn->activeSelf());
    // The button is hidden after the summoning, so the direct call shows that the handler itself
    // refuses to pay twice.
    dancer().EnterBtnTapped();
    EXPECT_EQ(t.dm().getMaterialNum(10104), 5) << "summoned once";
}

TEST_F(QuestTest, StructuresTakeOnlyWhatIsNeededAndTheFifthPaysOnce) {
    openQuest(Career::Tamer);
    ASSERT_TRUE(shown("TamerPanel"));
    // The three middle structures are already complete; the first lacks 50 and the last lacks 1.
    // The whole list is replaced, so the tab is refreshed before use.
    t.player().tamerStructureProgress = std::make_shared<GDEIntList>(GDEIntList{250, 300, 200, 100, 99});
    t.dm().addMaterial(10099, 500);
    tamer().RefreshTab1();
    tamer().tab1Items[0]->MaterialBtnClick();
    // 250 of 300 were in, so 50 of the 500 pieces are taken and 450 remain.
    EXPECT_EQ(t.dm().getMaterialNum(10099), 450);
    EXPECT_EQ(text("TamerPanel/Page0/Structure0/Button/Count"), "300/300");
    EXPECT_TRUE(shown("TamerPanel/Page0/Structure0/CompleteImg"));
    // Four structures are complete and the fifth still lacks one piece, so the quest must not move
    // on yet.
    EXPECT_EQ(t.player().TamerUnlock(), 0);

    const int gems = t.dm().GetGem();
    t.dm().addMaterial(10103, 5);
    tamer().tab1Items[4]->MaterialBtnClick();
    // Only the one missing piece is taken out of five.
    EXPECT_EQ(t.dm().getMaterialNum(10103), 4);
    EXPECT_EQ(t.player().TamerUnlock(), 1);
    EXPECT_EQ(tamer().selectIndex, 1);
    EXPECT_EQ(t.dm().GetGem(), gems + 50);
    tamer().CheckStructureQuest();
    EXPECT_EQ(t.dm().GetGem(), gems + 50) << "paid once";

    // Each of the three tasks needs 50. The last one stands at 49, which must hold back the whole
    // stage.
    t.player().tamerQuestProgress = std::make_shared<GDEIntList>(GDEIntList{50, 50, 49});
    tamer().EnterBtnTapped();
    EXPECT_EQ(t.lastMessage(), careerQuestsTerm("taskNotFinish"));
    EXPECT_EQ(t.player().TamerUnlock(), 1);
    (*t.player().tamerQuestProgress)[2] = 50;
    tamer().EnterBtnTapped();
    EXPECT_EQ(t.player().TamerUnlock(), 2);
}

TEST_F(QuestTest, TheDungeonTakesOneStrongKnightOnceADay) {
    openQuest(Career::Tamer);
    t.player().set_TamerUnlock(2);
    tamer().SelectBtnTapped(2);
    const int weak = own(5, 0);
    // A guard for the test itself: if a balance change made this knight strong enough, the test
    // stops here and the refusals below are not misread.
    ASSERT_LT(t.dm().getHeroWithEquipFightForce(weak), Number(KVTamerPanel::kDungeonPower));
    tamer().chooseKnight(weak);
    // A weak knight can still be chosen; the colour of its fight force is what warns the player.
    EXPECT_NE(text("TamerPanel/Page2/Dungeon/FightText").find("<color=red>"), std::string::npos);
    tamer().EnterDungeon();
    EXPECT_EQ(t.lastMessage(), careerQuestsTerm("DungeonCantEnter"));
    // A refused entry must not use up the day, so the time stamp stays empty and the game type
    // unchanged.
    EXPECT_TRUE(t.settings().lastTamerDungeonTime().empty());
    EXPECT_EQ(ZNGameManager::Instance().gameType, ZNConstants::GameType::Normal);

    // The same star as the weak knight, but with ten upgrades and a huge health bonus to pass the
    // required power.
    const int strong = own(5, 10, "900000000");
    ASSERT_GE(t.dm().getHeroWithEquipFightForce(strong), Number(KVTamerPanel::kDungeonPower));
    tamer().chooseKnight(strong);
    EXPECT_NE(text("TamerPanel/Page2/Dungeon/FightText").find("<color=green>"), std::string::npos);
    tamer().EnterDungeon();
    auto& gm = ZNGameManager::Instance();
    // Entering hands the run over through the game manager: the mode, the chosen knight, the first
    // level and a drop list already sized for the material types. The loading screen then goes to
    // the battle scene.
    EXPECT_EQ(gm.gameType, ZNConstants::GameType::TmaerDungeon);
    EXPECT_EQ(gm.tmaerDungeonSelectedHashcode, strong);
    EXPECT_EQ(gm.currentLevel, 1);
    EXPECT_EQ(gm.dropMaterials.size(), size_t(ZNConstants::materialTypeNum));
    EXPECT_EQ(YWLoadingSceneController::sceneToLoad(), "GameScene");
    EXPECT_FALSE(t.settings().lastTamerDungeonTime().empty());

    // The manager is a shared instance, so the mode is put back. What still blocks the dungeon is
    // the stamp of today's entry.
    gm.gameType = ZNConstants::GameType::Normal;
    EXPECT_FALSE(tamer().RefreshDungeonState()) << "one entry a day";
    // The limit goes by the calendar day, so the next date opens the dungeon again.
    t.clockAt(2026, 5, 5, 12, 0, 1);
    EXPECT_TRUE(tamer().RefreshDungeonState());
}

}  // namespace

// Opening the hub brings the save to the newest editions, which mark the dancer and the
// tamer as new; the older careers carry no mark.
TEST_F(QuestTest, TheHubMarksTheDancerAndTamerOfTheNewestEditions) {
    // Both flags start cleared, so the marks below have to come from opening the hub.
    t.dm().settingData->set_DancerVersion(false);
    t.dm().settingData->set_TamerVersion(false);
    t.player().set_kingdomLv(30);
    hub().Show();
    ASSERT_TRUE(shown("NewClassUnlockPanel"));
    for (Career c : {Career::Dancer, Career::Tamer}) {
        const std::string mark = "NewClassUnlockPanel/Career" + std::to_string(int(c)) + "/EditionMark";
        ASSERT_TRUE(shown(mark)) << int(c);
        EXPECT_EQ(text(mark), careerQuestsTerm("New"));
    }
    // The older careers must have no mark object at all; a hidden one would fail here too, which
    // shown() could not tell.
    for (Career c : {Career::Assassin, Career::Pugilist})
        EXPECT_EQ(engine().find("HomeCanvas/NewClassUnlockPanel/Career" + std::to_string(int(c)) + "/EditionMark"), nullptr);
}
