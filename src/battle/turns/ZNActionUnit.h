#pragma once
// One marker of the action bar: a small head of its unit's figure on a background that
// shows whether the unit sleeps. It slides along its lane; `isActed` keeps it at the
// start once it has arrived, until the slowest marker of the cycle arrives too.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>

namespace platform {
class Image;
class Object;
}  // namespace platform
class CharacterModelController;
class ZNBattleUnit;

class ZNActionUnit : public platform::Component {
public:
    platform::Ref<CharacterModelController> headImage;
    platform::Ref<platform::Object> stateBgImage;
    // The background's two looks: [0] normally, [1] while the unit sleeps.
    std::array<platform::Ref<platform::Object>, 2> stateSprites;
    float speed = 0;
    bool isActed = false;
    platform::Ref<ZNBattleUnit> _battleUnit;
    bool isEnemy = false;

    void showAsleep(bool asleep);
};
