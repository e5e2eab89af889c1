#pragma once
// The action bar: one marker per unit of the level slides along a lane (knights above,
// enemies below) at the speed of the unit's place in the turn order. A marker that
// reaches the end stops the bar and asks the turn engine for that unit's turn; a dead
// unit's marker only returns, an asleep unit's returns and lets the bar run on. The
// cycle ends when the last (slowest) marker arrives.
//
// Positions are local to `ActionUnitParent`; only the end's x counts.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Object;
}
class ZNActionUnit;
class ZNBattleManager;
class ZNBattleUnit;

class ZNActionBarManager : public platform::Component {
public:
    static constexpr const char* kMarkerTemplate = "Battle/ActionUnit";
    static constexpr int kMaxMarkers = 11;  // six knights and five enemies

    std::array<int, kMaxMarkers> speedLevels{100, 90, 85, 83, 80, 75, 70, 65, 60, 55, 50};
    platform::Vec2 startPosTop{-100, 14}, startPosBottom{-100, -14}, endPos{100, 0};
    platform::Ref<platform::Object> ActionUnitParent;
    std::vector<platform::Ref<ZNActionUnit>> allActionUnit;
    platform::Ref<ZNActionUnit> _currentActionUnit;
    bool isWaitingAction = true;
    platform::Ref<ZNBattleManager> _battleManager;
    float actionBarMoveSpeed = 0.5f;

    void Start() override;
    void Update() override;

    void ActionInit(const std::vector<platform::Ref<ZNBattleUnit>>& allUnits);
    void startAction();
    void stopAction() { isWaitingAction = true; }
    void resetAction();
    void refreshAllUnitStates();
    void resetLastActionUnit();
    void resetActionUnitPos(ZNActionUnit& unit);

private:
    ZNActionUnit* makeMarker(ZNBattleUnit& unit, int index);
    bool continuous() const;
};

// The marker template under kMarkerTemplate.
void registerActionUnitTemplate(platform::Engine& engine);
