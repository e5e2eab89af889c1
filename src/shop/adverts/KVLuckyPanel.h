#pragma once
// The lucky wheel: six sectors, ten spins per 24-hour period, each for 10 gems or a
// rewarded advert. The prize is drawn before the wheel turns; the wheel slows down in
// timed stages and stops exactly on the drawn sector, then pays gems or coins.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class CanvasGroup;
class Image;
class Object;
class Text;
}  // namespace platform
class DateTime;
class YWPlayerInfoController;

class KVLuckyPanel : public platform::Component {
public:
    static constexpr int kSpinGems = 10;

    platform::Ref<platform::Object> luckPanel, wheelPanel, blockImg, selectedAnim;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<YWPlayerInfoController> playerInfoController;
    platform::Ref<platform::Text> MaxTimesText;
    platform::Ref<platform::Image> GemBtn, AdsBtn;
    std::array<platform::Ref<platform::Text>, 3> coinList;
    ZNConstants::SignUpType type = ZNConstants::SignUpType::Gem;
    float speed = 0;  // the wheel's speed; degrees per second divided by 3
    bool endFlag = false;
    int finalAngle = 0;
    bool isProcesssing = false;
    std::array<int, 6> Angels{0, 60, 120, 180, 240, 300};
    std::array<Number, 6> Nums;

    void luckBtnTapped();
    void closeBtnTapped();
    void getRewardByGem();
    void getReward();  // the advert's spin, without a charge
    void CheckMax();
    int getRandomPrice();
    void getCoin(const Number& n);
    void getGem(const Number& n);
    platform::Sequence IEGetReward();

    // The stored period start: UTC ticks (100 ns since 0001-01-01) with the top bit set,
    // as signed decimal text; back to local time.
    static std::string periodText(const DateTime& utc);
    static std::optional<DateTime> periodStart(const std::string& text);  // in UTC

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

private:
    void fillSectors();
    void checkPeriod();
};
