#pragma once
// The reward a special enemy of the tamer dungeon gives as it dies: 35 % of max HP
// (AddHp) or 15 % of max MP (AddMp) to every remaining knight. Not a skill: it takes no
// turn and needs no target. A second call while it runs applies its own effect at once.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

class ZNBattleUnit;

class KVDungeonAddHp : public platform::Component {
  public:
    static constexpr float kHpShare = 0.35f, kMpShare = 0.15f, kLastTime = 0.3f;
    bool isProcessing = false;
    ZNConstants::SpecialEnemyType type = ZNConstants::SpecialEnemyType::None;

    void StartSkill(ZNBattleUnit* performer, ZNConstants::SpecialEnemyType type);
    // The death sequence's entry: the dying unit's own component, made on first use.
    static void onSpecialEnemyDeath(ZNBattleUnit& dying, ZNConstants::SpecialEnemyType type);

  private:
    platform::Sequence IEStartSkill(platform::Ref<ZNBattleUnit> performer);
};
