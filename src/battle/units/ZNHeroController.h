#pragma once
// A knight's stats for one battle: its own block plus what each worn piece adds, then
// the player's bonus percentages. The inherited block is the total the unit fights with.
#include "platform/engine/ref.h"
#include "rules/ZNBasicProperty.h"
#include "rules/ZNStatComponents.h"

class ZNHeroController : public ZNBasicProperty {
public:
    ZNConstants::HeroType _heroType = ZNConstants::HeroType::Mage;  // not read
    Number MPRegenPerTurn;  // written only by the unit's MP-regeneration setter
    bool canEquipTwoStones = false;

    platform::Ref<ZNHero> _hero;
    platform::Ref<ZNArmor> _armor;
    platform::Ref<ZNSlaveHand> _slaveHand;
    platform::Ref<ZNMasterHand> _masterHand;
    platform::Ref<ZNStone> _stone1, _stone2;
    platform::Ref<ZNBasicRelic> _relic;  // nothing fills it yet, so it adds nothing

    // The battle total: the knight's block, each present piece added in a fixed order
    // (the second stone only when the knight may wear two), then the four percentages.
    void InitHeroBasicProperties();

private:
    void addComponentStats(const ZNBasicProperty& p);
};
