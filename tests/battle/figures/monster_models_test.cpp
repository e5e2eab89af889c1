/*
 * Checks which numbered pictures monsters wear and how high they stand, for given levels, ids and
 * dimensions. Each test sets the level or game type first, because dressing reads them, then
 * compares the figure's dress plan with a draw repeated through ZNDataManager::Rand. Most draws
 * are seeded by id and dimension, so a monster keeps its looks until the dimension changes; circus
 * heads are the exception. Rand leaves out its upper bound, and picture numbers are the drawn
 * value plus one.
 */
#include "battle/figures/CMEnemy3.h"
#include "battle_world.h"

namespace {
// Shared start of the small, new and circus monster paths; big monsters and bosses have folders of
// their own.
const std::string kMonster = "Sprites/EnemyAnimImage/MonsterAnimImage/";

// The number at the end of a picture path.
int numberOf(const std::string& path, const std::string& root) {
    EXPECT_EQ(path.rfind(root, 0), 0u) << path << " is not under " << root;
    // A path under the wrong root gives -1 after the failed expectation, so stoi never sees text
    // without a number and the test goes on to report the other checks.
    return path.rfind(root, 0) == 0 ? std::stoi(path.substr(root.size())) : -1;
}
}  // namespace

TEST_F(BattleWorld, SmallMonsterHeadsFollowTheLevelWithinItsHundred) {
    // The bounds low and high are those of the picture, drawFrom and drawTo those of the draw. At
    // level 145 the draw gives 15 to 29, and adding one makes pictures 16 to 30.
    struct Case {
        int level;
        std::string root;
        int low, high, drawFrom, drawTo;
    } cases[] = {{145, kMonster + "HeadImage/monster_head_", 16, 30, 15, 30},
                 {170, kMonster + "AllImage/monster_head_", 1, 10, 0, 10},
                 {12, kMonster + "HeadImage/monster_head_", 1, 15, 0, 15}};
    const int d = dm().GetDimension();
    for (const Case& c : cases) {
        gm().currentLevel = c.level;
        // Forty neighbouring ids give the range checks many different draws; one id would test a
        // single number.
        for (int id = 900000; id < 900040; ++id) {
            const Plan plan = planOf(id);  // knight ids of kind 9 show the small monster
            const int n = numberOf(plan.at("head"), c.root);
            EXPECT_GE(n, c.low) << c.level;
            EXPECT_LE(n, c.high) << c.level;
            EXPECT_EQ(n, ZNDataManager::Rand(c.drawFrom, c.drawTo, id, d) + 1);
            // The head picture shows the whole small monster, so the body gets the empty sprite.
            EXPECT_EQ(plan.at("body"), "Sprites/empty");
        }
    }
}

TEST_F(BattleWorld, AnEnemyLooksTheSameWithinADimensionAndIsDrawnAnewAfterARebirth) {
    gm().currentLevel = 75;
    const Plan before = planOf(10009, AnimType::Enemy);
    EXPECT_EQ(planOf(10009, AnimType::Enemy), before);
    // The root ends in the leading 0 of the file number: monster_head03 leaves 3 to be read.
    const std::string root = "Sprites/EnemyAnimImage/BigMonsterAnimImage/HeadImage/monster_head0";
    // The three values are worked out before the first pass, so calling SetDimension inside the
    // loop does not shift them. Looks after a rebirth are compared with the seeded draw and not
    // required to differ, since a new draw may repeat the old number.
    for (int dimension : {dm().GetDimension(), dm().GetDimension() + 1, dm().GetDimension() + 2}) {
        dm().SetDimension(dimension);
        const Plan plan = planOf(10009, AnimType::Enemy);
        const int k = ZNDataManager::Rand(0, 5, 10009, dimension) + 1;
        EXPECT_EQ(numberOf(plan.at("head"), root), k);
        // One number dresses every part of a big monster.
        EXPECT_EQ(plan.at("rightHand"),
                  numbered("Sprites/EnemyAnimImage/BigMonsterAnimImage/RightHandImage/monster_righthand0", k));
        EXPECT_EQ(plan.at("leftEquip"), numbered("Sprites/EnemyAnimImage/BigMonsterAnimImage/EquipImage/sword0", k));
    }
}

