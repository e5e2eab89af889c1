/*
 * Hands the remaining knights a share of HP or mana when a special enemy dies. The static entry
 * finds or makes the component on the dying unit, StartSkill stores the kind of gift, and the
 * sequence reads it for each knight.
 */
#include "skills/bosses/KVDungeonAddHp.h"

#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "battle/units/ZNMpController.h"
#include "platform/engine/object.h"
#include "platform/ui/world.h"

void KVDungeonAddHp::StartSkill(ZNBattleUnit* performer, ZNConstants::SpecialEnemyType t) {
    // Set before the sequence starts, because the sequence takes the kind from this member and not
    // from a parameter.
    type = t;
    isProcessing = true;
    startCoroutine(IEStartSkill(performer));
}

void KVDungeonAddHp::onSpecialEnemyDeath(ZNBattleUnit& dying, ZNConstants::SpecialEnemyType t) {
    KVDungeonAddHp* c = dying.gameObject().getComponent<KVDungeonAddHp>();
    if (!c) c = &dying.gameObject().addComponent<KVDungeonAddHp>();
    c->StartSkill(&dying, t);
}

platform::Sequence KVDungeonAddHp::IEStartSkill(platform::Ref<ZNBattleUnit> performer) {
    ZNBattleManager* bm = performer ? performer->_battleManager.get() : nullptr;
    YWEffectManager& fx = YWEffectManager::Instance();
    const auto knights = bm ? bm->remainingHeroUnits : ZNBattleManager::UnitList{};
    for (const auto& ref : knights) {
        ZNBattleUnit* k = ref.get();
        if (!k) continue;
        // The effect plays at the unit's own object when it has no effect anchor.
        const platform::Vec2 at = platform::worldPositionOf(k->EffectPlayPos ? *k->EffectPlayPos : k->gameObject());
        if (type == ZNConstants::SpecialEnemyType::AddHp && k->_hpController) {
            fx.playCommonEffectLocalHeal(at.x, at.y, 0);
            // A max HP of 200 gives 70, whatever the knight has left.
            k->_hpController->addHp(k->_hpController->MaxHp * kHpShare);
        } else if (type == ZNConstants::SpecialEnemyType::AddMp && k->_mpController) {
            fx.playCommonEffectLocalAddMp(at.x, at.y, 0);
            k->_mpController->addMp(k->_mpController->MpMaxValue * kMpShare);
        }
    }
    // The gifts are already given here; the wait only keeps isProcessing set a little longer.
    co_await platform::waitSeconds(kLastTime);
    isProcessing = false;
}
