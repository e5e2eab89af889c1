/*
 * Drives skills between hand-set knights and enemies and compares damage, mana, timing and button
 * state with worked numbers. Damage rules are asked directly through damageCaused, which needs no
 * turn. What unfolds over time is set up with field and act, begun with StartSkill and stepped by
 * runToEnd until the turn is over. Units and the manager keep their values between the cases of
 * one test, so a case sets what it depends on. The last tests leave the fight and check icon names
 * and the registry that skills are built from.
 */
#include "skill_world.h"

#include "battle/figures/CharacterModel.h"
#include "battle/figures/CharacterModelController.h"
#include "battle/turns/ZNAttack.h"
#include "battle/turns/ZNSkillRegistry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

using SkillContract = SkillWorld;
using C = ZNConstants::CareerType;

// Reduction comes off first and the run ability doubles what is left: 1,000 less 20 % is 800, then
// 1,600. A hidden target or a blind miss gives a plain 0.
TEST_F(SkillContract, BasicAttackDamageRulesApplyInOrder) {
    struct Case {
        const char* name;
        bool hidden;
        int blindDegree;
        int abilityAttack;
        int physReduce;
        int expected;
    };
    // STR 1,000 and no critical hit throughout.
    const Case cases[] = {
        {"plain", false, 0, 0, 0, 1000},
        {"reduction 20", false, 0, 0, 20, 800},
        {"hidden target", true, 0, 0, 0, 0},
        {"doubled by the run ability", false, 0, 3, 20, 1600},
        {"blind 100 always misses", false, 100, 0, 0, 0},
        {"blind 0 never misses", false, 0, 0, 0, 1000},
    };
    ZNBattleUnit& k = knight(0, 1);
    ZNBattleUnit& e = enemy();
    ZNAttack* attack = skillOf<ZNAttack>(k);
    ASSERT_NE(attack, nullptr);
    for (const Case& c : cases) {
        e.isInvisibleToEnemy = c.hidden;
        e.physReduce = c.physReduce;
        // Blindness is on in every case, also the plain one, so a degree of 0 has to behave as if
        // it were absent.
        k._currentBlindState = ZNConstants::BlindType::Blind;
        k.blindDegree = c.blindDegree;
        // The counter only switches the doubling on: 3 still means twice, not three times. Asking
        // for the damage does not use it up either, or the twenty repeats below would run out of
        // it. The repeats are there because blindness is a random roll.
        manager->abilityAttack = c.abilityAttack;
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(attack->damageCaused(k, e), Number(c.expected)) << c.name;
    }
}

TEST_F(SkillContract, CriticalRollAndFloor) {
    ZNBattleUnit& k = knight(0, 1);
    ZNBattleUnit& e = enemy();
    ZNAttack* attack = skillOf<ZNAttack>(k);
    // At 100 the roll cannot fail, and CRIDmg is the extra percentage: 1,000 + 50 % = 1,500.
    k._heroController->CRI = 100;
    k._heroController->CRIDmg = 50;
    EXPECT_EQ(attack->damageCaused(k, e), Number(1500));
    EXPECT_TRUE(attack->isCausedCriDmg);
    // isCausedCriDmg describes the latest call only, so it must fall back to false here. The floor
    // of 1 applies to a blow that lands; hidden targets and misses keep their 0.
    k._heroController->CRI = 0;
    k._heroController->STR = Number::Zero;
    EXPECT_EQ(attack->damageCaused(k, e), Number(1)) << "a blow of nothing still lands for 1";
    EXPECT_FALSE(attack->isCausedCriDmg);
}

