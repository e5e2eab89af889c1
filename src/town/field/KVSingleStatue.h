#pragma once
// One statue cell of the dimension altar. The big statue (index 0) only lifts the small
// statues' level cap; a small one (1 to 9), unlocked and activated, adds its percentage
// to every relic bonus. Statues 6 to 9 are unlocked with gems; none resets on rebirth.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/color.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class Text;
} // namespace platform
class KVStatueDetail;
class KVStatueSelect;
class KVElfStorePanel;

class KVSingleStatue : public platform::Component {
  public:
    static constexpr int kBigMaxLv = 5;
    static constexpr int kPopoutOrder = 901;

    int index = 0;
    bool unlockState = false;
    bool specialStatue = false;
    int upLv = 0;
    int maxLv = 0;
    int basicPercent = 0;
    int addPercent = 0;

    platform::Ref<platform::Image> frameImg, statueImg;
    std::vector<std::string> frameSps;  // locked, normal, special
    std::vector<std::string> statueSps; // big: one per level 1 to 5; small: one per statue
    std::vector<platform::Color> colors; // tints by tens of levels
    platform::Ref<platform::Text> levelText, nameText;
    platform::Ref<platform::Object> lockImg;
    platform::Ref<KVStatueDetail> detailPanel;
    platform::Ref<KVStatueSelect> statueSelectPanel;
    platform::Ref<KVElfStorePanel> elfStorePanel;

    // Gems that unlock statue i; 0 for the ones open from the start.
    static int unlockPrice(int i);
    // The name term of statue i: "{0}" for the big one, "C7StatueName<i>" for the others.
    static std::string nameTerm(int i);
    // The translated name filled with its type word (special or normal).
    static std::string statueName(int i, bool special);

    void initStatue();
    void statueBtnTapped();
    void bigStatueBtnTapped();
    bool checkSmallStatueMaxLv() const;
    // The tint of the statue picture at its level.
    platform::Color tint() const;
    void refreshEffect();

  private:
    void unlockTapped();
    void unlock(int price);
    void raiseBigStatue(int price);
};
