#pragma once
// The replacement panel: a knight of star 5 or more becomes a new five-star knight of a
// random (98 gems) or chosen (298 gems) career, keeping its experience, star upgrades,
// wakes and potion gains. Gems, the old knight and the new one change together at the
// tap (or at the confirmation); the animation and the card that follow only show it.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "skills/temple/KVSingleCareer.h"

#include <vector>

namespace platform {
class Button;
class Engine;
class Image;
class Object;
class Text;
}  // namespace platform
class KVGrowthKnightView;
class KVHeroInfo;

class KVReplaceKnight : public platform::Component, public KVSingleCareer::ReplaceTarget {
public:
    using CareerType = ZNConstants::CareerType;
    static constexpr int kRandomPrice = 98, kCareerPrice = 298;
    static constexpr const char* kPickName = "randomCareer";

    platform::Ref<KVGrowthKnightView> view;
    int traiKnightHashcode = 0;
    int trainKnightStarNum = 0, itemLevel = 0, trainKnightLevel = 0;
    Number itemExp;
    int starUpNum = 0;
    bool isRandomKnight = true;
    CareerType careerType = CareerType::NONE;
    std::vector<platform::Ref<platform::Button>> btns;
    platform::Ref<platform::Text> hintText, priceText;
    platform::Ref<platform::Object> careerSelectPanel, rareHeroInfoPanel, getKnightAnim;
    std::vector<platform::Ref<KVSingleCareer>> careerItems;
    platform::Ref<KVHeroInfo> rareHeroInfo;

    // The careers a random replacement draws from: 0..8, then the quest careers unlocked.
    static std::vector<int> careerPool();
    static bool careerUnlocked(int career);
    // A base-star-5 id of the career for r in [80,000, 99,999].
    static int replaceIdOf(int career, int r);

    // The castle town's button: the gate, then the panel in random mode.
    static bool open(platform::Engine& engine);
    void OnEnable() override;
    void initKnightPanel();
    void chooseKnightToReplaceBtnTapped();
    void chooseKnightToReplace(int heroHashcode);
    void ReplaceRandomBtnTapped();
    void ReplaceCareerBtnTapped();
    void selectCareer(CareerType career) override;
    void selectCareer(int type);
    void startReplaceBtnTapped();
    void closeBtnTapped();
    int price() const { return isRandomKnight ? kRandomPrice : kCareerPrice; }

private:
    void replace();
    platform::Sequence IENewKnight();
};
