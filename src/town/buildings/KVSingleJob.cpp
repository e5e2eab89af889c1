/*
 * Runs one coin job on top of the record kept by ZNDataManager. initJob is the centre: it reloads
 * the record, derives the amounts for the level, settles finished periods and redraws the cell.
 * Taps and the countdown change the record or run out the timer and then come back to initJob, so
 * the fields are a working copy and the record decides. The last part plays the coin flight after
 * a collection.
 */
#include "town/buildings/KVSingleJob.h"

#include "foundations/GameClock.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/buildings/KVJobsPanel.h"
#include "town/scene/ZNHomeScene.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kCoinIcon = "<color=#FFFFFF>①</color>";
constexpr int kSingleJobOrder = 901;
constexpr int kSingleJobTamerFromLevel = 501;

// One row per job type in the field order of JobSpec. The first job costs 20 to unlock and earns 3
// coins every 10 seconds per level into a store of 2 * 50 = 100 per level.
const KVSingleJob::JobSpec kSpecs[KVSingleJob::kJobs] = {
    {"CleanForest", 20, 10, 3, 50},
    {"CollectWood", 100, 20, 15, 250},
    {"MiningStones", 250, 50, 60, 1000},
    {"MiningMetals", 2000, 500, 1200, 20000},
    {"RunHost", 10000, 2500, 12000, 500000},
    {"CityBussiness", 100000, 5000, 120000, 1500000},
};

std::string singleJobTerm(std::string_view term) { return ZNGameManager::T(term); }
void message(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, kSingleJobOrder); }
} // namespace

// A type outside the table gets the nearest row instead of reading past the end: -1 gives the
// first, 9 the last.
const KVSingleJob::JobSpec& KVSingleJob::spec(int type) { return kSpecs[std::clamp(type, 0, kJobs - 1)]; }

std::string KVSingleJob::countdownText(int s) { return ZNHomeScene::countdownText(s < 0 ? 0 : s); }

void KVSingleJob::initJobData() {
    const JobSpec& j = spec(jobsType);
    if (auto* t = titleText.get()) t->text = singleJobTerm(j.title);
    unlockPrice = j.unlockPrice;
    goldNumAddDuration = j.period;
    auto& dm = ZNDataManager::Instance();
    // The coin ratio scales the earnings but not the capacity, so a higher ratio fills the store
    // sooner without enlarging it.
    goldNumAddPerLevel = Number(j.perLevel * dm.getDoubleCoinRatio());
    goldMaxNumPerLevel = Number(j.capacityHalf) + Number(j.capacityHalf);
    // The level has to be loaded before the three derived values below, which all read it.
    jobUnlockLv = dm.getJobsUnlockLv(jobsType);
    goldCurrNum = dm.getJobsCurrGoldNum(jobsType);
    goldNumAddPerTime = getGoldNumAddPerTimeByLevel();
    goldMaxNum = getGoldMaxNumAddPerTimeByLevel();
    // The price is unlockPrice * (level + 1): for the first job 20 to unlock, 40 from level 1 to
    // 2, 60 from 2 to 3.
    upgradePrice = getUpgradePriceByLevel();
}

Number KVSingleJob::getGoldNumAddPerTimeByLevel() const {
    // A locked job shows the level 1 amount as a preview, not 0.
    return jobUnlockLv <= 0 ? goldNumAddPerLevel : goldNumAddPerLevel * float(jobUnlockLv);
}

Number KVSingleJob::getGoldMaxNumAddPerTimeByLevel() const {
    return jobUnlockLv <= 0 ? goldMaxNumPerLevel : goldMaxNumPerLevel * float(jobUnlockLv);
}

void KVSingleJob::initJob() {
    initJobData();
    // A locked job returns before settle, so its period start is neither read nor written and
    // nothing accrues.
    if (jobUnlockLv <= 0) {
        if (auto* t = perTimeText.get()) t->text = std::string(kCoinIcon) + goldNumAddPerTime.ToString();
        if (auto* t = capacityText.get()) t->text = singleJobTerm("Capacity") + ":0/" + goldMaxNum.ToString();
        if (auto* t = priceText.get()) t->text = Number(upgradePrice).ToString();
        if (auto* t = lvText.get()) t->text = singleJobTerm("NOT_BUILD_YET");
        if (auto* t = remainTimeText.get()) t->text = countdownText(goldNumAddDuration);
        if (auto* o = unlockHint.get()) o->setActive(true);
        for (auto& l : lockImgs)
            if (auto* o = l.get()) o->setActive(true);
        if (auto* o = upgradeSign.get()) o->setActive(false);
        if (auto* d = redDot.get()) d->hideRedDot();
        refreshProgressBar(0);
        remainT = float(goldNumAddDuration);
        return;
    }
    if (auto* o = unlockHint.get()) o->setActive(false);
    for (auto& l : lockImgs)
        if (auto* o = l.get()) o->setActive(false);
    if (auto* o = upgradeSign.get()) o->setActive(true);
    // Must come before showTexts, which prints the stored amount and the remaining time that
    // settle works out.
    settle();
    showTexts();
    if (auto* d = redDot.get()) d->CheckRedDot();
}

