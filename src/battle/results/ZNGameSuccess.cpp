/*
 * Fills the result panel once a run has ended, then drives its hints and countdown from Update.
 * The two init methods are the entry points: the general one pays hut materials, shows coins and
 * drops and may arm an automatic replay, while the dungeon one hides those parts and stops the
 * ticking. goldNum, set while the panel is filled, is the base of the later advert bonus. The
 * replay itself is a delayed call named "replay", and CDTime only feeds the text beside it, so the
 * two have to be started and cancelled together.
 */
#include "battle/results/ZNGameSuccess.h"

#include "battle/results/BattleHooks.h"
#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/tutorial/HXTypeText.h"
#include "shell/pages/KVPageController.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace {
using GameType = ZNConstants::GameType;
constexpr const char* kCoinMark = "<color=#FFFFFF>\u2460</color>";
GDESettingData& settings() { return *ZNDataManager::Instance().settingData; }
}  // namespace

// Added up, so no digit of a large amount is lost.
Number ZNGameSuccess::bonusOf(const Number& gold) {
    Number out = Number::Zero;
    for (int i = 0; i < kBonusFactor; ++i) out = out + gold;
    return out;
}

// The index serves both titles and hutBgSps, so their order must match the switch. Other game
// types return early and leave picture and title untouched.
void ZNGameSuccess::refreshHutBgAndTitle() {
    static constexpr const char* titles[4] = {"SMALL_HOUSE", "MOUNTAIN_BACK", "Dungeon", "Circus"};
    int index = -1;
    switch (ZNGameManager::Instance().gameType) {
    case GameType::Hut: index = 0; break;
    case GameType::Mountain: index = 1; break;
    case GameType::TmaerDungeon: index = 2; break;
    case GameType::Circus: index = 3; break;
    default: return;
    }
    if (hutBg) {
        hutBg->sprite = hutBgSps[size_t(index)];
        hutBg->gameObject().setActive(true);
    }
    if (hutTitleText) hutTitleText->text = ZNGameManager::T(titles[index]);
}

// One hut material for every full ten levels passed.
void ZNGameSuccess::hutBonus() {
    ZNGameManager& gm = ZNGameManager::Instance();
    if (gm.gameType != GameType::Hut) return;
    // Growing the list keeps the drops already counted and makes room for the index below: ids
    // 10068 to 10072 land on 67 to 71.
    gm.dropMaterials.resize(size_t(ZNConstants::materialTypeNum), 0);
    // currentLevel is the level not yet passed, hence the minus one: at level 35, 34 levels are
    // passed and 34 / 10 gives 3 materials.
    for (int i = 0; i < (gm.currentLevel - 1) / 10; ++i) {
        const int id = kHutMaterials[engine().random().Range(0, 5)];
        ZNDataManager::Instance().addMaterial(id, 1);
        gm.dropMaterials[size_t(id - 10001)] += 1;
    }
}

// Only displays the gold and remembers it in goldNum; no coins are credited here. A gain of 200
// shows "+1000" as the bonus, the same sum getDoubleCoin pays later.
void ZNGameSuccess::showCoinsAndDrops(const Number& goldGot) {
    if (doubleCoinBtn) doubleCoinBtn->setActive(true);
    goldNum = goldGot;
    // The coin picture stands beside each amount, so the texts carry the numbers alone.
    if (goldText) goldText->text = goldNum.ToString();
    if (fiveGoldText) fiveGoldText->text = "+" + bonusOf(goldNum).ToString();
    ZNGameManager::Instance().goldRate = 1;
}

void ZNGameSuccess::showDropList() {
    bool listed = false;
    if (pageController) {
        pageController->type = ZNConstants::BagItemsType::Material;
        listed = pageController->showDropMaterials();
        if (ZNGameManager::Instance().gameType == GameType::Mountain) pageController->showDropProps();
    }
    // The mark for an empty list also shows when there is no page controller, because listed then
    // stays false.
    if (bonusBGTrans) bonusBGTrans->setActive(!listed);
    if (scrollRect) {
        scrollRect->setVerticalNormalizedPosition(1);
        // The delayed call holds its own reference and tests it, since the list may be gone a
        // second later.
        platform::Ref<platform::ScrollRect> list = scrollRect;
        invoke([list] { if (list) list->setVerticalNormalizedPosition(1); }, 1);
    }
}

