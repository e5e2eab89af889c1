#pragma once
// The star-up tab: a knight of star 1 to 4 gains a star for badges of its star. The
// badges and the star change together at the tap, counted from the bag as it is then;
// the tab takes no taps until the result has been shown.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform
class KVGrowthKnightView;
class KVKnightManagePanel;
class KVPromoteResult;
class ZNHero;
class ZNSkillPanelController;

class KVStarUpPanel : public platform::Component {
public:
    platform::Ref<KVGrowthKnightView> view;
    int traiKnightHashcode = 0;
    int itemLevel = 0;
    int badgeId = 0;
    int badgeReqNum = 0;
    int badgeOwnNum = 0;
    std::vector<std::string> skills;
    platform::Ref<ZNHero> originTrainHero, afterTrainHero;
    Number originPower, afterTrainPower;
    platform::Ref<KVPromoteResult> promoteResult;
    platform::Ref<KVKnightManagePanel> knightManagePanel;
    platform::Ref<ZNSkillPanelController> skillPanelController;
    platform::Ref<platform::Object> hintText, knightStarUpPanel, newSkill2, newSkill3, blockImg, awakeAnim, fire1, fire2;
    platform::Ref<platform::Text> hp1, hp2, mp1, mp2, atk1, atk2, mgDmg1, mgDmg2;
    platform::Ref<platform::Image> badgeImg, grayScaleBtn1;
    platform::Ref<platform::Text> badgeName, badgeReqNumText, badgeOwnNumText, grayScaleBtn2;

    // Badges a knight of star `starNum` needs for its next star.
    static int badgesFor(int starNum);

    void initStarUpPanel();
    void chooseKnightToTrainBtnTapped();
    void chooseKnightToTrain(int heroHashcode);
    void setupBadgeByCurrStarNum(int starNum);
    void setupPropChange();
    void readHeroData(int heroHashcode, bool isOrigin);
    void startTrainBtnTapped();
    void createBadgeMaterialDropHint();
    void closeBtnTapped();
    bool busy() const { return busy_; }

private:
    platform::Sequence IEStarUp();
    void setBlocked(bool on);
    void greyStart(bool grey);
    bool busy_ = false;
};
