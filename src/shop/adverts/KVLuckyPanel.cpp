/*
 * Spins a six-sector wheel and pays its prize, for gems or after a rewarded advert. Enabling the
 * panel works out the prizes, opens a new period when the old one is a day old, and then shows the
 * spins left. Both ways to spin set isProcesssing and start the same coroutine, which draws the
 * sector and then steers speed, finalAngle and endFlag; Update turns and stops the wheel by them.
 * The coroutine counts the spin, pays and resets this shared state on a fixed timetable, without
 * waiting for Update to report the stop.
 */
#include "shop/adverts/KVLuckyPanel.h"

#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "foundations/GameClock.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <cmath>

namespace {
using Ads = ZNConstants::AdsRewardType;
using Alert = YWPopoutController::PopoutWindowAlertType;
using Action = YWPopoutController::PopoutWindowAlertActionType;
constexpr int kOrder = 901;
constexpr int64_t kTicksPerMs = 10000;
constexpr int64_t kEpochTicks = 621355968000000000;  // 1970-01-01 in ticks since 0001-01-01
constexpr uint64_t kLocalMark = 1ull << 63;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr int64_t kDayMs = 86400000;

std::string T(std::string_view term) { return ZNGameManager::T(term); }
void luckyPanelMessage(const char* term) { YWPopoutController::CreatePopoutMessage(T(term), kOrder); }
int64_t msSinceEpoch(const DateTime& t) { return (t - DateTime()).totalMilliseconds(); }
// Must match the layout made in fillSectors, where even sectors hold gems and odd ones coins.
bool paysGems(int sector) { return sector % 2 == 0; }
}  // namespace

// Works in whole milliseconds, so finer ticks are lost. The epoch itself gives 621355968000000000
// ticks, and with the top bit set the signed text is -8602016068854775808.
std::string KVLuckyPanel::periodText(const DateTime& utc) {
    const uint64_t ticks = uint64_t(msSinceEpoch(utc) * kTicksPerMs + kEpochTicks);
    return std::to_string(int64_t(ticks | kLocalMark));
}

