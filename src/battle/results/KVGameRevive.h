#pragma once
// The revive offer of a lost chapter run. An advert brings the whole team back into the
// same level; closing the offer (by hand, or by itself after 10 s under automatic
// replay) opens the lost-run result panel; "revive" here reloads the scene. However it
// closes, the pending automatic close and its count-down go with it.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Object;
class Text;
}  // namespace platform

class KVGameRevive : public platform::Component {
public:
    static constexpr int kAutoCloseSeconds = 10;

    platform::Ref<platform::Object> gameFailLayer;
    platform::Ref<platform::Text> reviveTimesText, autoCloseText;

    void Update() override;

    void initGameRevive();
    void cancleInvokeReplayClose();
    void closeBtnTapped();
    void revive();              // reloads the scene
    void watchAdsBtnTapped();   // the advert whose reward revives every knight
    void revivedByAds();        // that reward
    int secondsLeft() const { return CDTime; }
    bool closePending() const;

private:
    void closeOffer();
    void showCountDown();
    int CDTime = 0;
    float countDownTime = 0;
};
