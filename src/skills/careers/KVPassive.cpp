#include "skills/careers/KVPassive.h"

#include "battle/turns/ZNActionPanelController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "platform/engine/object.h"

// Only the member's presence counts, so adding it at every refresh is harmless.
void KVPassive::StartPassiveSkill() {
    ZNBattleUnit* unit = _apController ? _apController->_Battle.get() : nullptr;
    if (unit) unit->PassiveSkills.push_back(member_);
    ZNBattleManager* bm = battleManager();
    if (!bm) return;
    for (auto& ref : bm->allEnermyUnits) {
        if (!ref || !marks(*ref)) continue;
        if (platform::Object* mark = markOf(*ref)) mark->setActive(true);
    }
}
