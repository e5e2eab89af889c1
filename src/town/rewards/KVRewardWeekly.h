#pragma once
// The subscribers' weekly row: a random four- or five-star knight and 140 advert
// tickets once every seven days. Its reveal also serves the store's five-star knight.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Engine;
class Image;
class Object;
class Text;
} // namespace platform
class KVKnightReveal;

class KVRewardWeekly : public platform::Component {
  public:
    static constexpr int kTickets = 140;
    static constexpr int kDays = 7;
    struct Hooks {
        // The ticket count of the purchase panel that holds the row.
        HXHook<> refreshAdsTicketsNum{"refreshAdsTicketsNum"};
    };
    static Hooks& hooks(platform::Engine& engine);

    platform::Ref<platform::Image> bgImg;
    std::vector<std::string> bgSps; // 0 takeable, 1 waiting
    platform::Ref<platform::Button> GetRewardBtn;
    platform::Ref<platform::Object> rewardBtn;
    platform::Ref<platform::Text> nextRewardTime;
    platform::Ref<KVKnightReveal> reveal;

    void initWeeklyReward();
    void getRewardBtnTapped();
    void getKnight();
    void getKnightStar5();
    static std::string getNextRewardTime();
    static Number getRandomExpByLevel(int star);
    // The star of a weekly knight from a draw r in [0, 100).
    static int starOf(int r, bool onlyStar5) { return r < 20 || onlyStar5 ? 5 : 4; }

  private:
    void grantKnight(bool onlyStar5);
    int daysSinceLastTake() const;
};
