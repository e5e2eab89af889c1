/*
 * Checks how a battle figure behaves once the controller has dressed it: which animations it
 * accepts, how long a death plays, how a final boss answers, and where its hair sits. The tests
 * put an id on the controller, take the current CharacterModel and drive it through
 * changeModelAnim, then let engine time pass to see the effect. The dead flag, the replaced
 * pictures and the armature's play state are read directly from the model. Expected hair comes
 * from repeating the seeded draw with the same id, so a change in the draw's arguments breaks
 * these tests as well as the looks.
 */
#include "battle_world.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_system.h"

namespace {
// The model belongs to the controller; this only returns a reference to its current one, so
// initialising the same controller again can leave an earlier reference behind. Callers here take
// a new reference for each id.
CharacterModel& shown(CharacterModelController& s, int id, AnimType type = AnimType::Soldier) {
    s.initCharacterModelById(id, type, 0.6f, true);
    return *s.currentCharacterModel();
}
}  // namespace

TEST_F(BattleWorld, HurtPlaysAtHalfSpeedUntilTheNextAnimation) {
    CharacterModel& m = shown(seat(), 12345);
    m.changeModelAnim("hurt", false);
    EXPECT_EQ(m._armatureComp->timeScale, 0.5f);
    EXPECT_EQ(m._armatureComp->lastAnimationName(), "hurt");
    // The slow-down is set per animation, so the next one has to put the scale back to 1;
    // otherwise everything after a hit would also run at half speed.
    m.changeModelAnim("idle", true);
    EXPECT_EQ(m._armatureComp->timeScale, 1.0f);
    EXPECT_TRUE(m._armatureComp->isPlaying());
}

TEST_F(BattleWorld, ADeadFigureIgnoresAnimationsUntilRevived) {
    CharacterModel& m = shown(seat(), 12345);
    m.changeModelAnim("die", false);
    EXPECT_TRUE(m._isDead);
    // Dying hides the replaced body picture at once, before the fall has finished.
    EXPECT_FALSE(m._replaceBodyImg->gameObject().activeSelf());
    m.changeModelAnim("attack01", false);
    m.changeModelAnim("idle", true);
    // Both the one-shot attack and the looping idle are refused, so the last name started is still
    // the death.
    EXPECT_EQ(m._armatureComp->lastAnimationName(), "die");
    engine->advance(0.6);
    EXPECT_FALSE(m._armatureComp->isPlaying()) << "a knight stops on its last frame after 0.5 s";

    // The battle unit's revive.
    m._isDead = false;
    // Clearing the flag comes first because changeModelAnim ignores requests while it is set. The
    // pictures hidden by the death are switched back on in a step of their own, before idle
    // begins.
    m.setReplaceImgsState(true);
    m.changeModelAnim("idle", true);
    EXPECT_TRUE(m._replaceBodyImg->gameObject().activeSelf());
    EXPECT_EQ(m._armatureComp->lastAnimationName(), "idle");
    EXPECT_TRUE(m._armatureComp->isPlaying());
}

// The length of the fall depends on isEnemy and isBoss, which are set before the death starts. At
// 0.6 s an ordinary enemy is still falling while a boss already lies still; at 1.6 s both have
// stopped.
TEST_F(BattleWorld, AnEnemyLiesStillOnlyAfterItsLongerFall) {
    struct Case {
        bool boss;
        bool playingAt0_6;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        CharacterModel& m = shown(seat(), 10001, AnimType::Enemy);
        m.isEnemy = true;
        m.isBoss = c.boss;
        m.changeModelAnim("die", false);
        engine->advance(0.6);
        EXPECT_EQ(m._armatureComp->isPlaying(), c.playingAt0_6) << "boss " << c.boss;
        engine->advance(1.0);
        EXPECT_FALSE(m._armatureComp->isPlaying()) << "boss " << c.boss;
    }
}

// None of the six requests, death included, reaches the armature of a final boss. The reaction is
// a movement of the whole object, which must end exactly where it began or repeated hits would
// make the boss drift.
TEST_F(BattleWorld, AFinalBossOnlyShakes) {
    CharacterModel& m = shown(seat(), 1412345);
    ASSERT_TRUE(m.isFinalBossModel);
    const std::string before = m._armatureComp->lastAnimationName();
    const platform::Vec2 rest = m.gameObject().transform.localPosition;
    for (const char* name : {"hurt", "attack", "attack01", "die", "cast", "idle"}) {
        m.changeModelAnim(name, false);
        EXPECT_EQ(m._armatureComp->lastAnimationName(), before) << name;
    }
    EXPECT_FALSE(m._isDead);
    // 0.1 s falls inside the shake, and 0.6 s in total lies after its end.
    engine->advance(0.1);
    EXPECT_NE(m.gameObject().transform.localPosition, rest);
    engine->advance(0.5);
    EXPECT_EQ(m.gameObject().transform.localPosition, rest);
}

