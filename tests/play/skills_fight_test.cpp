// A boss level fought by a paladin, a thief, an elf and an angel of five stars on auto battle:
// the knights cast their careers' skills, the boss its own, and the level ends with no skill
// left busy and the action bar running into the next level.
#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBasicSkillController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/turns/ZNSkillRegistry.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/log_lines.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Five-star ids are career × 100000 + 80005.
constexpr int kPaladin = 480005, kThief = 580005, kElf = 780005, kAngel = 880005;
// A boss hard enough to outlast the knights' first round (the first chapter's bosses are
// eased for a new kingdom; the second chapter's first boss is grown by the battle),
// knights grown enough to afford their skills.
constexpr int kBossLevel = 110;
constexpr int kKnightExp = 2000;
constexpr int kFirstBossSkill = 40;  // rage, area blow, heal and shield: 40 to 43

struct FightRecord {
    std::vector<std::string> turns;  // the turn lines of the log
    std::set<int> heroSkills;        // skill numbers the knights used, the basic attack aside
    std::set<int> enemySkills;
    bool ended = false;              // the boss level was won and the next one set up
    std::vector<std::string> busy;   // skills still running at the end
    bool barRunning = false;
    size_t knightsLeft = 0;
};

int skillNumberOf(const std::string& turn) {
    const auto at = turn.find(" uses skill ");
    return at == std::string::npos ? -1 : std::stoi(turn.substr(at + 12));
}

FightRecord fightTheBossLevel() {
    FightRecord out;
    LogLines log;
    {
        PlayWorld w;
        ZNDataManager& dm = ZNDataManager::Instance();
        auto team = std::make_shared<std::vector<int>>(6, 0);
        int slot = 0;
        for (int id : {kPaladin, kThief, kElf, kAngel}) {
            const int hash = dm.getKnightUniqHashcode("skills/" + std::to_string(id));
            dm.setHeroOwned(id, 5, Number(kKnightExp), hash, "knight", Number(0), 0);
            (*team)[size_t(slot++)] = hash;
        }
        dm.playerData->heroesTeam = team;
        dm.playerData->Set_heroesTeam();
        dm.settingData->set_isAutoBattle(true);
        ZNGameManager& gm = ZNGameManager::Instance();
        gm.currentLevel = kBossLevel;
        w.load("GameScene");
        // A won tenth level opens the chests, which open by themselves under auto battle.
        for (float t = 0; t < 600 && gm.currentLevel == kBossLevel && !gm.isGameFinished; t += 0.1f) w.advance(0.1f);
        out.ended = gm.currentLevel == kBossLevel + 1;
        w.advance(3);  // past the last blow, the next level's banner and wave

        ZNBattleManager& bm = *ZNGameController::Instance()->battleManager;
        for (const auto* list : {&bm.allHeroUnits, &bm.allEnermyUnits})
            for (const auto& unit : *list)
                if (unit && unit->_apController)
                    for (const auto& skill : unit->_apController->skillGroups)
                        if (skill && skill->isProcessing)
                            out.busy.push_back(unit->gameObject().name() + " " + std::to_string(skill->skillIndex));
        // The bar runs on: the next level's first turn comes.
        const int turnsAtEnd = log.count("turn: ");
        for (float t = 0; t < 20 && log.count("turn: ") == turnsAtEnd; t += 0.1f) w.advance(0.1f);
        out.barRunning = log.count("turn: ") > turnsAtEnd;
        out.knightsLeft = bm.remainingHeroUnits.size();
    }
    for (const auto& line : log.lines) {
        if (line.find("turn: ") == std::string::npos) continue;
        out.turns.push_back(line);
        const int n = skillNumberOf(line);
        if (n == 99) continue;
        (line.find("turn: HERO") != std::string::npos ? out.heroSkills : out.enemySkills).insert(n);
    }
    return out;
}

TEST(SkillsFight, FourCareersBeatABossLevelWithTheirSkillsAndLeaveNothingBusy) {
    const FightRecord fight = fightTheBossLevel();
    ASSERT_TRUE(fight.ended) << "the boss level never ended; " << fight.turns.size() << " turns";
    EXPECT_TRUE(fight.busy.empty()) << "still busy: " << testing::PrintToString(fight.busy);
    EXPECT_TRUE(fight.barRunning) << "the action bar stopped";
    EXPECT_GT(fight.knightsLeft, 0u);

    // Each career's skills are three consecutive numbers of the registry's list.
    std::set<int> careersSeen;
    for (int n : fight.heroSkills) {
        ASSERT_GE(n, 0);
        ASSERT_LT(n, ZNSkillRegistry::kSkillCount) << "a knight used skill " << n;
        careersSeen.insert(n / 3);
    }
    using C = ZNConstants::CareerType;
    EXPECT_EQ(careersSeen, (std::set<int>{int(C::Paladin), int(C::Thief), int(C::Elf), int(C::Angel)})) << "every career casts; knights' skills: "
                                                       << testing::PrintToString(fight.heroSkills);

    bool bossSkill = false;
    for (int n : fight.enemySkills) bossSkill |= n >= kFirstBossSkill && n < kFirstBossSkill + 4;
    EXPECT_TRUE(bossSkill) << "enemies' skills: " << testing::PrintToString(fight.enemySkills);

    EXPECT_EQ(fightTheBossLevel().turns, fight.turns) << "one seed, one fight";
}

}  // namespace
