// An enemy's set-up: its "enemy" row scaled to the level played (EnemyScaling), its
// figure facing left, its resistances and its drops.
#include "battle/units/BossSkills.h"
#include "battle/figures/CharacterModelController.h"
#include "battle/units/DDAManager.h"
#include "battle/units/EnemyScaling.h"
#include "battle/turns/ZNActionPanelController.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNEnemyController.h"
#include "battle/turns/ZNSkillRegistry.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <string>

using GameType = ZNConstants::GameType;

namespace {
// An empty cell counts as zero and never reaches the number parser.
Number bigCell(const TableRow& row, std::string_view column) {
    const std::string_view cell = row[column];
    return cell.empty() ? Number::Zero : Number(cell);
}

// What the scaling needs of the row and of the run.
EnemyScaleInput scaleInput(const TableRow& row) {
    ZNGameManager& gm = ZNGameManager::Instance();
    ZNDataManager& dm = ZNDataManager::Instance();
    const DDAManager& dda = DDAManager::Instance();
    EnemyScaleInput in;
    // Health and strength go in twice, as plain integers here and as Number below, both from the
    // same cells.
    in.hp = ZNDataManager::getInteger(row["hp"]);
    in.str = ZNDataManager::getInteger(row["str"]);
    in.HP = bigCell(row, "hp");
    in.STR = bigCell(row, "str");
    in.gold = bigCell(row, "goldRate");
    // The match is exact: any other spelling or case in the class cell makes a common enemy.
    // initEnemy applies the same test for the unit's own isBoss, so the two must stay alike.
    in.isBoss = row["class"] == "BOSS";
    in.physReduce = ZNDataManager::getInteger(row["physReduce"]);
    in.magicReduce = ZNDataManager::getInteger(row["magicReduce"]);
    in.hasMagicShield = row["mShield"] == "1";
    in.currentLevel = gm.currentLevel;
    in.gameType = gm.gameType;
    in.ddaStartLevel = dda.StartLevel;
    in.ddaLevel = dda.DDALevel();
    // Each of the last two inputs is looked up only in the game type named beside it; in other
    // types the field keeps its default from EnemyScaleInput.
    if (gm.gameType == GameType::TmaerDungeon)
        in.tamerKnightForce = dm.getHeroWithEquipFightForce(gm.tmaerDungeonSelectedHashcode);
    if (gm.gameType == GameType::DimensionBoss) in.unlockedChapter = dm.getUnlockedChapter();
    return in;
}
}  // namespace

Number ZNBattleUnit::getHpMultiplier(int demiension) { return EnemyScaling::hpMultiplier(demiension); }
Number ZNBattleUnit::getStrMultiplier(int demiension) { return EnemyScaling::strMultiplier(demiension); }

// initEnemy has to run first: it sets isBoss, which decides whether skills are loaded, and links
// the ZNEnemy component to the controller before InitEnemyBasicProperties is called. The panel
// comes after the skills because it is built from them.
void ZNBattleUnit::initEnemyController(int heroId) {
    skills.clear();
    isFacingRight = false;
    initEnemy(heroId);
    // A common enemy keeps the empty list, so initEnemyPanel passes no skills on for it.
    if (isBoss) skills = BossSkills::of(heroId);
    if (_enemyController) _enemyController->InitEnemyBasicProperties();
    if (auto* ap = _apController.get()) initEnemyPanel(*ap, heroId);
    // The resting place that IEMoveBack returns the figure to after a move.
    if (auto* model = unit_model.get()) modelOriginLocalPos = model->transform.localPosition;
    // Read only after initEnemy, which loads the figure for this id; earlier the controller could
    // not yet show the right model.
    const CharacterModelController* figure = unit_character_model.get();
    const CharacterModel* shown = figure ? figure->currentCharacterModel() : nullptr;
    if (shown && shown->isFinalBossModel) setShown(shadowImg, false);
}

// A boss template's first skill is the default action in place of the basic attack: a
// panel that already holds a skill gets no basic attack.
void ZNBattleUnit::initEnemyPanel(ZNActionPanelController& ap, int heroId) {
    // Works on a copy, so the unit's own list stays whole. With skills A and B, A is added
    // directly and only B goes to initActionPanel, while skills still holds both.
    std::vector<std::string> rest = skills;
    if (!rest.empty() && rest.front() != ZNSkillRegistry::kEnemyAttackKey) {
        // Without any configured position the skill is placed at the default Vec2 instead of
        // reading an empty list.
        ap.addSkill(rest.front(), ap.skillPos.empty() ? platform::Vec2{} : ap.skillPos.front(), heroId);
        rest.erase(rest.begin());
    }
    ap.initActionPanel(rest, heroId);
}

void ZNBattleUnit::initEnemy(int heroId) {
    unitId = heroId;
    // Added before the row is looked up, so the controller has an enemy component to point to even
    // when the id is unknown.
    ZNEnemy& enemy = gameObject().addComponent<ZNEnemy>();
    if (_enemyController) _enemyController->_enemy = &enemy;

    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV("enemy");
    // The row points into the local table, which therefore has to live until the last cell has
    // been read.
    const TableRow* row = table.findRow("id", std::to_string(heroId));
    if (!row) return;  // the constructor block: every stat zero, ID 1000

    const auto integer = [&](std::string_view column) { return ZNDataManager::getInteger((*row)[column]); };
    isBoss = (*row)["class"] == "BOSS";
    const EnemyScaleResult scaled = EnemyScaling::scale(scaleInput(*row));

    // The unit keeps the scaled reductions, not the cells of the row, and the two labels below
    // print these same values. They are assigned before refreshIcons so that it runs with the new
    // figures.
    physReduce = scaled.physReduce;
    magicReduce = scaled.magicReduce;
    hasMagicShield = scaled.hasMagicShield;
    if (auto* t = physReduceText.get()) t->text = std::to_string(physReduce) + "%";
    if (auto* t = magicReduceText.get()) t->text = std::to_string(magicReduce) + "%";
    refreshIcons();

    if (auto* figure = unit_character_model.get())
        figure->initCharacterModelById(heroId, ZNConstants::CharacterAnimType::Enemy, 0.6f, false);

    // Only health, strength and gold come from the scaling; defence, speed, the rates, mana and
    // regeneration go in just as the row gives them.
    enemy.initData(1, scaled.HP, scaled.STR, integer("def"), integer("speed"), integer("cri"), integer("criDamage"),
                   integer("dodge"), integer("dmgReduction"), integer("dmgReflection"), scaled.gold,
                   bigCell(*row, "mgDamage"), integer("mgRate"), bigCell(*row, "mp"), bigCell(*row, "hpRegenPerTurn"),
                   integer("id"), (*row).getString("name"), 0);
    if (_enemyController) _enemyController->dropItemStr = (*row).getString("dropItems");
}