TEST_F(SkillContract, PugilistStreakCountsFromTheThirdHit) {
    // Pugilist ids carry 1,400,000 on top of their career block.
    ZNBattleUnit& pugilist = knightUnit(hire(10 * 100000 + 1400000 + 5));
    flat(pugilist, 1000, 0);
    ZNBattleUnit& soldier = knight(0, 1);
    ZNBattleUnit& e = enemy();
    // A percentage: a buff of 130 would turn 1,000 into 1,300. At exactly 100 the streak case
    // could not be told from the plain one.
    const int streak = dm().getSkillBuffByType(C::Pugilist, ZNTempleType::Skill1);
    ASSERT_NE(streak, 100) << "the streak buff must change the value for this test to mean anything";
    struct Case {
        ZNBattleUnit* who;
        int battleTimes;
        Number expected;
    };
    // Two hits are one too few, three bring the bonus, and a soldier with the same three gets
    // none, so both the count and the career are tested.
    const Case cases[] = {{&pugilist, 2, Number(1000)},
                          {&pugilist, 3, Number(1000) * float(streak) * 0.01f},
                          {&soldier, 3, Number(1000)}};
    for (const Case& c : cases) {
        // The count sits on the unit being struck, not on the attacker.
        e.battleTimes = c.battleTimes;
        EXPECT_EQ(skillOf<ZNAttack>(*c.who)->damageCaused(*c.who, e), c.expected) << c.battleTimes;
    }
}

TEST_F(SkillContract, ReflectionIsCappedByWhatIsLeftAndNoneOnAKill) {
    ZNBattleUnit& k = knight(0, 1);
    flat(k, 50, 0);
    field({&k}, {});
    act(k);
    struct Case {
        int enemyHp;
        Number reflected;
    };
    // 50 into 80 leaves 30: 30 × 10 % = 3. 50 into 40 kills: nothing comes back.
    for (const Case& c : {Case{80, Number(3)}, Case{40, Number::Zero}}) {
        ZNBattleUnit& e = enemy(c.enemyHp);
        // The percentage is taken from the health the enemy has left, not from the blow: 10 % of
        // the 50 dealt would be 5 instead of 3.
        e._enemyController->DmgReflection = 10;
        // Read anew for each case, since the knight is not healed after the first reflection.
        const Number before = hp(k);
        skillOf<ZNAttack>(k)->StartSkill(&k, &e);
        // The blow and its reflection happen during the sequence, so health is compared only after
        // it has ended.
        runToEnd();
        EXPECT_EQ(before - hp(k), c.reflected) << c.enemyHp;
    }
}

TEST_F(SkillContract, AFinalBossAttacksInPlaceAndSoonerBySteps) {
    ZNBattleUnit& k = knight(0, 1);
    ZNBattleUnit& e = enemy();
    field({&k}, {&e});
    act(e);
    ZNAttack* attack = skillOf<ZNAttack>(e);
    ASSERT_NE(attack, nullptr);
    // Walk, swing, hit, hold, walk back, the end's wait and the bar's wait.
    attack->StartSkill(&e, &k);
    // The parts add up to 1.38 s. The final boss below skips both walks of 0.2 s and needs 0.98 s.
    EXPECT_NEAR(runToEnd(), 0.2 + 0.18 + 0.2 + 0.4 + 0.2 + 0.1 + 0.1, kSlack);

    CharacterModelController& figures = *e.unit_character_model;
    // The model type is requested before it is made current, and the boss flag is then set on the
    // current model, so this order matters.
    figures.checkModelExist(ZNConstants::CharacterModelType::CharacterModelType1);
    figures.setCurrentCharacterModel(ZNConstants::CharacterModelType::CharacterModelType1);
    ASSERT_NE(figures.currentCharacterModel(), nullptr);
    figures.currentCharacterModel()->isFinalBossModel = true;
    const platform::Vec2 home = e.unit_model->transform.localPosition;
    attack->StartSkill(&e, &k);
    // A walk would be over after 0.2 s, so at 0.3 s a walking attacker would stand away from home.
    // The time spent here is added back to the total below.
    engine->advance(0.3, kStepFrame);
    EXPECT_EQ(e.unit_model->transform.localPosition.x, home.x) << "a final boss does not walk";
    EXPECT_NEAR(runToEnd() + 0.3, 0.18 + 0.2 + 0.4 + 0.1 + 0.1, kSlack);
}

