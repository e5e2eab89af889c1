#pragma once
// One cell of the sign-in panel's seven-day or daily tab. The seven-day track pays one
// reward per calendar day on which the player claims, in order; the daily track is a
// seven-day window from its first day. Both keep their state in the settings record.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class Text;
} // namespace platform
class KVSignUpPanel;

class KVSignUpItem : public platform::Component {
  public:
    using SignUpType = ZNConstants::SignUpType;
    struct Reward {
        SignUpType type;
        int num;
    };
    static const Reward kSevenDay[7];
    static const Reward kDaily[7];

    int dayIndex = 0;
    SignUpType type = SignUpType::Gold;
    int rewardNum = 0;
    bool isCurrGetRewardDay = false;
    bool isRewardReceived = false;
    platform::Ref<KVSignUpPanel> signUpPanel;
    platform::Ref<platform::Image> bgImg, contentImg;
    std::vector<std::string> bgSprites, contentSprites;
    platform::Ref<platform::Object> receivedImg;
    platform::Ref<platform::Text> rewardNumText, dayText;

    void initSignUp7Item();
    void initSignUpItem();
    void getSignUpDays7Reawrd();
    void getReawrd();
    void getSignUp7Reward();
    void getSignUpReward();
    void getCoin(int amount);
    void getGem(int amount);
    void getKnight();

    // Whether the seven-day reward was claimed today; a stored day ahead of the clock
    // counts as claimed, so a clock set back can not claim a day twice.
    static bool sevenDayClaimedToday();
    // Whole days from the daily window's first day to now (negative when that day is
    // ahead of the clock).
    static int dailyWindowDay();

  private:
    void setReward(const Reward& r);
    void showFace(bool today);
};
