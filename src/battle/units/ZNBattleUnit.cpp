/*
 * Gives the rest of the battle one way to read and change a fighter's numbers, whether it is a
 * knight or an enemy. Awake links the stat controller that fits the unit's type, and stats()
 * returns it to the getters and setters. Getters work out a knight's ability rates on the way out
 * and leave the stored field alone, so changing a rate shows at the next read. The kill gold
 * builds on the same getters and adds the run's and the player's bonuses.
 */
#include "battle/units/ZNBattleUnit.h"

#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNEnemyController.h"
#include "battle/units/ZNGoldController.h"
#include "battle/units/ZNHeroController.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

void ZNBattleUnit::Awake() {
    if (auto* ap = gameObject().getComponentInChildren<ZNActionPanelController>(true)) {
        _apController = ap;
        ap->gameObject().transform.localScale = {1.2f, 1.2f};
    }
    _goldController = gameObject().getComponentInChildren<ZNGoldController>(true);
    // The type must be set before Awake runs, since just one of the two stat links is filled, and
    // stats() chooses between them by that same type.
    if (isHero())
        _heroController = gameObject().getComponentInChildren<ZNHeroController>(true);
    else
        _enemyController = gameObject().getComponentInChildren<ZNEnemyController>(true);
}

const ZNBasicProperty* ZNBattleUnit::stats() const {
    if (isHero()) return _heroController.get();
    return _enemyController.get();
}

ZNBasicProperty* ZNBattleUnit::stats() {
    // Leaves the choice of controller to the const overload. Without as_const this would call
    // itself without end.
    return const_cast<ZNBasicProperty*>(std::as_const(*this).stats());
}

int ZNBattleUnit::heroRate(int ZNBattleManager::*rate) const {
    const ZNBattleManager* m = _battleManager.get();
    return isHero() && m ? m->*rate : 0;
}

namespace {
// s + s × rate ÷ 100: two rounded big-number steps.
Number raised(const Number& s, int rate) {
    if (rate == 0) return s;
    return s + s * float(rate) / 100.0f;
}
// v + (rate × v) ÷ 100 computed in single precision, halves to even.
int raisedInt(int v, int rate) {
    if (rate == 0) return v;
    // Only the raise is rounded, not the sum: 25 at a rate of 10 adds 2.5, rounded to 2, and gives
    // 27, while 35 adds 3.5, rounded to 4, and gives 39.
    return v + ZNBasicProperty::roundHalfEven(float(rate) * float(v) / 100.0f);
}
}  // namespace

// Until a stat controller is linked, these getters answer 0 or an empty name, so a caller can't
// tell a missing controller from a real zero.
int ZNBattleUnit::getUnitID() const { return stats() ? stats()->ID : 0; }
std::string ZNBattleUnit::getUnitName() const { return stats() ? stats()->Name : std::string(); }
std::string ZNBattleUnit::shownName() const { return isHero() ? getUnitName() : ZNGameManager::T(getUnitName()); }
int ZNBattleUnit::getUnitLEVEL() const { return stats() ? stats()->LEVEL : 0; }
Number ZNBattleUnit::getUnitHP() const { return stats() ? stats()->HP : Number::Zero; }
Number ZNBattleUnit::getUnitMP() const { return stats() ? stats()->MP : Number::Zero; }

Number ZNBattleUnit::getUnitSTR() const {
    if (!stats()) return Number::Zero;
    // The rates compound instead of adding up: 1000 strength with a damage rate of 20 and a
    // physical rate of 10 becomes 1200, then 1320, not 1300.
    return raised(raised(stats()->STR, heroRate(&ZNBattleManager::abilityDamageRate)),
                  heroRate(&ZNBattleManager::abilityPhysicalRate));
}

Number ZNBattleUnit::getUnitMGDamage() const {
    if (!stats()) return Number::Zero;
    return raised(raised(stats()->MGDamage, heroRate(&ZNBattleManager::abilityDamageRate)),
                  heroRate(&ZNBattleManager::abilityMagicRate));
}

int ZNBattleUnit::getUnitMGRate() const { return stats() ? stats()->MGRate : 0; }
int ZNBattleUnit::getUnitDEF() const { return stats() ? stats()->DEF : 0; }
int ZNBattleUnit::getUnitSpeed() const { return stats() ? stats()->SPEED : 0; }