// Only whole periods move the start, and only forward: with the clock behind the start
// nothing is paid and the start stays, so that time is not paid twice when the clock
// comes back. A start that does not read is taken as now and pays nothing.
void KVSingleJob::settle() {
    auto& dm = ZNDataManager::Instance();
    const DateTime now = GameClock::now();
    const std::string stored = dm.getJobsStartTime(jobsType);
    const auto start = DateTime::parseMoment(stored);
    const int D = goldNumAddDuration;
    if (!start) {
        platform::logWarning("jobs: job ", jobsType + 1, " has no readable period start \"", stored,
                             "\"; its period starts now");
        dm.setJobsStartTime(jobsType, now.momentText());
        remainT = float(D);
        return;
    }
    // Milliseconds are cut to whole seconds, so a started second does not count yet.
    const int64_t e = (now - *start).totalMilliseconds() / 1000;
    const int64_t n = e / D;
    if (n > 0) {
        // With a period of 10 and 37 seconds elapsed, n is 3: the start moves 30 seconds, three
        // payments are added, and the remaining 7 seconds leave remainT at 3.
        dm.setJobsStartTime(jobsType, start->addSeconds(double(n) * D).momentText());
        // Past the capacity nothing more is kept, so the count need not go further.
        const int64_t fill = std::min<int64_t>(n, 1 + int64_t(std::ceil(goldMaxNum.ConvertNumberToDouble() /
                                                                         std::max(1.0, goldNumAddPerTime.ConvertNumberToDouble()))));
        // For the first job at level 1 and a ratio of 1, fill stops at 1 + ceil(100 / 3) = 35.
        // That gives 105 coins even from an empty store, which the minimum cuts to 100. The
        // divisor is held at 1 or more, so a zero amount cannot divide by zero.
        goldCurrNum = std::min(goldCurrNum + goldNumAddPerTime * float(fill), goldMaxNum);
        dm.setJobsCurrGoldNum(jobsType, goldCurrNum);
    }
    const int64_t rest = e % D;
    // A clock behind the start makes the remainder negative; it counts as 0, so the cell shows a
    // full period and remainT never exceeds it.
    remainT = float(D - (rest < 0 ? 0 : rest));
}

void KVSingleJob::showTexts() {
    refreshRemainText();
    if (auto* t = perTimeText.get()) t->text = std::string(kCoinIcon) + goldNumAddPerTime.ToString();
    if (auto* t = capacityText.get())
        t->text = singleJobTerm("Capacity") + ":" + goldCurrNum.ToString() + "/" + goldMaxNum.ToString();
    const bool top = jobUnlockLv >= maxLevel;
    if (auto* t = priceText.get()) t->text = top ? singleJobTerm("MAX") : Number(upgradePrice).ToString();
    // initJob has just switched the sign on for every unlocked job, so the top level has to switch
    // it off again.
    if (top)
        if (auto* o = upgradeSign.get()) o->setActive(false);
    if (auto* t = lvText.get()) t->text = singleJobTerm("LV.") + std::to_string(jobUnlockLv);
}

void KVSingleJob::refreshRemainText() {
    if (auto* t = remainTimeText.get()) t->text = countdownText(int(remainT));
    // The bar shows the elapsed share: 4 seconds left of 10 gives 0.6.
    refreshProgressBar(1.0f - remainT / float(goldNumAddDuration));
}

void KVSingleJob::Update() {
    if (jobUnlockLv <= 0) return;
    // This countdown only drives the display. Coins are paid by settle from the clock, so when it
    // reaches zero initJob measures the time again and sets remainT afresh.
    remainT -= engine().time().deltaTime();
    refreshRemainText();
    if (remainT <= 0) initJob();
}

