#pragma once
// The mana of one battle unit: current and maximum MP, the bar and the "+" number of a
// gain. Skills pay through consumeMp after the skill base checked the cost.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace platform {
class Text;
}
class ZNBattleUnit;

class ZNMpController : public platform::Component {
public:
    ZNConstants::CharacterType _charcterType = ZNConstants::CharacterType::Hero;
    platform::Ref<ZNBattleUnit> _battleUnit;
    platform::Ref<platform::Text> mpText, addMpText;
    Number CurrentMp, MpMaxValue;
    float TEXT_FADE_TIME = 0.15f;
    float TEXT_MOVE_TIME = 0.2f;
    float TEXT_MOVE_HEIGHT = 60.0f;
    platform::Ref<platform::Object> foreImage;  // the bar's fill; may be absent

    void Start() override;
    void refreshState();
    // Stops at Zero; nothing while the developer flag says skills cost nothing.
    void consumeMp(int mpVal);
    // Capped at the maximum; the number shown is the whole gain.
    void addMp(const Number& mpVal);
    void setMp(const Number& val);
    void checkMpFull();
    void refreshMpProgressBar();

private:
    void showMpText();
    platform::Sequence IERefreshState();
    platform::Sequence IEShowAddMpAnimation(Number mpVal);
};
