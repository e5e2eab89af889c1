// The damage pipeline, in its fixed order: dead target, god mode, the core rule, the
// magic shield, the defence cut, reduction, weakness, dodge, taunt, the number shown,
// the cap at max HP, the vampire heal, then death or the hit with the poison tick.
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "foundations/RandomEx.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

using CareerType = ZNConstants::CareerType;

Number ZNHpController::getDamaged(Number damage, bool isMgDmg, ZNBattleUnit* performer, bool canReduce) {
    ZNBattleUnit* u = _battleUnit.get();
    if (!u || u->isDead) return Number::Zero;
    if (ZNGameManager::Instance().DEBUG_GODLIKE && u->isHero()) damage = Number::Zero;
    // While a core enemy lives, the other enemies take no damage.
    const ZNBattleManager* manager = u->_battleManager.get();
    if (u->gameObject().tag != ZNConstants::HERO_TAG && manager && manager->isCoreExist && !u->TamerDungeon_Corestate)
        damage = Number::Zero;

    if (u->hasMagicShield) {
        if (!isMgDmg) {
            showDamageAnimation(Number::Zero);
            u->showPhysReduceAnim(true);
            return Number::Zero;
        }
        // The shield takes the whole hit; what exceeds it is lost, HP is not touched.
        showDamageAnimation(damage);
        if (damage >= CurrentMShieldHp) {
            u->hasMagicShield = false;
            if (auto* icon = u->mshieldIcon.get()) icon->setActive(false);
            CurrentMShieldHp = Number::Zero;
            checkShieldFull();
            checkHpFull();
        } else {
            CurrentMShieldHp = CurrentMShieldHp - damage;
            checkShieldFull();
        }
        return damage;
    }

    if (canReduce) {
        if (u->_currentDefenseState == ZNConstants::DefenseType::Defense)
            damage = damage * float(100 - u->getUnitDEF()) / 100.0f;
        damage = finalDamage(damage, performer);
    }
    if (u->_currentTauntState == ZNConstants::TauntType::Taunt)
        damage = damage *
                 float(ZNDataManager::Instance().getSkillBuffByType(CareerType::Soldier, ZNDataManager::TempleType::Skill1)) /
                 100.0f;
    showDamageAnimation(damage);  // the number before the cap
    if (damage > MaxHp) damage = MaxHp;

    if (performer && manager && manager->abilityVampireRate != 0 && performer->isHero() && !u->isHero())
        if (ZNHpController* hp = performer->_hpController.get()) {
            const Number heal = damage * float(manager->abilityVampireRate) / 100.0f;
            platform::logInfo("vampire heal ", heal.ConvertNumberToString(), " of ", damage.ConvertNumberToString());
            hp->addHp(heal);
        }

    if (damage >= CurrentHp) {
        die();
    } else {
        CurrentHp = CurrentHp - damage;
        // A poisoned unit takes its poison on every hit it survives, a missed one too.
        if (u->_currentHealthState == ZNConstants::HealthType::Poisoning) getExtraDamaged(u->poisonDamagePerTurn, false);
    }
    checkHpFull();
    return damage;
}

Number ZNHpController::finalDamage(Number damage, ZNBattleUnit* performer) {
    ZNBattleUnit& u = *_battleUnit;
    if (const int r = u.getUnitDmgReduction(); r != 0) damage = damage * (float(100 - r) / 100.0f);
    if (performer &&
        std::find(performer->PassiveSkills.begin(), performer->PassiveSkills.end(),
                  ZNConstants::PassiveSkill::Weakness) != performer->PassiveSkills.end() &&
        CurrentHp < MaxHp * 0.3f) {
        const int buff = ZNDataManager::Instance().getSkillBuffByType(CareerType::Assassin,
                                                                      ZNDataManager::TempleType::Skill1);
        damage = damage * (float(buff) / 100.0f);
    }
    if (const int d = u.getUnitDODGE(); d != 0) {
        const bool miss = u.isHero() ? engine().random().Range(0, 100) < d
                                     : RandomEx::RandomTrueOrFalseFormRange(0, 100, d, "default");
        if (miss) return Number::Zero;
    }
    return damage;
}