void KVSingleJob::refreshProgressBar(float scale) {
    // A locked job keeps an empty bar whatever scale is passed.
    if (auto* bar = progressBarFg.get()) bar->transform.localScale = {jobUnlockLv > 0 ? scale : 0.0f, 1};
}

void KVSingleJob::upgradeBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    // Both refusals return before SubCoin, so a refused tap changes nothing.
    if (jobUnlockLv >= maxLevel) return message(singleJobTerm("MAXLevel"));
    if (dm.GetCoin() < Number(upgradePrice)) return message(singleJobTerm("CoinsNotEnough"));
    dm.SubCoin(upgradePrice);
    if (jobUnlockLv == 0) {
        message(singleJobTerm("UnlockSuccess"));
        // The first period begins at the unlock. The start has to be in the record before initJob
        // below, whose settle counts from it.
        dm.setJobsStartTime(jobsType, GameClock::now().momentText());
    } else {
        message(singleJobTerm("UpgradeSuccess"));
        showUpgradeAnim();
    }
    // Raises the level in the record only; jobUnlockLv keeps the old value until initJob reloads
    // it.
    addJobsLv();
    initJob();
}

void KVSingleJob::collectBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (goldCurrNum == Number::Zero) return message(singleJobTerm("CoinsNotReady"));
    // Quest progress needs a full store, so it is tested before the store is emptied below.
    if (goldCurrNum >= goldMaxNum && dm.GetMaxPassLevel() >= kSingleJobTamerFromLevel && dm.playerData->TamerUnlock() <= 1)
        dm.AddTamerQuestProgress(0, 1);
    message(singleJobTerm("YouGetRewards") + " " + kCoinIcon + goldCurrNum.ToString());
    dm.AddCoin(goldCurrNum);
    dm.setJobsCurrGoldNum(jobsType, Number::Zero);
    // Reloads the emptied store into goldCurrNum, so a second tap at once gets the "CoinsNotReady"
    // message instead of another payment.
    initJob();
    showFreeCoinAnim();
}

void KVSingleJob::showUpgradeAnim() {
    if (auto* img = upgradeImage.get()) UIEffectManager::Instance().showUpgradeEffect(*img);
}

void KVSingleJob::addJobsLv() { ZNDataManager::Instance().addJobsUnlockLv(jobsType); }

void KVSingleJob::showFreeCoinAnim() {
    if (auto* sound = ZNGameManager::Instance().audioManager.get()) sound->PlayButtonSound(11);
    startCoroutine(IEshowFreeCoinAnim());
}

void KVSingleJob::hideFreeCoin() {
    if (auto* o = freeCoin.get()) o->setActive(false);
}

platform::Sequence KVSingleJob::IEshowFreeCoinAnim() {
    // Coins start 0.05 seconds apart. The loop holds its place in coinImgs across the waits, so
    // the list must not be resized while it runs.
    for (auto& coin : coinImgs) {
        startCoroutine(IEShowCoinAnim(coin));
        co_await platform::waitSeconds(0.05f);
    }
}

platform::Sequence KVSingleJob::IEShowCoinAnim(platform::Ref<platform::Image> coin) {
    auto* c = coin.get();
    auto* from = freeCoin.get();
    if (!c || !from) co_return;
    c->gameObject().setActive(true);
    // Alpha, scale and position are reset first, since the last flight left the image transparent,
    // enlarged and at the target.
    c->color.a = 0;
    platform::tween::alpha(*c, 1, 0.2f);
    c->gameObject().transform.localScale = {1, 1};
    // Local positions are passed on unconverted here and for the target, so the coin, freeCoin and
    // goldTarget need a common local space.
    c->gameObject().transform.localPosition = from->transform.localPosition;
    co_await platform::waitSeconds(0.2f);
    KVJobsPanel* panel = jobsPanel.get();
    platform::Object* target = panel ? panel->goldTarget.get() : nullptr;
    // The raw pointer c is used after a wait only once the reference confirms the image still
    // exists.
    if (!coin.get()) co_return;
    // Without a panel or target the coin stays where it is and fades out there.
    if (target) platform::tween::localMove(c->gameObject(), target->transform.localPosition, 0.5f);
    co_await platform::waitSeconds(0.5f);
    if (!coin.get()) co_return;
    platform::tween::alpha(*c, 0, 0.2f);
    platform::tween::scale(c->gameObject(), 1.3f, 0.2f);
}