int ZNBattleUnit::getUnitCRI() const {
    return stats() ? raisedInt(stats()->CRI, heroRate(&ZNBattleManager::abilityCRIRate)) : 0;
}

int ZNBattleUnit::getUnitCRIDmg() const {
    // This rate is added as points, unlike the percentage raise of the critical rate: 150 with a
    // rate of 20 gives 170, not 180.
    return stats() ? stats()->CRIDmg + heroRate(&ZNBattleManager::abilityCRIDmgRate) : 0;
}

int ZNBattleUnit::getUnitDODGE() const {
    return stats() ? raisedInt(stats()->DODGE, heroRate(&ZNBattleManager::abilityDODGERate)) : 0;
}

int ZNBattleUnit::getUnitDmgReduction() const { return stats() ? stats()->DmgReduction : 0; }
int ZNBattleUnit::getUnitDmgReflection() const { return stats() ? stats()->DmgReflection : 0; }

Number ZNBattleUnit::getUnitGoldRate() const {
    if (!stats()) return Number::Zero;
    if (!isHero()) return stats()->GoldRate;
    // A rate of 50 turns a knight's 200 into 300; an enemy's value goes out unchanged above.
    return stats()->GoldRate * (float(heroRate(&ZNBattleManager::abilityGoldRate)) / 100.0f + 1.0f);
}

Number ZNBattleUnit::getUnitHPRegenPerTurn() const { return stats() ? stats()->HPRegenPerTurn : Number::Zero; }

Number ZNBattleUnit::getUnitMPRegenPerTurn() const {
    if (!isHero() || !_heroController) return Number::Zero;
    return _heroController->MPRegenPerTurn;
}

// Expects a value without ability rates. One read through getUnitSTR already holds them and would
// get them twice: 1000 at a damage rate of 20 reads 1200, and once stored reads 1440.
void ZNBattleUnit::setUnitSTR(const Number& str) {
    if (auto* s = stats()) s->STR = str;
}
void ZNBattleUnit::setUnitMGDamage(const Number& mgDamage) {
    if (auto* s = stats()) s->MGDamage = mgDamage;
}
void ZNBattleUnit::setUnitHpRegen(const Number& hpRegen) {
    if (auto* s = stats()) s->HPRegenPerTurn = hpRegen;
}
void ZNBattleUnit::setUnitDEF(int def) {
    if (auto* s = stats()) s->DEF = def;
}
void ZNBattleUnit::setUnitDmgReflection(int dmgRef) {
    if (auto* s = stats()) s->DmgReflection = dmgRef;
}
// MP regeneration is kept on the knight's controller, so for an enemy the call is dropped, and the
// getter answers zero.
void ZNBattleUnit::setUnitMpRegen(const Number& mpRegen) {
    if (isHero() && _heroController) _heroController->MPRegenPerTurn = mpRegen;
}

void ZNBattleUnit::setShown(const ObjectRef& part, bool shown) {
    if (auto* o = part.get()) o->setActive(shown);
}

// The sign follows the flag only when this is called, so call it after each change of
// isOptionTarget.
void ZNBattleUnit::setOptionSignState() { setShown(optionSign, isOptionTarget); }

// Reads the resistances as they are now, so it has to run after they are set. The skill icon is
// hidden whatever the unit carries.
void ZNBattleUnit::refreshIcons() {
    setShown(physIcon, physReduce > 0);
    setShown(magicIcon, magicReduce > 0);
    setShown(mshieldIcon, hasMagicShield);
    setShown(skillIcon, false);
}

Number ZNBattleUnit::getKillGold() const {
    ZNGameManager& gm = ZNGameManager::Instance();
    if (isHero() || gm.gameType == ZNConstants::GameType::TmaerDungeon) return Number::Zero;
    ZNDataManager& dm = ZNDataManager::Instance();
    // An enemy's gold rate carries no ability rates, so the bonuses enter here by multiplication:
    // 100 gold, a run rate of 1, a 50 percent bonus and a ratio of 2 pay 300.
    Number gold = getUnitGoldRate() * gm.goldRate;
    gold = gold * (1.0f + float(dm.getGoldPerc()) / 100.0f);
    return gold * float(dm.getDoubleCoinRatio());
}

