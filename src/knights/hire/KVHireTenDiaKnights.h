#pragma once
// The medal hire: five-star knights with star upgrades by the owner's best knight, one
// for 18 medals or ten for 160, and a free one after seven days of energy inputs in a
// row. A draw blocks the panel from its tap to its grant, and medals and room are
// checked again when the price is taken.
#include "knights/hire/HirePrices.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Object;
class Text;
}  // namespace platform
class KVHeroInfo;
class KVHireTenPanel;
class YWPlayerInfoController;

class KVHireTenDiaKnights : public platform::Component {
public:
    static constexpr int kOnePrice = HirePrices::medalOne;
    static constexpr int kTenPrice = HirePrices::medalTen;
    static constexpr int kStreakDays = 7;
    static constexpr int kSeenFlag = 10;  // the hire's entry in the town's "seen" marks
    static constexpr int kNeededStar = 6;

    std::vector<int> hireTenIds;
    platform::Ref<platform::Object> diaHeroHirePanel, getKnightAnim, rareHeroInfoPanel;
    platform::Ref<KVHeroInfo> rareHeroInfo;
    platform::Ref<KVHireTenPanel> hireTenPanel;
    platform::Ref<platform::Text> medalNumText, hire1Text, hire10Text, progressText;
    platform::Ref<platform::Image> progressImage, grayScale1, grayScale2;
    platform::Ref<platform::Object> getRewardBtn;
    platform::Ref<platform::Button> inputEnergyBtn1, inputEnergyBtn2;
    platform::Ref<YWPlayerInfoController> playerInfoController;

    void Awake() override;
    void OnDisable() override;

    void DiaHireBtnTapped();
    void getRareKnightBtnTapped();
    void getTenKnightBtnTapped();
    void inputBtnTapped();
    void inputAdsBtnTapped();
    // One day's energy input; refused (false) at a full streak or a second input today.
    bool inputEnergy();
    void getFreeKnightBtnTapped();
    void closeBtnTapped();
    void infoBtnTapped();
    void refreshMedalNum();
    void refeshProgress();
    bool isDrawing() const { return drawing_; }

    // Star upgrades of a single medal knight and of a ten's knights for best star `m`.
    static int singleStarUps(int m) { return m - 9 > 1 ? m - 9 : 1; }
    static int tenStarUps(int m) { return m - 7 > 1 ? m - 7 : 1; }
    // The medal draw on the card; false (logged) when no career can be drawn.
    bool getRandomRareKnight(bool sameStarNum);
    bool getTenAllDiaKnight();

private:
    enum class Draw { One, Ten, Free };
    bool allowed(Draw kind, bool atCharge);
    void start(Draw kind);
    platform::Sequence IEDraw(Draw kind);
    bool drawing_ = false;
};
