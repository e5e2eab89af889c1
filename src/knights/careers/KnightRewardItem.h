#pragma once
// One row of the pass-level rewards: a knight of a set star and career, claimed once
// when the kingdom has reached the row's level, granted through the knight card.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "platform/ui/color.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Object;
class Text;
}  // namespace platform
class KVHeroInfo;

class KnightRewardItem : public platform::Component {
public:
    struct Data {
        int star = 1;
        ZNConstants::CareerType career = ZNConstants::CareerType::Soldier;
        int needLv = 1;  // the kingdom level shown as needed
    };
    // The rows of the pass-level panel, by row index (the index of each claim flag).
    static const std::vector<Data>& rows();
    // The claim text's colour of each star 1 to 5.
    static constexpr std::array<const char*, 5> StareColor{"#ffffff", "#68c488", "#4fb3dd", "#de4ead", "#e8cf47"};

    int _star = 1;
    ZNConstants::CareerType _career = ZNConstants::CareerType::Soldier;
    int _needLv = 1;
    int _id = 0;
    platform::Color _color;  // the claim text's colour while claimable
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> knightRewardInfo, knightRewardNeed, knightRewardProgress, claimBtnText;
    platform::Ref<platform::Button> claimBtn;
    platform::Ref<platform::Object> getKnightAnim, rareHeroInfoPanel;
    platform::Ref<KVHeroInfo> rareHeroInfo;
    platform::Ref<platform::Object> passLvPanel;  // the owning panel
    std::vector<std::string> heroSprites;  // by star 1..5
    std::vector<std::string> btnSprites;   // 0 active, 1 inactive

    void InitItem(const Data& data, int id, platform::Object* passLvPanel);
    void Refresh();
    void ClaimBtnTapped();
    bool claimed() const;

    // Experience of a reward knight by its star; 0 off the stars 1..5.
    static Number rewardExp(int star);

private:
    platform::Sequence IEClaim();
    bool claiming_ = false;
};
