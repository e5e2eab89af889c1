#pragma once
// The result panel of a run, won or lost, in the chapters and the side modes: the level
// passed and the best level, the coins gained with the fivefold bonus an advert pays
// (ten a day), the run's drops, a hint that changes every 3 s, the automatic replay, and
// the replay and home buttons. Its clock is unscaled time.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <array>
#include <string>

namespace platform {
class Button;
class Image;
class Object;
class ScrollRect;
class Text;
}  // namespace platform
class KVPageController;

class ZNGameSuccess : public platform::Component {
public:
    static constexpr int kAutoReplaySeconds = 5;
    static constexpr int kHints = 6;
    static constexpr float kHintTypeSeconds = 0.1f; // the whole hint types in over this time
    static constexpr int kDailyDoubleCoins = 10;
    static constexpr int kBonusFactor = 5;
    static constexpr int kHutMaterials[5] = {10068, 10069, 10070, 10071, 10072};

    platform::Ref<platform::Text> goldText, fiveGoldText, currPassLvText, maxPassLvText, autoCloseText, failHintText,
        doubleCoinTimesText, hutTitleText;
    Number goldNum = Number::Zero;
    platform::Ref<platform::Object> doubleCoinBtn, newBest, bonusBGTrans, doubleCoinTrans, homeBtn;
    platform::Ref<platform::Button> retryBtn;
    platform::Ref<platform::Image> autoHangImg, hutBg;
    std::array<std::string, 2> autoHangSps{};
    std::array<std::string, 4> hutBgSps{};
    platform::Ref<KVPageController> pageController;
    platform::Ref<platform::ScrollRect> scrollRect;

    void Update() override;

    void initGameSuccessPanel(const Number& goldGot);
    void initTamerDungeonGameSuccessPanel();
    void doubleCoinBtnTapped();  // asks the advert; its reward calls doubleCoin
    void doubleCoin();
    void getDoubleCoin();
    void playDoubleCoinAnim();
    void autoHangBtnTapped();
    void cancleInvokeReplay();
    void replayBtnTapped();
    void homeBtnTapped();
    void showFailHintText();

    // The run starts again from its first level with this moment's coins and no drops.
    static void resetRunForReplay();
    static void loadHome();
    static Number bonusOf(const Number& gold);  // the fivefold advert bonus
    int secondsLeft() const { return CDTime; }

protected:
    // The gold texts, the bonus button and the drop list, as every result panel shows them.
    void showCoinsAndDrops(const Number& goldGot);
    // Today's adverts: resets the counters on a new day; false once the day's are used.
    static bool doubleCoinsLeftToday(int dailyLimit);
    void refreshHutBgAndTitle();
    void checkLastDoubleCoinTime();

    int CDTime = 0;
    float countDownTime = 0;
    int failCountDown = 1;
    bool hintsRunning_ = false;

    // The run's drops in the list, the empty-list mark, and the list scrolled to the top.
    void showDropList();

private:
    void hutBonus();
    void countDownReplay();
    platform::Sequence IEWiggle();
};
