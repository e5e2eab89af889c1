#pragma once
// The double-coin offer: a buff that doubles coin income for a fixed time, bought in the
// store (or earned by an advert in the advert-only edition), and its countdown. A buff
// bought while one runs is added to the end of the running one, never restarted.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <functional>
#include <string>

namespace platform {
class Object;
class Text;
class Button;
class Image;
}  // namespace platform

class KVDoubleCoinPanel : public platform::Component {
public:
    platform::Ref<platform::Object> doubleCoinBtn, doubleCoinStore;
    platform::Ref<platform::Text> cdBtnText, cdBtnText2, priceText;
    platform::Ref<platform::Button> buyBtn;
    platform::Ref<platform::Image> grayScale;  // the buy button's face, grey while a buff runs
    int duration = 86400;
    float remainT = -1;

    void Start() override;
    void Update() override;
    void initDoubleCoinPanel();
    void doubleCoinBtnTapped();
    void closeBtnTapped();
    void buyDoubleCoinSuccess();
    // The advert-only edition's buy button: an advert (or a ticket, or 10 gems) for the
    // buff, which arrives in adsDoubleCoinSuccess.
    void watchAdsBtnTapped();
    void adsDoubleCoinSuccess();

    // Starts the buff, or lengthens a running one by a whole period, and tells the
    // panel when there is one.
    static void startBuff(KVDoubleCoinPanel* panel);
    static int durationOfEdition();
    // Seconds left of the buff; 0 when none runs.
    static double secondsLeft();
    static std::string countdownText(int seconds);

    // The town's button, the offer panel "DoubleCoinPanel" (closed) and the always active
    // "DoubleCoin" that counts down; `buy` starts the edition's purchase or advert.
    static KVDoubleCoinPanel& build(platform::Object& canvas, std::function<void()> buy);
};