std::optional<DateTime> KVLuckyPanel::periodStart(const std::string& text) {
    int64_t value = 0;
    try {
        size_t used = 0;
        // stoll throws on text that is no number or does not fit, but stops quietly at a later
        // stray character; the length test refuses such a tail, as in "12x", where used is 2 of 3.
        value = std::stoll(text, &used);
        if (used != text.size()) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The mask drops the two highest bits, so -8602016068854775808 comes back as
    // 621355968000000000 ticks and, less the epoch, as 0 ms.
    const int64_t ticks = int64_t(uint64_t(value) & kTicksMask);
    return DateTime().addMilliseconds((ticks - kEpochTicks) / kTicksPerMs);
}

void KVLuckyPanel::Awake() {
    platform::Ref<KVLuckyPanel> self(this);
    // No advert spin while a spin runs: the advert would be spent on nothing.
    KVAdsController::Instance().setRewardOwner(
        Ads::LuckyWheel, *this,
        [self] {
            if (auto* p = self.get()) p->getReward();
        },
        [self] {
            auto* p = self.get();
            return p && !p->isProcesssing;
        });
}

void KVLuckyPanel::OnDestroy() {
    if (auto* ads = KVAdsController::InstanceIfExists()) ads->clearRewardHandler(Ads::LuckyWheel);
}

void KVLuckyPanel::OnEnable() {
    fillSectors();
    // Goes before CheckMax, because a new period sets the spin count to 0 and the text must show
    // that count.
    checkPeriod();
    CheckMax();
}

void KVLuckyPanel::fillSectors() {
    const Number d = ZNDataManager::Instance().DynamicCoin();
    // With d at 2000 the prizes are 100 gems, 100 coins, 30 gems, 300 coins, 10 gems and 200
    // coins; the loop puts sectors 1, 3 and 5 on the three coin labels.
    Nums = {Number(100), d / 20.0f, Number(30), d / 20.0f * 3.0f, Number(10), d / 10.0f};
    for (int i = 0; i < 3; ++i)
        if (auto* t = coinList[size_t(i)].get()) t->text = Nums[size_t(2 * i + 1)].ToString();
}

void KVLuckyPanel::checkPeriod() {
    auto& player = *ZNDataManager::Instance().playerData;
    const DateTime now = GameClock::utcNow();
    const auto start = player.lastLuckyTime().empty() ? std::nullopt : periodStart(player.lastLuckyTime());
    if (!start) {
        if (!player.lastLuckyTime().empty())
            platform::logWarning("lucky wheel: the period start \"", player.lastLuckyTime(), "\" does not read; a new period");
        player.set_lastLuckyTime(periodText(now));
        return;
    }
    // The period is 24 hours from the stored start, not a calendar day, and the new one begins
    // now, not where the old one ended. With a start at 10:00 and the panel enabled at 15:00 the
    // next day, the new period runs from 15:00.
    if (msSinceEpoch(now) - msSinceEpoch(*start) < kDayMs) return;
    player.set_luckyTimes(0);
    player.set_lastLuckyTime(periodText(now));
}

void KVLuckyPanel::CheckMax() {
    const int used = ZNDataManager::Instance().playerData->luckyTimes();
    // Grey is only the look here; getRewardByGem tests the limit itself. With MaxTimes at 10 and 3
    // spins used, the text ends in 7/10.
    const bool spent = used >= ZNConstants::MaxTimes;
    for (auto* img : {GemBtn.get(), AdsBtn.get()})
        if (img) img->greyscale = spent;
    if (auto* t = MaxTimesText.get())
        t->text = T("doubleCoinTimesLeft_2") + std::to_string(ZNConstants::MaxTimes - used) + "/" +
                  std::to_string(ZNConstants::MaxTimes);
}

void KVLuckyPanel::luckBtnTapped() {
    if (auto* p = luckPanel.get()) {
        p->setActive(true);
        p->transform.localScale = {1, 1};
        UIEffectManager::Instance().showAnimFadeIn(*p);
    }
}

void KVLuckyPanel::closeBtnTapped() {
    if (auto* p = luckPanel.get()) UIEffectManager::Instance().hideAnimFadeOut(*p);
}

void KVLuckyPanel::getRewardByGem() {
    auto& dm = ZNDataManager::Instance();
    if (dm.playerData->luckyTimes() >= ZNConstants::MaxTimes) return luckyPanelMessage("SummonDone");
    if (isProcesssing) return;
    if (dm.GetGem() < kSpinGems) {
        luckyPanelMessage("DiamondNotEnough");
        ZNGameManager::Instance().goToStore(playerInfoController.get(), true, false);
        return;
    }
    // Set before the charge and the coroutine, so a second tap during the spin returns above and
    // is not charged.
    isProcesssing = true;
    dm.ChangeGem(-kSpinGems);
    startCoroutine(IEGetReward());
}

void KVLuckyPanel::getReward() {
    if (isProcesssing) return;
    isProcesssing = true;
    startCoroutine(IEGetReward());
}

// The six chances add up to 1. The result indexes Angels and Nums without a check, so it has to be
// 0 to 5.
int KVLuckyPanel::getRandomPrice() {
    return ZNDataManager::getLuckyWheelProb(.008f, .55f, .012f, .3f, .05f, .08f);
}

platform::Sequence KVLuckyPanel::IEGetReward() {
    // The previous spin leaves endFlag true; without this reset Update could stop the wheel during
    // the fast stages.
    endFlag = false;
    if (auto* b = blockImg.get()) b->setActive(true);
    if (auto* g = canvasGroup.get()) platform::tween::alpha(*g, 0, 0.2f);
    const int sector = getRandomPrice();
    finalAngle = Angels[size_t(sector)];
    speed = -200;
    co_await platform::waitSeconds(0.25f);
    speed = -400;
    co_await platform::waitSeconds(0.4f);
    speed = -200;
    co_await platform::waitSeconds(0.25f);
    speed = -100;
    co_await platform::waitSeconds(0.25f);
    speed = -80;
    // From this slowest stage on, Update may stop the wheel. Speed -80 is 240 degrees a second, so
    // the 1.5 seconds are enough for a full turn and the wheel reaches the drawn sector wherever
    // it stands. The rest of the wait leaves the highlight on view.
    endFlag = true;
    co_await platform::waitSeconds(1.5f);
    auto& player = *ZNDataManager::Instance().playerData;
    player.set_luckyTimes(player.luckyTimes() + 1);
    CheckMax();
    if (paysGems(sector)) {
        getGem(Nums[size_t(sector)]);
        type = ZNConstants::SignUpType::Gem;
    } else {
        getCoin(Nums[size_t(sector)]);
        type = ZNConstants::SignUpType::Gold;
    }
    if (auto* b = blockImg.get()) b->setActive(false);
    if (auto* g = canvasGroup.get()) platform::tween::alpha(*g, 1, 0.2f);
    if (auto* s = selectedAnim.get()) s->setActive(false);
    if (auto* w = wheelPanel.get()) w->transform.rotationZ = 0;
    speed = 0;
    // Freed last, after the wheel, speed and highlight are reset, so a new spin does not start on
    // this one's state.
    isProcesssing = false;
}

void KVLuckyPanel::Update() {
    if (speed > -1 && speed < 1) return;
    platform::Object* wheel = wheelPanel.get();
    if (!wheel) return;
    // fmod keeps the sign and the wheel turns towards negative angles, so -30 becomes 330 and can
    // be compared with the sector angles.
    float angle = std::fmod(wheel->transform.rotationZ, 360.0f);
    if (angle < 0) angle += 360;
    // A step can jump over the exact angle, so a few degrees either side count as arrival and the
    // wheel is then set on the angle itself. For sector 3 the window is 175 to 185; at 60 frames a
    // second speed -80 moves 4 degrees a frame and lands inside it.
    if (endFlag && angle >= float(finalAngle - 5) && angle <= float(finalAngle + 5)) {
        speed = 0;
        wheel->transform.rotationZ = float(finalAngle);
        if (auto* s = selectedAnim.get()) s->setActive(true);
        return;
    }
    wheel->transform.rotationZ = angle + speed * 3 * engine().time().deltaTime();
}

void KVLuckyPanel::getGem(const Number& n) {
    YWPopoutController::CreateGemRewardsPopoutAlert(T("YouGetRewards"), "<color=#FFFFFF>②</color>" + n.ToString(),
                                                    kOrder, true, Alert::ConfrimMessage, {},
                                                    "Windows/PopoutGemRewardConfirmCon");
    // Paid as soon as the alert has been created, without waiting for the player to confirm it.
    ZNDataManager::Instance().ChangeGem(n.ConvertNumberToInt());
}

// Coins too are added at once; the alert's action only ends the game's pause.
void KVLuckyPanel::getCoin(const Number& n) {
    YWPopoutController::CreateCoinRewardsPopoutAlert(
        T("YouGetRewards"), "<color=#FFFFFF>①</color>" + n.ToString(), kOrder, true, Alert::ConfrimMessage,
        [](YWPopoutController&, Action) { ZNGameManager::Instance().isGamePaused = false; },
        "Windows/PopoutCoinRewardConfirmCon");
    ZNDataManager::Instance().AddCoin(n);
}
