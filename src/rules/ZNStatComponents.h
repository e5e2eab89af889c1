#pragma once
// The stat components a battle unit carries, one per source of stats. Each only adds
// the kind of its item; none changes a formula of the stat block. The kinds come from
// the tables' "type" words and are not read in battle.
#include "rules/ZNBasicProperty.h"

class ZNHero : public ZNBasicProperty {};
class ZNEnemy : public ZNBasicProperty {};
class ZNBasicRelic : public ZNBasicProperty {};

class ZNArmor : public ZNBasicProperty {
public:
    ZNConstants::ArmorType armorType = ZNConstants::ArmorType::LightArmor;
};

class ZNMasterHand : public ZNBasicProperty {
public:
    ZNConstants::HandheldType handheldType = ZNConstants::HandheldType::Sword;
};

class ZNSlaveHand : public ZNBasicProperty {
public:
    ZNConstants::HandheldType handheldType = ZNConstants::HandheldType::Sword;
};

class ZNStone : public ZNBasicProperty {
public:
    bool showStatus = false;
    ZNConstants::StoneType stoneType = ZNConstants::StoneType::Stone1;
};
