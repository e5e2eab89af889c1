#pragma once
// The result view a promotion, a star-up or an awakening shows: the knight, and its
// stats, star, maximum level and wake count before and after.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform
class KVPromote;
class KVStarUpPanel;
class KVWakePanel;
class ZNBasicProperty;

class KVPromoteResult : public platform::Component {
public:
    platform::Ref<KVPromote> currPromoteItem;
    platform::Ref<KVWakePanel> currWakeItem;
    platform::Ref<KVStarUpPanel> currStarUpItem;
    platform::Ref<platform::Image> successImg, heroCareerIconImg;
    std::vector<std::string> successSps;  // default, Chinese (Traditional), English
    platform::Ref<platform::Object> heroHeadImage;
    platform::Ref<platform::Text> heroCareerText, heroName, heroLevel;
    platform::Ref<platform::Text> heroHp, heroMp, heroAtk, heroMgDamage, heroPower, heroStarNum, heroMaxLv, heroWakeNum;
    platform::Ref<platform::Text> heroHp2, heroMp2, heroAtk2, heroMgDamage2, heroPower2, heroStarNum2, heroMaxLv2,
        heroWakeNum2;

    void initPromotePanel();
    void initWakePanel();
    void initStarUpPanel();
    void refeshLogo();
    void closeBtnTapped();

private:
    struct Shown {
        int hashcode = 0;
        std::string name;
        const ZNBasicProperty* before = nullptr;
        const ZNBasicProperty* after = nullptr;
        Number power, power2;
        int star = 0, wake = 0;
    };
    template <class Tab> static Shown shownOf(Tab& tab, int star, int wake);
    void fill(const Shown& s);
};
