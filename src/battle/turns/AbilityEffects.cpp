/*
 * Carries out the abilities a player has picked. Effects are made by name through the factories
 * set up in registerAbilityEffects, and GetEffect then does the work once per pick. Apart from the
 * gem effect, which goes straight to the data manager, they find the running turn engine through
 * manager() and change nothing when there is none. What they leave behind lives in the turn engine
 * and its units: summed rates, or a value stored together with the ability that gave it.
 */
#include "battle/turns/AbilityEffects.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"
#include "data/AbilityItemData.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"

namespace {
// Null when there is no game controller or it has no turn engine. The warning is given here, so a
// caller just checks and returns.
ZNBattleManager* manager() {
    ZNGameController* gc = ZNGameController::Instance();
    ZNBattleManager* bm = gc ? gc->battleManager.get() : nullptr;
    if (!bm) platform::logWarning("ability effect outside a battle: nothing changes");
    return bm;
}

// The taken copy, as the turn engine holds it in its list of abilities.
std::shared_ptr<AbilityItemData> heldCopy(ZNBattleManager& bm, const AbilityItemData* item) {
    // Matched by address, so two picks with equal contents stay apart. The result shares
    // ownership, so the copy lives on even if the list drops it.
    for (auto& held : bm.heroAbilities)
        if (held.get() == item) return held;
    // An item that is not in the list gives null, and the callers store that null over the earlier
    // pointer.
    return nullptr;
}
}  // namespace

// The rate is a template argument, so each kind is tied to its field at compile time. Picks add
// up: a value of 10 taken once plain and once doubled raises the rate by 10 + 20 = 30.
template <class Kind, int ZNBattleManager::*Rate> void AbilityRateEffect<Kind, Rate>::GetEffect() {
    if (ZNBattleManager* bm = manager()) bm->*Rate += this->doubledValue();
}

// The header only declares these eight, so they are complete types just in this file, and the
// factories that create them have to stand here too.
class PhysicalEffect : public AbilityRateEffect<PhysicalEffect, &ZNBattleManager::abilityPhysicalRate> {};
class MagicEffect : public AbilityRateEffect<MagicEffect, &ZNBattleManager::abilityMagicRate> {};
class DamageEffect : public AbilityRateEffect<DamageEffect, &ZNBattleManager::abilityDamageRate> {};
class CRIEffect : public AbilityRateEffect<CRIEffect, &ZNBattleManager::abilityCRIRate> {};
class CRIDmgEffect : public AbilityRateEffect<CRIDmgEffect, &ZNBattleManager::abilityCRIDmgRate> {};
class DodgeEffect : public AbilityRateEffect<DodgeEffect, &ZNBattleManager::abilityDODGERate> {};
class CoinGetEffect : public AbilityRateEffect<CoinGetEffect, &ZNBattleManager::abilityGoldRate> {};
class VampireEffect : public AbilityRateEffect<VampireEffect, &ZNBattleManager::abilityVampireRate> {};

void AddMaxHPEffect::GetEffect() {
    ZNBattleManager* bm = manager();
    if (!bm) return;
    platform::logDetail("max HP ability: doubled ", isDouble(), ", rate ", bm->abilityHPRate);
    // Raised before the loop, which reads the total and not this pick's share.
    bm->abilityHPRate += doubledValue();
    platform::logDetail("max HP ability: doubled ", isDouble(), ", rate ", bm->abilityHPRate);
    // The new maximum comes from the stat and the summed rate, so picks add up rather than
    // compound; the knight keeps the fraction of HP it had.
    for (auto& unit : bm->allHeroUnits) {
        if (!unit || !unit->_hpController) continue;
        ZNHpController& hp = *unit->_hpController;
        // Both are read before MaxHp is overwritten, or the fraction would be lost. With a stat of
        // 1000 and the rate going from 20 to 30, the maximum goes from 1200 to 1300, and a knight
        // at 600 goes to 650.
        const double current = hp.CurrentHp.ConvertNumberToDouble(), max = hp.MaxHp.ConvertNumberToDouble();
        hp.MaxHp = unit->getUnitHP() * (1.0f + float(bm->abilityHPRate) / 100.0f);
        // A maximum of zero has no fraction to keep, so HP becomes 0 instead of dividing by zero.
        // Dead knights are not skipped: their maximum grows too, and ReviveEffect uses it later.
        hp.setHp(max > 0 ? hp.MaxHp * float(current / max) : Number(0));
    }
}

