#pragma once
// A battle unit's panel of skills. For now it keeps what the unit's set-up hands it:
// the career skills by name, the knight or enemy id, and the turn engine above it.
// The skill buttons and the automatic choice come with the turns.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

class ZNBattleManager;
class ZNBattleUnit;

class ZNActionPanelController : public platform::Component {
public:
    platform::Ref<ZNBattleUnit> _Battle;
    platform::Ref<ZNBattleManager> _battleManager;  // the nearest one among the ancestors
    std::vector<std::string> skillNames;            // the added skills, in the order added
    int heroId = 0;

    void initActionPanel(const std::vector<std::string>& skills, int heroId);
};
