/*
 * Checks which figure a seat shows for a knight or an enemy and how that figure is dressed. A test
 * asks a seat's CharacterModelController for a figure, by plain id or by the hash of a hired
 * knight, and then reads the model's kind, name, transform or dress plan. Expected pictures are
 * worked out with the same id-based draws, so looks must follow from the id alone. Hiring and
 * equipping come before the seat is dressed. A seat keeps the figures it has made and hides those
 * not in use, which several tests rely on.
 */
#include "battle/figures/ModelManager.h"
#include "battle_world.h"

namespace {
const std::string kBody = "Sprites/AnimationImage/body/b";
const std::string kSoldierSword = "Sprites/AnimationImage/SoldierAnimImage/EquipImage/sword0";
const std::string kDancerStaff = "Sprites/AnimationImage/DancerAnimImage/EquipImage/deancer_staff_0";

// The face a knight's id should give, from two separate draws. A first draw of 95 or more means
// face05; otherwise the second gives the number, padded to two digits: 7 is face07 and 12 is
// face12.
std::string faceOf(int id) {
    if (ZNDataManager::Rand(1, 100, id, 113) >= 95) return "Sprites/AnimationImage/face/face05";
    const int n = ZNDataManager::Rand(1, 38, id, 9);
    return std::string("Sprites/AnimationImage/face/face") + (n <= 9 ? "0" : "") + std::to_string(n);
}
}  // namespace

TEST_F(BattleWorld, LooksFollowFromTheIdOnEverySeatAndAfterARestart) {
    const int mage = 112345;
    planOf(12345);  // the managers exist before the generator is watched
    // The random state is compared around two dressings: if showing a figure moved the game's
    // generator, every later random result would depend on what had been on screen.
    const auto before = engine->random().state();
    const Plan first = planOf(mage, AnimType::Mage);
    const Plan second = planOf(mage, AnimType::Mage);
    EXPECT_EQ(engine->random().state(), before) << "dressing drew from the game's generator";
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.at("body"), numbered(kBody, ZNDataManager::Rand(1, 31, mage, 9)));
    EXPECT_EQ(first.at("face"), faceOf(mage));
    EXPECT_EQ(first.at("rightEquip"),
              numbered("Sprites/AnimationImage/MageAnimImage/EquipImage/rod0", ZNDataManager::Rand(1, 6, mage, 9)));
    EXPECT_EQ(first.at("leftEquip"), "Sprites/empty");
    EXPECT_EQ(first.count("hair"), 1u);

    // The plan is a copy, so it outlives the old engine and can be compared with one made by a new
    // engine and a new seat.
    restart();
    EXPECT_EQ(planOf(mage, AnimType::Mage), first);
}

TEST_F(BattleWorld, TheWornMainHandReplacesTheDefaultWeapon) {
    const std::string item = "Sprites/EquipImage/handheld_0_1";
    // Each row pairs a knight with a worn item or none. The default weapon is numbered by a draw
    // on the id, and for the dancer the same draw serves both hands, so her two staffs match.
    struct Case {
        int id;
        int worn;  // 0: nothing in the main hand
        std::string right, left;  // left "": not checked
    } cases[] = {
        {12345, 50011, item, ""},
        {12345, 0, numbered(kSoldierSword, ZNDataManager::Rand(1, 6, 12345, 9)), ""},
        {512345, 50011, "Sprites/empty", "Sprites/empty"},  // a thief never shows a weapon
        {2812345, 50011, item, item},                        // a dancer holds it in both hands
        {2812345, 0, numbered(kDancerStaff, ZNDataManager::Rand(1, 6, 2812345, 9)),
         numbered(kDancerStaff, ZNDataManager::Rand(1, 6, 2812345, 9))},
        // the assassin keeps her template's blade without an item
        {2312345, 0, "Sprites/EnemyAnimImage/Boss1AnimImage/EquipImage/knife02", ""},
    };
    for (const Case& c : cases) {
        // Every hire gets a hash of its own, even for a repeated id, so the item worn in the first
        // row does not reach the second row's knight.
        const int hash = hire(c.id);
        if (c.worn) {
            // The item is added to the stock first, then put on the knight.
            dm().addHandheld(c.worn, 1, 0, 0, 1);
            dm().equipHandheld(hash, c.worn, 1, 0, 0, 0, true);
        }
        auto& s = seat();
        s.initCharacterModel(hash, AnimType::Soldier, 0.6f);
        ASSERT_TRUE(s.currentCharacterModel()) << c.id;
        const Plan plan = s.currentCharacterModel()->dressPlan();
        EXPECT_EQ(plan.at("rightEquip"), c.right) << c.id << " wearing " << c.worn;
        if (!c.left.empty()) {
            EXPECT_EQ(plan.at("leftEquip"), c.left) << c.id << " wearing " << c.worn;
        }
    }
}

