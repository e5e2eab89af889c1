#pragma once
// The fourteen kinds of run-long ability effect. Most raise one of the turn engine's
// run-long rates by the ability's value (twice that for a copy taken doubled); the rest
// act at once on the knights or the gems, or arm a counter later turns use up.
#include "data/AbilityEffectBase.h"

#include <string>

namespace platform {
class Engine;
}
class ZNBattleManager;

// A kind that adds its value to one rate of the turn engine.
template <class Kind, int ZNBattleManager::*Rate> class AbilityRateEffect : public AbilityEffect<Kind> {
public:
    void GetEffect() override;
};

class PhysicalEffect;
class MagicEffect;
class DamageEffect;
class CRIEffect;
class CRIDmgEffect;
class DodgeEffect;
class CoinGetEffect;
class VampireEffect;

class AddMaxHPEffect : public AbilityEffect<AddMaxHPEffect> {
public:
    void GetEffect() override;
};

class AddHPEffect : public AbilityEffect<AddHPEffect> {
public:
    void GetEffect() override;
};

class AttackRateEffect : public AbilityEffect<AttackRateEffect> {
public:
    void GetEffect() override;
    // Never doubled: the short text shows the plain value.
    std::string GetShortDescription(const std::string& text, bool isDouble) override;
};

class ItemRateEffect : public AbilityEffect<ItemRateEffect> {
public:
    void GetEffect() override;
    std::string GetShortDescription(const std::string& text, bool isDouble) override;
};

class GemGetEffect : public AbilityEffect<GemGetEffect> {
public:
    void GetEffect() override;
    std::string GetShortDescription(const std::string& text, bool isDouble) override;
};

class ReviveEffect : public AbilityEffect<ReviveEffect> {
public:
    void GetEffect() override;
    std::string GetShortDescription(const std::string& text, bool) override { return text; }
    std::string GetDescription(const std::string& text) override { return text; }
    bool needsValue() const override { return false; }
};

// Makes every kind known to the ability asset by its class name.
void registerAbilityEffects(platform::Engine& engine);
