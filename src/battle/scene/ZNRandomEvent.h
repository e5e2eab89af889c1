#pragma once
// The random-event layer between levels: two doors, behind each a good event (full
// recovery, 100 coins, five levels ahead) or a bad one (sleep, poison) for the living
// knights. The battle controller shows the layer and starts the next level after it;
// under auto battle a door opens by itself after a while.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

namespace platform {
class Image;
class Object;
}  // namespace platform
class ZNBattleManager;
class ZNGoldController;

class ZNRandomEvent : public platform::Component {
public:
    static constexpr int kGoldBonus = 100;
    static constexpr float kAutoDoorSeconds = 3;  // game time

    bool isProcessing = false;
    platform::Ref<ZNBattleManager> battleManager;
    float skillLastTime = 1;
    platform::Ref<platform::Object> eventSelectPanel;
    platform::Ref<platform::Image> eventBg;
    platform::Ref<ZNGoldController> goldController;

    void InitEvent();
    void leftDoorBtnTapped() { doorTapped(); }
    void rightDoorBtnTapped() { doorTapped(); }
    void getARandomEvent();
    void chooseAGoodEvent();
    void chooseABadEvent();
    void recoverAllStatus();
    void getGoldBonus();
    void skipFiveLevels();
    void allHeroSleep();
    void allHeroPoison();
    // The close buttons; while an event runs it ends the layer itself, once.
    void closeEventLayer();
    void contineBtnTapeed() { closeEventLayer(); }

private:
    void doorTapped();
    void chooseDoorByItself();
    void finishEvent();
    void showPicture(int goodEvent);
    void hidePicture();
    platform::Sequence IERecover();
    platform::Sequence IEGold();
    platform::Sequence IESkipFive();
    platform::Sequence IEBadEvent(bool sleep);
};
