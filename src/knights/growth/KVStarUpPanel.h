#pragma once
// The star-up tab: a knight of star 1 to 4 gains a star for badges of its star. The
// badges and the star change together at the tap, counted from the bag as it is then;
// the tab takes no taps until the result has been shown.
#include "knights/growth/KVGrowthTab.h"

#include <string>
#include <vector>

class KVKnightManagePanel;
class ZNSkillPanelController;

class KVStarUpPanel : public KVGrowthTab {
public:
    int badgeId = 0;
    int badgeReqNum = 0;
    int badgeOwnNum = 0;
    std::vector<std::string> skills;
    platform::Ref<KVKnightManagePanel> knightManagePanel;
    platform::Ref<ZNSkillPanelController> skillPanelController;
    platform::Ref<platform::Object> newSkill2, newSkill3;
    platform::Ref<platform::Image> badgeImg;
    platform::Ref<platform::Text> badgeName, badgeReqNumText, badgeOwnNumText, grayScaleBtn2;

    // Badges a knight of star `starNum` needs for its next star.
    static int badgesFor(int starNum);

    void initStarUpPanel();
    void chooseKnightToTrainBtnTapped();
    void chooseKnightToTrain(int heroHashcode) override;
    void setupBadgeByCurrStarNum(int starNum);
    void setupPropChange();
    void readHeroData(int heroHashcode, bool isOrigin);
    void startTrainBtnTapped();
    void createBadgeMaterialDropHint();
    void closeBtnTapped();
private:
    void fillResult(KVPromoteResult& result) override;
    void greyStart(bool grey);
};