// The order matters: hutBonus runs before showDropList so that its materials are counted by then,
// and checkIfShowRate runs before rateStatePending is asked further down.
void ZNGameSuccess::initGameSuccessPanel(const Number& goldGot) {
    ZNGameManager& gm = ZNGameManager::Instance();
    ZNDataManager& dm = ZNDataManager::Instance();
    BattleHooks& hooks = BattleHooks::of(engine());
    refreshHutBgAndTitle();
    hutBonus();
    engine().time().setTimeScale(1);
    settings().set_battleTimes(settings().battleTimes() + 1);
    hooks.checkIfShowRate();
    showCoinsAndDrops(goldGot);
    // True for one result only, as the flag is saved straight away. That result brings up the
    // explaining popout and locks the retry button.
    const bool firstResult = settings().first_time_fail_game() == 0;
    if (firstResult) {
        settings().set_first_time_fail_game(1);
        YWPopoutController::CreateFirstFailPopoutAlert("", ZNGameManager::T("FirstTimeFailText"), 901, true,
                                                      YWPopoutController::AlertType::ConfrimMessage, {},
                                                      "Windows/PopoutConfirmFail");
    }
    if (doubleCoinBtn) doubleCoinBtn->setActive(!firstResult);
    if (retryBtn) retryBtn->interactable = !firstResult;
    if (currPassLvText) currPassLvText->text = std::to_string(gm.currentLevel - 1);
    // Compares with the best level noted at the start of the run by resetRunForReplay, not with
    // the stored best, which may already include this run.
    if (newBest) newBest->setActive(gm.lastMaxPassLevel < gm.currentLevel - 1);
    // The best level shown is held to the chapter limit and to the levels of the reached
    // dimension: a stored 350 in dimension 2 is cut to 2 * 100 + 100 = 300. The 64-bit values keep
    // the product from overflowing.
    const int64_t best = std::min<int64_t>({int64_t(dm.GetMaxPassLevel()), int64_t(ZNConstants::chapterMaxNum),
                                            int64_t(dm.GetDimension()) * 100 + 100});
    if (maxPassLvText) maxPassLvText->text = ZNGameManager::T("Max_Pass_Level") + std::to_string(best);
    if (autoHangImg) autoHangImg->sprite = autoHangSps[settings().isAutoHang() ? 1 : 0];
    if (autoCloseText) autoCloseText->gameObject().setActive(false);
    // Clears what an earlier showing left behind, so that without an automatic replay no countdown
    // runs.
    CDTime = 0;
    countDownTime = 0;
    if (gm.gameType == GameType::Normal && settings().isAutoHang() && !hooks.rateStatePending()) {
        // The name lets cancleInvokeReplay and the replay and home buttons drop the call before it
        // fires.
        invoke("replay", [this] { replayBtnTapped(); }, float(kAutoReplaySeconds));
        CDTime = kAutoReplaySeconds;
        // Holds back the first tick by a second; at 0, Update would turn the 5 into a 4 on its
        // first frame.
        countDownTime = 1;
        if (autoCloseText) {
            autoCloseText->gameObject().setActive(true);
            // The fixed "00:0" leaves room for one digit, so kAutoReplaySeconds has to stay below
            // 10.
            autoCloseText->text = ZNGameManager::T("AutoReplayCDTime") + " 00:0" + std::to_string(CDTime);
        }
    }
    showDropList();
    showFailHintText();
    failCountDown = 1;
    hintsRunning_ = true;
    if (YWSoundManager* sound = YWSoundManager::Instance()) sound->PlayButtonSound(7);
    checkLastDoubleCoinTime();
}

// The dungeon result shows levels only: coins, drops, advert bonus and retry are hidden, and the
// home button moves to x 0 at its old height now that it stands alone.
void ZNGameSuccess::initTamerDungeonGameSuccessPanel() {
    ZNGameManager& gm = ZNGameManager::Instance();
    ZNDataManager& dm = ZNDataManager::Instance();
    refreshHutBgAndTitle();
    engine().time().setTimeScale(1);
    settings().set_battleTimes(settings().battleTimes() + 1);
    BattleHooks::of(engine()).checkIfShowRate();
    if (doubleCoinBtn) doubleCoinBtn->setActive(false);
    if (goldText && goldText->gameObject().parent()) goldText->gameObject().parent()->setActive(false);
    if (pageController && pageController->gameObject().parent())
        pageController->gameObject().parent()->setActive(false);
    if (retryBtn) retryBtn->gameObject().setActive(false);
    if (homeBtn) platform::setLocalPosition(*homeBtn, {0, platform::localPositionOf(*homeBtn).y});
    if (currPassLvText) currPassLvText->text = std::to_string(gm.currentLevel - 1);
    if (newBest) newBest->setActive(dm.GetMaxPassLevel() < gm.currentLevel - 1);
    if (bonusBGTrans) bonusBGTrans->setActive(false);
    if (maxPassLvText) maxPassLvText->text = ZNGameManager::T("Max_Pass_Level") + std::to_string(dm.GetMaxPassLevel());
    // Update returns at once while this is false, so neither hints nor countdown run on this
    // panel.
    hintsRunning_ = false;
    CDTime = 0;
}

