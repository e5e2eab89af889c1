/*
 * Decides from the stored day of the last take whether the weekly row is open, and draws it as
 * takeable or waiting. A tap checks the days again, records the take, adds the tickets and grants
 * a random knight through the reveal. The same draw, fixed to five stars, serves getKnightStar5.
 */
#include "town/rewards/KVRewardWeekly.h"

#include "foundations/DateTime.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVRewardReveal.h"

#include <cmath>

KVRewardWeekly::Hooks& KVRewardWeekly::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

namespace {
GDESettingData& rewardWeeklySettings() { return *ZNDataManager::Instance().settingData; }
// With nothing stored the last take counts as today, so zero days have passed and the row waits.
DateTime lastTakeDay() {
    const std::string& stored = rewardWeeklySettings().lastSubscribedWeeklyRewardTime();
    if (stored.empty()) return ZNDataManager::getMyCurrTime().date();
    return DateTime::parseDay(stored).value_or(DateTime());
}
} // namespace

int KVRewardWeekly::daysSinceLastTake() const {
    // Rounding down makes a stored day ahead of the clock negative: half a day ahead gives -1,
    // where a plain cast would give 0. A take six and a half days old gives 6 and still waits.
    return int(std::floor((ZNDataManager::getMyCurrTime() - lastTakeDay()).totalDays()));
}

std::string KVRewardWeekly::getNextRewardTime() { return lastTakeDay().addDays(kDays).shownDayText(); }

// A separate table from rewardgrants::signUpExp, with the upper bound excluded: five stars draws
// from 3051 to 5949.
Number KVRewardWeekly::getRandomExpByLevel(int star) {
    struct Band {
        int from, to;
    };
    static constexpr Band kBands[] = {{0, 100}, {71, 325}, {596, 675}, {676, 3050}, {3051, 5950}};
    if (star < 1 || star > 5) return Number::Zero;
    return Number(platform::Engine::current().random().Range(kBands[star - 1].from, kBands[star - 1].to));
}

void KVRewardWeekly::initWeeklyReward() {
    // The row is hidden for players who are not subscribed, before any day is worked out.
    if (rewardWeeklySettings().isSubscibe() != 1) return gameObject().setActive(false);
    gameObject().setActive(true);
    gameObject().transform.localScale = {1, 1};
    gameObject().transform.sizeDelta = {513, 190};
    // A stored day ahead of the clock counts as fewer than seven days: nothing to take.
    const bool waiting = daysSinceLastTake() < kDays;
    if (auto* bg = bgImg.get(); bg && bgSps.size() > 1) bg->sprite = bgSps[waiting ? 1 : 0];
    if (auto* b = GetRewardBtn.get()) b->interactable = !waiting;
    if (auto* t = nextRewardTime.get())
        t->text = waiting ? ZNGameManager::T("VIP_NEXT_REWARD_TIME") + getNextRewardTime() : "";
    if (auto* take = rewardBtn.get()) take->setActive(!waiting);
}

void KVRewardWeekly::getRewardBtnTapped() {
    // The days are counted again at the tap, since the row may have been drawn earlier; if it is
    // too soon, it is only redrawn.
    if (daysSinceLastTake() < kDays) return initWeeklyReward();
    getKnight();
}

void KVRewardWeekly::getKnight() {
    auto& dm = ZNDataManager::Instance();
    // Comes before the take is recorded, so a full guild does not use up the week.
    if (!dm.checkIfCanHireKnight()) return rewardgrants::message("GuildFull");
    dm.SaveSubscribedWeeklyRewardTime();
    dm.changeAdsTicketsNum(kTickets);
    hooks(engine()).refreshAdsTicketsNum();
    grantKnight(false);
    initWeeklyReward();
}

// Leaves the weekly date and the tickets alone.
void KVRewardWeekly::getKnightStar5() { grantKnight(true); }

void KVRewardWeekly::grantKnight(bool onlyStar5) {
    const auto careers = rewardgrants::rewardCareers();
    auto& random = engine().random();
    const int career = careers[size_t(random.Range(0, int(careers.size())))];
    // Draws 0 to 99: 13 gives five stars and 57 gives four, so one knight in five has five stars.
    const int star = starOf(random.Range(0, 100), onlyStar5);
    if (auto* r = reveal.get()) r->grantAndReveal(ZNDataManager::CreateHeroId(career, star), star, getRandomExpByLevel(star));
}