TEST_F(BattleWorld, NewMonstersStandOnABottomCardByTheirHead) {
    struct Case {
        int level;
        int low, high;  // picture numbers
        // A lift of -1 means that the height depends on the head picture; any other value holds
        // for the whole level band.
        float lift;     // before scaleSize
    } cases[] = {{60, 26, 35, 36}, {175, 1, 10, -1}, {190, 11, 25, -1}};
    for (const Case& c : cases) {
        gm().currentLevel = c.level;
        for (int id = 1100000; id < 1100030; ++id) {
            auto& s = seat(true);
            s.initCharacterModelById(id, AnimType::Soldier, 0.6f, true);
            auto* m = dynamic_cast<CMEnemy3*>(s.currentCharacterModel());
            // The cast also checks that these ids are shown by CMEnemy3; ASSERT ends the test
            // before the null pointer would be used.
            ASSERT_TRUE(m);
            const int n = numberOf(m->dressPlan().at("head"), kMonster + "NewMonsterImage/newMonster");
            EXPECT_GE(n, c.low);
            EXPECT_LE(n, c.high);
            // The pictures stand in groups of five with a height each, up to 20. Level 175 with
            // head 7 gives 43.101, level 190 with head 18 gives 69.15, and the figure's y is that
            // times its scaleSize.
            const float byHead = n <= 5 ? 40.116f : n <= 10 ? 43.101f : n <= 15 ? 78 : n <= 20 ? 69.15f : 64.2f;
            const float lift = c.lift >= 0 ? c.lift : byHead;
            EXPECT_FLOAT_EQ(m->gameObject().transform.localPosition.y, m->scaleSize * lift) << "head " << n;
        }
    }
    gm().currentLevel = 30;  // below 50 the head keeps its number: picture 0 on a new figure
    auto& s = seat(true);
    s.initCharacterModelById(1100001, AnimType::Soldier, 0.6f, true);
    EXPECT_EQ(s.currentCharacterModel()->dressPlan().at("head"), kMonster + "NewMonsterImage/newMonster0");
    // At this level there is no lift either, so the figure stays at the origin.
    EXPECT_EQ(s.currentCharacterModel()->gameObject().transform.localPosition, (platform::Vec2{0, 0}));
}

// The same enemy id is dressed forty times, and the head must vary from one time to the next,
// unlike in the other modes.
TEST_F(BattleWorld, CircusMonstersDrawTheirHeadsFreshAndStandHigher) {
    gm().gameType = ZNConstants::GameType::Circus;
    gm().currentLevel = 150;
    std::set<std::string> heads;
    for (int i = 0; i < 40; ++i) {
        auto& s = seat(true);
        s.initCharacterModelById(10001, AnimType::Enemy, 0.6f, false);
        const Plan plan = s.currentCharacterModel()->dressPlan();
        const int n = numberOf(plan.at("head"), kMonster + "Circus/1_");
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 5);
        heads.insert(plan.at("head"));
        // Here 20 is the final height; it is not multiplied by scaleSize as the bottom card's lift
        // is.
        EXPECT_FLOAT_EQ(s.currentCharacterModel()->gameObject().transform.localPosition.y, 20);
    }
    // With even draws, forty tries miss one of five heads in about 0.07 percent of cases, so a
    // missing head nearly always means that the draw has become seeded.
    EXPECT_EQ(heads.size(), 5u) << "circus heads are not seeded by the id";
}

TEST_F(BattleWorld, TheFirstBossWearsOneNumberEverywhere) {
    const int d = dm().GetDimension();
    const Plan plan = planOf(10101, AnimType::Enemy);
    // The draw gives 0 to 2, so k is 1, 2 or 3, and head, body, knife and both feet must share it.
    const std::string k = std::to_string(ZNDataManager::Rand(0, 3, 10101, d) + 1);
    const std::string root = "Sprites/EnemyAnimImage/Boss1AnimImage/";
    EXPECT_EQ(plan.at("head"), root + "HeadImage/boss_head0" + k);
    EXPECT_EQ(plan.at("body"), root + "BodyImage/boss_body0" + k);
    EXPECT_EQ(plan.at("rightEquip"), root + "EquipImage/knife0" + k);
    EXPECT_EQ(plan.at("leftFoot"), root + "LeftFootImage/boss_leftfoot0" + k);
    EXPECT_EQ(plan.at("rightFoot"), root + "RightFootImage/boss_rightfoot0" + k);
}
