#pragma once
// One row of the chapter fund on the sign-in panel: once the fund is bought, a fixed
// number of gems when the best level reaches the row's level, claimed once.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class KVSingleFond : public platform::Component {
  public:
    struct Row {
        int level, gems;
    };
    static constexpr int kRows = 11;
    static constexpr Row kTable[kRows] = {{0, 980},   {100, 500}, {200, 500}, {300, 500}, {400, 500}, {500, 800},
                                          {600, 800}, {700, 800}, {800, 800}, {900, 900}, {1000, 1000}};

    int fondIndex = 0;
    int reqLvNum = 0;
    int rewardGemNum = 0;
    bool isRewardCanGet = false;
    platform::Ref<platform::Text> gemText, titleText, getText;
    platform::Ref<platform::Button> rewardBtn;
    platform::Ref<platform::Image> btnImg;
    std::vector<std::string> btnBgSps;

    void initFond();
    void getRewardBtnTapped();
    void getGem(int num);
};