TEST_F(SkillContract, ABusyStartPaysNothingAndALevelChangeKeepsTheBarStill) {
    ZNBattleUnit& k = knight(0, 5); // Slash from five stars
    ZNBattleUnit& e = enemy();
    field({&k}, {&e});
    act(k);
    // The last skill in the group is the one with the highest star requirement; the index check
    // guards against testing another by mistake.
    ZNBasicSkillController* slash = k._apController->skillGroups.back().get();
    ASSERT_EQ(slash->skillIndex, 2);
    k._mpController->CurrentMp = Number(1000);
    slash->StartSkill(&k, &e);
    const Number afterFirst = k._mpController->CurrentMp;
    EXPECT_EQ(Number(1000) - afterFirst, Number(slash->ConsumeMpPerTime));
    // Taken after the start, so the later drop proves that the blow lands during the run and that
    // the refused second start did not cancel it.
    const Number hpAfterStart = hp(e);
    slash->StartSkill(&k, &e);
    EXPECT_EQ(k._mpController->CurrentMp, afterFirst) << "a busy skill takes no second payment";
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(barStarts.size(), 1u) << "one start, one end";
    EXPECT_LT(hp(e), hpAfterStart);

    slash->StartSkill(&k, &e);
    // Half a second in, the skill is still running when the level changes under it.
    engine->advance(0.5);
    gm().currentLevel = 2; // the last enemy died and the next level was set
    // −1 means that the bar was not started again. The skill still has to drop isProcessing, or it
    // would refuse its next start as busy.
    EXPECT_EQ(runToEnd(), -1);
    EXPECT_FALSE(slash->isProcessing);
    EXPECT_TRUE(slash->isUsed) << "only the next level clears it";
}

TEST_F(SkillContract, KnightsPayPerStarAndEnemiesWhatTheTemplateSays) {
    ZNBattleUnit& k = knight(0, 4);
    ZNBasicSkillController* block = k._apController->skillGroups[2].get();
    ASSERT_EQ(block->skillIndex, 1);
    ASSERT_EQ(block->ConsumeMpPerLevel, 5);
    // Four stars at 5 mana each make 20. The enemy's Block below pays the template's 5 once, with
    // no star factor.
    EXPECT_EQ(block->ConsumeMpPerTime, 20);

    ZNBattleUnit& e = enemy();
    ZNBasicSkillController* onEnemy = e._apController->addSkill("Block", {}, 0);
    // The cost is read only after a frame has passed since the skill was added.
    engine->step();
    EXPECT_EQ(onEnemy->ConsumeMpPerTime, 5);
}

TEST_F(SkillContract, ButtonStateFollowsManaTheDebugSwitchOncePerFightAndDuel) {
    ZNBattleUnit& k = knight(0, 3);
    field({&k}, {});
    act(k);
    gm().currentLevel = 10; // a boss level: Block's own condition holds, Taunt's does not
    auto& skills = k._apController->skillGroups;
    ASSERT_EQ(skills.size(), 3u);
    // interactable holds the result of the last refresh, so every check has to refresh first to
    // see the values just changed.
    auto enabled = [](ZNBasicSkillController& s) {
        s.refreshBtnState();
        return s._btn->interactable;
    };
    k._mpController->CurrentMp = Number::Zero;
    EXPECT_TRUE(enabled(*skills[0])) << "the basic attack costs nothing";
    EXPECT_FALSE(enabled(*skills[1]));
    // A greyed button also drops its icon to half opacity.
    EXPECT_EQ(skills[1]->gameObject().getComponent<platform::Image>()->color.a, 0.5f);
    gm().DEBUG_NOT_CONSUME_MP = true;
    EXPECT_TRUE(enabled(*skills[1]));
    // Back to normal, or the mana checks further down would pass for the wrong reason.
    gm().DEBUG_NOT_CONSUME_MP = false;

    skills[2]->useOnceTimePerFight = true;
    skills[2]->isUsed = true;
    k._mpController->CurrentMp = Number(1000);
    EXPECT_FALSE(enabled(*skills[2]));
    // The button and the automatic choice follow different rules: the used skill is greyed for the
    // player and still picked here.
    EXPECT_EQ(chosen(k), skills[2].get()) << "the automatic choice does not look at isUsed";
    skills[2]->setUnused();
    EXPECT_TRUE(enabled(*skills[2]));

    // Duel greys at one tenth of maximum HP and not above it.
    skills[1]->skillIndex = ZNBasicSkillController::kDuelIndex;
    ZNHpController& life = *k._hpController;
    life.MaxHp = Number(1000);
    // Exactly one tenth of 1,000 is still too little; a single point more enables the button.
    life.CurrentHp = Number(100);
    EXPECT_FALSE(enabled(*skills[1]));
    life.CurrentHp = Number(101);
    EXPECT_TRUE(enabled(*skills[1]));
}