void ZNGameSuccess::showFailHintText() {
    if (!failHintText) return;
    failHintText->richText = true;
    // The upper bound of Range is exclusive, so the + 1 brings in the sixth text. The same hint
    // may come up twice in a row.
    HXTypeText::type(*failHintText,
                     ZNGameManager::T("FAIL_HINT_TEXT_" + std::to_string(engine().random().Range(1, kHints + 1))),
                     kHintTypeSeconds);
}

// Splits the frames into ticks of about one second, on unscaled time so that the battle speed has
// no effect. A hint changes when failCountDown is a multiple of 3: starting from 1, that is the
// third tick, then every third one after it.
void ZNGameSuccess::Update() {
    if (!hintsRunning_) return;
    if (countDownTime > 0) {
        countDownTime -= engine().time().unscaledDeltaTime();
        return;
    }
    countDownTime = 1;
    if (failCountDown % 3 == 0) showFailHintText();
    failCountDown += 1;
    countDownReplay();
}

// Only the text counts down here; the delayed "replay" call does the replay. At 0 it stops, which
// is also how a cancelled countdown falls silent.
void ZNGameSuccess::countDownReplay() {
    if (CDTime <= 0) return;
    CDTime -= 1;
    if (autoCloseText) autoCloseText->text = ZNGameManager::T("AutoReplayCDTime") + " 00:0" + std::to_string(CDTime);
}

// One saved day covers two counters, the coin adverts and DoubleAbilityTimes, so both must be
// cleared together; clearing one alone would leave the other at its old count once the day is
// stamped.
bool ZNGameSuccess::doubleCoinsLeftToday(int dailyLimit) {
    GDESettingData& s = settings();
    const std::string today = ZNDataManager::getMyCurrTime().dayText();
    if (s.lastDoubleCoinTime() != today) {
        s.set_DoubleAbilityTimes(0);
        s.set_doubleCoinTimes(0);
        s.set_lastDoubleCoinTime(today);
    }
    return s.doubleCoinTimes() < dailyLimit;
}

void ZNGameSuccess::checkLastDoubleCoinTime() {
    // Must come before the text below, which reads the counter this call may have reset. With 3
    // used, the text ends in "7/10".
    const bool left = doubleCoinsLeftToday(kDailyDoubleCoins);
    if (!left) {
        if (doubleCoinBtn) doubleCoinBtn->setActive(false);
        return;
    }
    if (doubleCoinBtn) doubleCoinBtn->setActive(true);
    const bool torven = ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN;
    if (doubleCoinTimesText)
        doubleCoinTimesText->text = ZNGameManager::T(torven ? "doubleCoinTimesLeft_2" : "doubleCoinTimesLeft") + " " +
                                    std::to_string(kDailyDoubleCoins - settings().doubleCoinTimes()) + "/" +
                                    std::to_string(kDailyDoubleCoins);
}

void ZNGameSuccess::doubleCoinBtnTapped() {
    // Without this the automatic replay could load the scene while the advert is playing.
    cancleInvokeReplay();
    KVAdsController& ads = KVAdsController::Instance();
    platform::Ref<ZNGameSuccess> self = this;
    // The panel of this run takes the reward, once, while it is shown.
    ads.setRewardOwner(
        ZNConstants::AdsRewardType::DOUBLECOIN, *this,
        [self] {
            // If the panel is gone when the reward arrives, nothing is paid and the day's counter
            // stays as it is. The counter rises with the reward and not with the tap, so an advert
            // without a reward costs no turn.
            if (!self) return;
            self->doubleCoin();
            settings().set_doubleCoinTimes(settings().doubleCoinTimes() + 1);
        },
        [self] { return self && self->gameObject().activeInHierarchy(); });
    ads.watchAdsForDoublebattleCoin();
}

