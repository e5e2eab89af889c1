#pragma once
// One advert-count tier of the advert-only edition's store: watch the tier's number of
// adverts, then take its gems, once a day.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>

namespace platform {
class Button;
class Image;
class Object;
class Text;
}  // namespace platform

class KVSingleAds : public platform::Component {
public:
    int index = 0;
    int adsTimes = 0, sumTimes = 5, gemNum = 15;
    platform::Ref<platform::Text> adsTimesText, stateText;
    platform::Ref<platform::Object> foreImg, adsImg;
    platform::Ref<platform::Button> watchAdsBtn;
    platform::Ref<platform::Image> btnImg;
    std::array<std::string, 2> sprites;  // 0 normal, 1 reward ready

    void initAdsState();
    void setupGemNumAndAdsSum();
    void setupProgress();
    void btnTapped();
    void getGem(int count);
    // Every tier of the row this one sits in shows its count again.
    void refreshTiers();
};
