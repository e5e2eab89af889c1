#pragma once
// A growth tab that changes one chosen knight and ends in the result panel: star-up,
// awakening and promotion. It holds the knight, its stat blocks before and after, the
// power either side, and the busy state that keeps taps out until the result is shown.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform
class KVGrowthKnightView;
class KVPromoteResult;
class ZNHero;

class KVGrowthTab : public platform::Component {
public:
    platform::Ref<KVGrowthKnightView> view;
    int traiKnightHashcode = 0;
    int itemLevel = 0;
    platform::Ref<ZNHero> originTrainHero, afterTrainHero;
    Number originPower, afterTrainPower;
    platform::Ref<KVPromoteResult> promoteResult;
    platform::Ref<platform::Object> hintText, knightStarUpPanel, blockImg, awakeAnim, fire1, fire2;
    platform::Ref<platform::Text> hp1, hp2, mp1, mp2, atk1, atk2, mgDmg1, mgDmg2;
    platform::Ref<platform::Image> grayScaleBtn1;

    virtual void chooseKnightToTrain(int heroHashcode) = 0;
    bool busy() const { return busy_; }

protected:
    void setBlocked(bool on);
    // No knight chosen: the empty view, the change panel hidden, taps taken again.
    void clearChoice();
    // Opens the picker for this tab's purpose; false when the scene has none.
    bool pickKnight(ZNConstants::KnightSelectType purpose);
    // The change's animation, then the result panel (filled by `fillResult`), then the
    // tab again with the changed knight.
    platform::Sequence IEShowResult();
    virtual void fillResult(KVPromoteResult& result) = 0;

private:
    bool busy_ = false;
};