TEST_F(BattleWorld, AnItemWithoutAPictureShowsNoWeaponAndIsLoggedOnce) {
    const int hash = hire(12345);
    // No picture belongs to item 999: the plan keeps the bare folder path, and the weapon image
    // must be switched off instead of drawing an empty box.
    dm().addHandheld(999, 1, 0, 0, 1);
    dm().equipHandheld(hash, 999, 1, 0, 0, 0, true);
    LogLines log;
    auto& s = seat();
    // Dressed three times so that the count of 1 below proves the log line is not repeated with
    // each showing.
    for (int i = 0; i < 3; ++i) s.initCharacterModel(hash, AnimType::Soldier, 0.6f);
    CharacterModel& m = *s.currentCharacterModel();
    EXPECT_EQ(m.dressPlan().at("rightEquip"), "Sprites/EquipImage/");
    EXPECT_FALSE(m._replaceEquipRightImg->enabled());
    EXPECT_EQ(log.count("item 999"), 1);
}

// For ordinary knights the kind is the id divided by 100000: 12345 gives 0, 512345 gives 5 and
// 2812345 gives 28. Ids from 10000001 on do not follow that rule; they have kinds of their own and
// no face in their plan.
TEST_F(BattleWorld, TheKindOfAKnightComesFromItsId) {
    struct Case {
        int id;
        int kind;
        bool faceAndHair;
    } cases[] = {{12345, 0, true},     {512345, 5, true},    {812345, 8, true},     {2312345, 23, true},
                 {2412345, 24, true},  {2812345, 28, true},  {2912345, 29, true},   {10000001, 17, false},
                 {10000005, 21, false}, {10000006, 26, false}, {10000009, 31, false}};
    // One seat serves all the rows, so each new kind also has to hide the figure of the row
    // before.
    auto& s = seat();
    CharacterModel* previous = nullptr;
    for (const Case& c : cases) {
        s.initCharacterModelById(c.id, AnimType::Soldier, 0.6f, true);
        CharacterModel* m = s.currentCharacterModel();
        ASSERT_TRUE(m) << c.id;
        // The current figure must be the very one the seat keeps under that kind, not a second
        // copy.
        EXPECT_EQ(m, s.characterModel(c.kind)) << c.id;
        EXPECT_EQ(int(m->modelType), c.kind) << c.id;
        EXPECT_EQ(m->gameObject().name(), ModelManager::templateName(c.kind, false)) << c.id;
        EXPECT_TRUE(m->gameObject().activeSelf()) << c.id;
        EXPECT_EQ(m->dressPlan().count("face"), c.faceAndHair ? 1u : 0u) << c.id;
        if (previous && previous != m) {
            EXPECT_FALSE(previous->gameObject().activeSelf()) << c.id;
        }
        previous = m;
    }
}

// Of these kinds only the soldier and the pugilist have a bottom template. The others must fall
// back to their ordinary one instead of showing nothing.
TEST_F(BattleWorld, BottomAlignedSeatsUseTheBottomTemplatesWhereTheyExist) {
    struct Case {
        int id;
        std::string name;
    } cases[] = {{12345, "model_bottom_soldier"}, {2412345, "model_bottom_pugilist"}, {2812345, "model_dancer"},
                 {2912345, "model_tamer"},        {10000008, "model_rare_kight8"}};
    for (const Case& c : cases) {
        auto& s = seat(true);
        s.initCharacterModelById(c.id, AnimType::Soldier, 0.6f, true);
        ASSERT_TRUE(s.currentCharacterModel()) << c.id;
        EXPECT_EQ(s.currentCharacterModel()->gameObject().name(), c.name);
    }
}

