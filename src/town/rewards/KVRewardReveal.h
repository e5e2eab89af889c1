#pragma once
// The reward pieces the timed-reward panels share: the coin and gem pop-outs with their
// grant, and the knight reward. A knight reward is granted the moment the claim is
// recorded; the reveal that follows (animation, then the knight card) only shows it, so
// closing a panel during the reveal loses nothing.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace platform {
class Object;
}
class KVHeroInfo;

namespace rewardgrants {
constexpr int kPopoutOrder = 901;
// The pop-out "YouGetRewards" with the amount, then the grant.
void getCoin(int amount);
void getGem(int amount);
// The term's text with {0}, {1}, ... filled in by the numbers.
std::string fill(std::string format, std::initializer_list<long long> numbers);
// A self-dismissing message of a translated term.
void message(const char* term);
// The careers a reward knight is drawn from: the unlocked ones (all nine first careers
// under the developer flag, and also when none is unlocked, which is logged).
std::vector<int> rewardCareers();
// Experience of a reward knight of the sign-in's table, [lower, upper) by star.
Number signUpExp(int star);
} // namespace rewardgrants

class KVKnightReveal : public platform::Component {
  public:
    static constexpr float kAnimSeconds = 1.1f, kGapSeconds = 0.3f;
    platform::Ref<platform::Object> getKnightAnim, rareHeroInfoPanel;
    platform::Ref<KVHeroInfo> rareHeroInfo;

    // Grants the knight at once through the card, then plays the reveal.
    void grantAndReveal(int heroId, int star, const Number& exp);

  private:
    platform::Sequence IEReveal();
};