TEST_F(SkillContract, RareIconsUseTenCharactersOrTheWholeShortName) {
    LogLines log;
    ZNBattleUnit& k = knight(0, 1);
    ZNBasicSkillController& s = *k._apController->skillGroups[1];
    auto* img = s.gameObject().getComponent<platform::Image>();
    struct Case {
        std::string sprite;
        bool rare, replace;
        std::string expected;
    };
    // A rare knight's icon is the first ten characters of the file name plus _2. Since sklicon00_
    // already ends in an underscore, the result has two in a row. The replace flag or an ordinary
    // knight leaves the path alone.
    const Case cases[] = {
        {"Sprites/KVSkillIcon_assets/sklicon00_taunt", true, false,
         "Sprites/KVSkillIcon_assets/sklicon00__2"},
        {"Sprites/KVSkillIcon_assets/short", true, false, "Sprites/KVSkillIcon_assets/short_2"},
        {"Sprites/KVSkillIcon_assets/sklicon00_taunt", true, true,
         "Sprites/KVSkillIcon_assets/sklicon00_taunt"},
        {"Sprites/KVSkillIcon_assets/sklicon00_taunt", false, false,
         "Sprites/KVSkillIcon_assets/sklicon00_taunt"},
    };
    for (const Case& c : cases) {
        // Restored for each case, because initIcon writes its result into the same field.
        img->sprite = c.sprite;
        s.isRareKnight = c.rare;
        s.initIcon(c.replace);
        EXPECT_EQ(img->sprite, c.expected);
    }
    // Only the five-letter name is reported; the others have enough characters or are not renamed.
    EXPECT_EQ(log.count("shorter than 10"), 1);
}

TEST_F(SkillContract, RegistryKeysUnknownAndUnbuiltSkills) {
    const auto& keys = ZNSkillRegistry::keys();
    ASSERT_EQ(keys.size(), 39u);
    EXPECT_EQ(keys[0], "Taunt");
    EXPECT_EQ(keys[19], "Duel");
    EXPECT_EQ(keys[38], "Therapeutic");
    // A key's position, its indexOf and the skillIndex in its row must all agree, so inserting a
    // key in the middle shifts every later skill.
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(ZNSkillRegistry::indexOf(keys[i]), int(i));
        const TableRow* row = ZNSkillRegistry::Instance().row(keys[i]);
        ASSERT_NE(row, nullptr) << keys[i];
        EXPECT_EQ(row->getInteger("skillIndex"), int(i));
        // Ten characters are what the rare icon rule cuts to; a shorter name would be used whole
        // and logged.
        EXPECT_GE(row->getString("icon").size(), 10u) << keys[i];
    }
    // The basic attacks are numbered 99, outside the 0 to 38 of the career keys, and cost no mana.
    for (auto key : {ZNSkillRegistry::kKnightAttackKey, ZNSkillRegistry::kEnemyAttackKey}) {
        EXPECT_EQ(ZNSkillRegistry::Instance().row(key)->getInteger("skillIndex"), 99);
        EXPECT_EQ(ZNSkillRegistry::Instance().row(key)->getInteger("ConsumeMpPerLevel"), 0);
    }

    LogLines log;
    ZNBattleUnit& k = knight(0, 1);
    EXPECT_EQ(k._apController->addSkill("NoSuchSkill", {}, 0)->skillIndex, 0) << "an unknown key makes Taunt";
    EXPECT_EQ(log.count("NoSuchSkill"), 1);
    EXPECT_EQ(k._apController->addSkill("BossAOE", {}, 0)->gameObject().name(), "BossAOE")
        << "a boss key is outside the career list but known";
    // Every career key is built now: a five-star dancer carries the attack and her three.
    ZNBattleUnit& dancer = knight(11, 5);
    ASSERT_EQ(dancer._apController->skillGroups.size(), 4u);
    // The attack comes first in the group and the career skills after it, an order other tests
    // rely on by index.
    EXPECT_NE(dynamic_cast<ZNAttack*>(dancer._apController->skillGroups[0].get()), nullptr);
    EXPECT_EQ(dancer._apController->skillGroups[3]->gameObject().name(), "BadgerGame");
    EXPECT_EQ(log.count("is not built yet"), 0);
}