TEST_F(BattleWorld, EnemiesTakeTheirKindFromTheirRowAndTheDimensionBossInItsRun) {
    // Enemy kinds cannot be worked out from the id: 10009 is kind 10 while 10004 is kind 11.
    const struct {
        int id, kind;
    } rows[] = {{10001, 9}, {10009, 10}, {10004, 11}, {10101, 12}};
    for (const auto& r : rows) {
        auto& s = seat();
        s.initCharacterModelById(r.id, AnimType::Enemy, 0.6f, false);
        ASSERT_TRUE(s.currentCharacterModel()) << r.id;
        EXPECT_EQ(int(s.currentCharacterModel()->modelType), r.kind) << r.id;
        EXPECT_EQ(s.currentCharacterModel()->linkedCharacterId, r.id);
        // An enemy is not a hired knight, so it is linked by id and its hash stays 0.
        EXPECT_EQ(s.currentCharacterModel()->linkedCharacterHashcode, 0);
    }
    // An id with no enemy row leaves a new seat without a figure.
    auto& unknown = seat();
    unknown.initCharacterModelById(424242, AnimType::Enemy, 0.6f, false);
    EXPECT_FALSE(unknown.currentCharacterModel());

    // From here the run's type outweighs the row: the same four ids must all give kind 22.
    gm().gameType = ZNConstants::GameType::DimensionBoss;
    for (const auto& r : rows) {
        auto& s = seat();
        s.initCharacterModelById(r.id, AnimType::Enemy, 0.6f, false);
        ASSERT_TRUE(s.currentCharacterModel()) << r.id;
        EXPECT_EQ(int(s.currentCharacterModel()->modelType), 22) << r.id;
    }
}

TEST_F(BattleWorld, AKindOutOfRangeShowsNoFigureAndIsLoggedOnce) {
    auto& s = seat();
    s.initCharacterModelById(12345, AnimType::Soldier, 0.6f, true);
    CharacterModel* soldier = s.currentCharacterModel();
    LogLines log;
    // 3312345 / 100000 is 33, a kind with no figure. The soldier shown before must be hidden
    // rather than left standing for the wrong knight, and three tries may log only once.
    for (int i = 0; i < 3; ++i) s.initCharacterModelById(3312345, AnimType::Soldier, 0.6f, true);
    EXPECT_FALSE(soldier->gameObject().activeSelf());
    EXPECT_EQ(log.count("model kind 33"), 1);
}

TEST_F(BattleWorld, AnEmptySeatHidesEveryFigureAndKeepsTheCurrentOne) {
    auto& s = seat();
    s.initCharacterModelById(12345, AnimType::Soldier, 0.6f, true);
    s.initCharacterModelById(112345, AnimType::Mage, 0.6f, true);
    // Emptying the seat hides both figures but forgets neither: the mage is still the current one.
    s.setEmptyCharacterModel();
    EXPECT_FALSE(s.characterModel(0)->gameObject().activeSelf());
    EXPECT_FALSE(s.characterModel(1)->gameObject().activeSelf());
    EXPECT_EQ(s.currentCharacterModel(), s.characterModel(1));
    // Going back to the first kind must reuse its hidden figure, so the seat still has two
    // children after three showings.
    s.initCharacterModelById(12345, AnimType::Soldier, 0.6f, true);
    EXPECT_EQ(s.gameObject().childCount(), 2u) << "a kind's figure is made once per seat";
}

TEST_F(BattleWorld, AFigureShownAgainKeepsItsFacingAndItsPlace) {
    auto& s = seat(true);
    gm().currentLevel = 60;
    // The order covers showing the same side twice, turning, and turning back. A flip applied on
    // top of the last one would already fail at the second step.
    for (bool right : {false, false, true, true, false}) {
        s.initCharacterModelById(10004, AnimType::Enemy, 0.6f, right);
        const platform::Transform& t = s.currentCharacterModel()->gameObject().transform;
        EXPECT_EQ(t.localScale.x > 0, right);
        // The size is 5 * 0.6 * 0.75 = 2.25 whichever way it faces, 0.6 being the scale passed to
        // the call; only the sign tells the side.
        EXPECT_FLOAT_EQ(std::abs(t.localScale.x), 5 * 0.6f * 0.75f);
        // The height is 27 on all five showings. If the lift were added each time, the second
        // would already stand at 54.
        EXPECT_FLOAT_EQ(t.localPosition.y, 36 * 0.75f) << "a new monster lifted once, whatever the showings";
    }
}