void AddHPEffect::GetEffect() {
    ZNBattleManager* bm = manager();
    if (!bm) return;
    const float rate = float(doubledValue()) / 100.0f;
    platform::logDetail("add HP rate:", rate);
    // The share is taken of the maximum, not of the current HP: a value of 25 adds 300 to a knight
    // with a maximum of 1200. Dead knights are passed over, since bringing them back is left to
    // ReviveEffect.
    for (auto& unit : bm->allHeroUnits)
        if (unit && unit->_hpController && !unit->isDead) unit->_hpController->addHp(unit->_hpController->MaxHp * rate);
}

void AttackRateEffect::GetEffect() {
    ZNBattleManager* bm = manager();
    if (!bm) return;
    // Assigned, not added: a second pick starts the value afresh, and doubling plays no part.
    bm->abilityAttack = value();
    bm->abilityAttackData = heldCopy(*bm, AbilityItemData);
}

std::string AttackRateEffect::GetShortDescription(const std::string& text, bool) { return GetDescription(text); }

void ItemRateEffect::GetEffect() {
    ZNBattleManager* bm = manager();
    if (!bm) return;
    bm->abilityItemRate = value();
    bm->abilityItemDate = heldCopy(*bm, AbilityItemData);
}

std::string ItemRateEffect::GetShortDescription(const std::string& text, bool) {
    // Passes false whatever the caller asked for, because GetEffect uses the plain value and the
    // text has to agree with it.
    return AbilityEffectBase::GetShortDescription(text, false);
}

void GemGetEffect::GetEffect() { ZNDataManager::Instance().ChangeGem(value()); }

std::string GemGetEffect::GetShortDescription(const std::string& text, bool) {
    return AbilityEffectBase::GetShortDescription(text, false);
}

void ReviveEffect::GetEffect() {
    ZNBattleManager* bm = manager();
    if (!bm) return;
    const auto heroes = bm->allHeroUnits;  // reviving puts units back on the living list
    for (auto& unit : heroes)
        if (unit && unit->isDead && unit->_hpController && unit->_mpController)
            unit->revive(unit->_hpController->MaxHp, unit->_mpController->MpMaxValue);
}

void registerAbilityEffects(platform::Engine& engine) {
    // The pointer argument is null and never followed; it is there so that the lambda can deduce
    // Kind from its type.
    auto kind = [&engine]<class Kind>(const char* name, Kind*) {
        AbilityEffectBase::registerKind(engine, name, [] { return std::make_unique<Kind>(); });
    };
    // The string is the key the kind is found by. A class can be renamed freely, but a changed
    // string no longer matches data that names the old one.
    kind("PhysicalEffect", (PhysicalEffect*)nullptr);
    kind("MagicEffect", (MagicEffect*)nullptr);
    kind("DamageEffect", (DamageEffect*)nullptr);
    kind("CRIEffect", (CRIEffect*)nullptr);
    kind("CRIDmgEffect", (CRIDmgEffect*)nullptr);
    kind("DodgeEffect", (DodgeEffect*)nullptr);
    kind("CoinGetEffect", (CoinGetEffect*)nullptr);
    kind("VampireEffect", (VampireEffect*)nullptr);
    kind("AddMaxHPEffect", (AddMaxHPEffect*)nullptr);
    kind("AddHPEffect", (AddHPEffect*)nullptr);
    kind("AttackRateEffect", (AttackRateEffect*)nullptr);
    kind("ItemRateEffect", (ItemRateEffect*)nullptr);
    kind("GemGetEffect", (GemGetEffect*)nullptr);
    kind("ReviveEffect", (ReviveEffect*)nullptr);
}