// Hides the button before paying, as the panel offers its bonus once.
void ZNGameSuccess::doubleCoin() {
    if (doubleCoinBtn) doubleCoinBtn->setActive(false);
    getDoubleCoin();
}

// Pays the bonus alone, on top of the run's own gold: a goldNum of 200 adds 1000. Popout and
// credit share one value, so they cannot differ.
void ZNGameSuccess::getDoubleCoin() {
    const Number bonus = bonusOf(goldNum);
    YWPopoutController::CreateCoinRewardsPopoutAlert("", std::string(kCoinMark) + bonus.ToString(), 901, true,
                                                     YWPopoutController::AlertType::ConfrimMessage, {},
                                                     "Windows/PopoutCoinRewardConfirmCon");
    ZNDataManager::Instance().AddCoin(bonus);
}

void ZNGameSuccess::playDoubleCoinAnim() {
    if (gameObject().activeInHierarchy()) startCoroutine(IEWiggle());
}

// Six turns of 0.1 s and a rest of 1.2 s make a cycle of 1.8 s, and the last angle is 0 so that
// the picture rests upright. The reference is tested again after each wait because the picture may
// vanish meanwhile, which ends the loop.
platform::Sequence ZNGameSuccess::IEWiggle() {
    while (doubleCoinTrans) {
        for (float angle : {-3.f, 3.f, 0.f, -3.f, 3.f, 0.f}) {
            if (!doubleCoinTrans) co_return;
            platform::tween::rotateZ(*doubleCoinTrans, angle, 0.1f).ease(platform::Ease::OutSine);
            co_await platform::waitSeconds(0.1f);
        }
        co_await platform::waitSeconds(1.2f);
    }
}

// Saves the choice for the next result panel, which reads it while being filled; a countdown
// already running is not touched.
void ZNGameSuccess::autoHangBtnTapped() {
    settings().set_isAutoHang(!settings().isAutoHang());
    if (autoHangImg) autoHangImg->sprite = autoHangSps[settings().isAutoHang() ? 1 : 0];
}

// Stops all three parts of the automatic replay: the text, the delayed call and the seconds that
// feed the text.
void ZNGameSuccess::cancleInvokeReplay() {
    if (autoCloseText) autoCloseText->gameObject().setActive(false);
    cancelInvoke("replay");
    CDTime = 0;
}

// Has to run before the scene is loaded for a new run; the lost-run panel uses it too. assign sets
// every drop count to 0, where resize would keep the old ones.
void ZNGameSuccess::resetRunForReplay() {
    ZNGameManager& gm = ZNGameManager::Instance();
    ZNDataManager& dm = ZNDataManager::Instance();
    gm.isGameFinished = false;
    gm.gameStartGoldNum = dm.GetCoin();
    gm.dropMaterials.assign(size_t(ZNConstants::materialTypeNum), 0);
    // Noted before the new run can raise the best level, as the mark for a new best compares with
    // it.
    gm.lastMaxPassLevel = dm.GetMaxPassLevel();
    gm.currentLevel = gm.startLevel;
}

void ZNGameSuccess::replayBtnTapped() {
    // A tap may come before the timer, and the pending call would then start a second replay.
    cancelInvoke("replay");
    const GameType type = ZNGameManager::Instance().gameType;
    if (type == GameType::Hut || type == GameType::Mountain) {
        const bool hut = type == GameType::Hut;
        const int entries = hut ? settings().EnterTimeHUT() : settings().EnterTimeMOUNTAIN();
        // Hut and mountain runs are limited by entries: with 2 used another may start, with 3 only
        // the message appears. Both ways return before the chapter reset below.
        if (entries < 3)
            BattleHooks::of(engine()).enterHouseGame(hut ? "HUT" : "MOUNTAIN");
        else
            YWPopoutController::CreatePopoutMessage(ZNGameManager::T("ChallengeFinish"), 901);
        return;
    }
    resetRunForReplay();
    YWLoadingSceneController::loadingScenePreAnimationName() = "";
    YWLoadingSceneController::LoadScene("GameScene");
}

void ZNGameSuccess::loadHome() {
    YWLoadingSceneController::loadingScenePreAnimationName() = "";
    YWLoadingSceneController::LoadScene("HomeScene");
    ZNGameManager::Instance().isShowInteAds = true;
}

void ZNGameSuccess::homeBtnTapped() {
    // Otherwise the pending replay could still fire after the player has chosen to go home.
    cancelInvoke("replay");
    loadHome();
}