TEST_F(BattleWorld, HairTablesCoverEveryHairTheDrawsCanGive) {
    // Rand leaves out its upper bound: the draws Rand(1, 55) and Rand(1, 40) used for hair give at
    // most 54 and 39. Widening a draw therefore needs new rows in the table too.
    for (auto [table, last] : {std::pair{"maleHeadOffset", 54}, std::pair{"femaleHeadOffset", 39}}) {
        std::set<int> seen;
        for (const TableRow& row : dm().ReadFromCSV(table)) seen.insert(row.getInteger("index"));
        for (int h = 1; h <= last; ++h) EXPECT_TRUE(seen.count(h)) << table << " has no row " << h;
    }
    // A number outside the checked range, such as 99 or 0, gets the common offset (0, 0.053) and
    // no error.
    EXPECT_EQ(CharacterModel::getMaleHeadOffset(99), (platform::Vec2{0, 0.053f}));
    EXPECT_EQ(CharacterModel::getFemaleHeadOffset(0), (platform::Vec2{0, 0.053f}));
}

// Picture and offset must come from the same number, or the hair floats beside the head. The test
// repeats the draw from the id and the constant 9, then looks up the offset for that number.
TEST_F(BattleWorld, HairSitsAtItsOffset) {
    for (int id : {12345, 12346, 12347, 12348, 512345, 712345}) {
        CharacterModel& m = shown(seat(), id);
        platform::Object* hair = m._replaceHeadImg->gameObject().find("head");
        ASSERT_TRUE(hair) << id;
        const std::string picture = m.dressPlan().at("hair");
        platform::Vec2 want;
        if (id == 512345) {
            // Rand(1, 6) gives 1 to 5, which fits the five offsets below: h = 3 takes index 2,
            // (-0.0101, 0.0448).
            const int h = ZNDataManager::Rand(1, 6, id, 9);
            EXPECT_EQ(picture, numbered("Sprites/AnimationImage/vampireHead/a", h));
            const platform::Vec2 thief[] = {{-0.005f, 0.02931f}, {-0.0101f, 0.0348f}, {-0.0101f, 0.0448f},
                                            {-0.02f, 0.0499f},   {-0.01f, 0.0346f}};
            want = thief[h - 1];
        } else if (id == 712345) {
            EXPECT_EQ(picture.rfind("Sprites/AnimationImage/elfHead/a", 0), 0u);
            // For this id only the picture folder is checked; the position and parent checks below
            // are skipped.
            continue;
        } else if (dm().GetHeroDataByID(id, 0).isMale) {
            const int h = ZNDataManager::Rand(1, 55, id, 9);
            EXPECT_EQ(picture, numbered("Sprites/AnimationImage/maleHead/a", h));
            want = CharacterModel::getMaleHeadOffset(h);
        } else {
            const int h = ZNDataManager::Rand(1, 40, id, 9);
            EXPECT_EQ(picture, numbered("Sprites/AnimationImage/femaleHead/a", h));
            want = CharacterModel::getFemaleHeadOffset(h);
        }
        EXPECT_EQ(hair->transform.localPosition, want) << id;
        EXPECT_EQ(m._replaceHeadImg->gameObject().parent(), m.headContainer.get());
    }
}

TEST_F(BattleWorld, AnEmptyHeadHolderGoesWhenTheFigureWakes) {
    auto& s = seat();
    CharacterModel& m = shown(s, 10000001);  // a special knight: no face step
    // The holder is added by hand without children, after the dressing is done, so the figure has
    // to be put away and brought back by index before the waking can remove it.
    platform::Object& holder = engine->createObject("HeadContainer", &m.gameObject());
    m.headContainer = platform::Ref<platform::Object>(holder);
    s.setEmptyCharacterModel();
    s.setModelActiveByIndex(17);
    EXPECT_FALSE(m.headContainer);
}

TEST_F(BattleWorld, TheSpaceKeyReDressesOnlyInADeveloperBuild) {
    CharacterModel& m = shown(seat(), 12345);
    // One frame runs before the snapshot, so that work done in the figure's first frame is not
    // taken for an answer to the key.
    engine->runFrames(1);
    const Plan plan = m.dressPlan();
    // The generator's state shows a draw even when the new clothes happen to equal the old ones,
    // which comparing plans alone would miss.
    const auto state = engine->random().state();
    platform::UiSystem::of(*engine).input().queue(platform::InputEvent::keyDown(platform::Key::Space));
    engine->runFrames(1);
#if VANTORELS_DEV_TOOLS
    EXPECT_NE(engine->random().state(), state) << "the re-roll draws unseeded";
#else
    EXPECT_EQ(engine->random().state(), state);
    EXPECT_EQ(m.dressPlan(), plan);
#endif
    (void)plan;
}
