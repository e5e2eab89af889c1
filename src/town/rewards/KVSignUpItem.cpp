/*
 * One cell class serves two sign-in tables: the seven-day one moves on by the number of claims,
 * the daily one by the days since the first sign-in. Each has its own pair of methods, one that
 * fills the cell and one that claims, while the payout is shared. Progress lives in the setting
 * data, and the cell only caches its reward and two flags. Fill the cell before a claim, because
 * the claim relies on those cached values, and again after it.
 */
#include "town/rewards/KVSignUpItem.h"

#include "foundations/DateTime.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVRewardReveal.h"
#include "town/rewards/KVSignUpPanel.h"

#include <cmath>

using ST = ZNConstants::SignUpType;
const KVSignUpItem::Reward KVSignUpItem::kSevenDay[7] = {{ST::Gold, 100},    {ST::Gem, 10}, {ST::Gold, 5000},
                                                         {ST::Gem, 10},      {ST::Gem, 10}, {ST::Gold, 100000},
                                                         {ST::Knight, 1}};
const KVSignUpItem::Reward KVSignUpItem::kDaily[7] = {{ST::Gold, 100},   {ST::Gold, 2000},  {ST::Gem, 10},
                                                      {ST::Gold, 20000}, {ST::Gold, 50000}, {ST::Gem, 10},
                                                      {ST::Gem, 20}};

namespace {
GDESettingData& signUpItemSettings() { return *ZNDataManager::Instance().settingData; }
std::string today() { return ZNDataManager::getMyCurrTime().dayText(); }
} // namespace

// Besides answering, this writes the empty-day marker when nothing is stored. Days are compared as
// text, so the day format has to sort in date order.
bool KVSignUpItem::sevenDayClaimedToday() {
    auto& s = signUpItemSettings();
    if (s.lastSignUpTime().empty()) s.set_lastSignUpTime(std::string(DateTime::emptyDay));
    const std::string now = today();
    if (s.lastSignUpTime() == now) return true;
    // A last claim ahead of the clock counts as claimed, so turning the clock back opens no
    // further reward. The parse keeps text that is not a day out of this comparison.
    if (DateTime::parseDay(s.lastSignUpTime()) && s.lastSignUpTime() > now) {
        platform::logWarning("sign-in: the last claim day ", s.lastSignUpTime(), " is ahead of the clock (", now,
                             "); nothing claimable");
        return true;
    }
    return false;
}

int KVSignUpItem::dailyWindowDay() {
    auto first = DateTime::parseDay(signUpItemSettings().firstDaySignUpTime());
    // With no first day the result is far above any index of the week, so no cell becomes the
    // current one.
    if (!first) return 1 << 20;
    return int(std::floor((ZNDataManager::getMyCurrTime() - *first).totalDays()));
}

void KVSignUpItem::setReward(const Reward& r) {
    type = r.type;
    rewardNum = r.num;
}

void KVSignUpItem::showFace(bool today) {
    if (auto* bg = bgImg.get(); bg && bgSprites.size() > 1) bg->sprite = bgSprites[today ? 1 : 0];
    const bool knight = type == SignUpType::Knight;
    if (auto* t = rewardNumText.get())
        t->text = knight ? ZNGameManager::T("SIGNUP_RANDOM_5_STAR_KNIGHT") : "X" + std::to_string(rewardNum);
    // Sprites are ordered gold, gem, knight here, not by the numeric value of the type as in
    // KVPassLvItem.
    const size_t face = knight ? 2 : type == SignUpType::Gem ? 1 : 0;
    if (auto* c = contentImg.get(); c && face < contentSprites.size()) c->sprite = contentSprites[face];
    if (auto* d = dayText.get()) d->text = rewardgrants::fill(ZNGameManager::T("SIGN_UP_DAY"), {dayIndex + 1});
}

void KVSignUpItem::initSignUp7Item() {
    if (dayIndex < 7) setReward(kSevenDay[dayIndex]);
    const bool claimedToday = sevenDayClaimedToday();
    // k is the index of the current cell. After three claims with the last one today, k is 3 - 1 =
    // 2: cell 2 is current and received. The next day k is 3, so cell 3 is current and open.
    const int k = signUpItemSettings().allSignUpTimes() - (claimedToday ? 1 : 0);
    isCurrGetRewardDay = dayIndex == k;
    isRewardReceived = isCurrGetRewardDay ? claimedToday : dayIndex < k;
    showFace(isCurrGetRewardDay);
    if (auto* r = receivedImg.get()) r->setActive(isRewardReceived);
}

void KVSignUpItem::initSignUpItem() {
    if (dayIndex < 7) setReward(kDaily[dayIndex]);
    const auto& s = signUpItemSettings();
    const int d = dailyWindowDay();
    isCurrGetRewardDay = dayIndex < 7 && dayIndex == d;
    showFace(isCurrGetRewardDay && s.SignUpDone() != 1);
    // Claims fill the cells from the left: with two claims cells 0 and 1 are received, while
    // SignUpDone marks them all.
    isRewardReceived = dayIndex < s.signUpTimes() || s.SignUpDone() == 1;
    if (auto* r = receivedImg.get()) r->setActive(isRewardReceived);
}

void KVSignUpItem::getSignUpDays7Reawrd() {
    if (isRewardReceived) return rewardgrants::message("DAILY_SIGNUP_DONE");
    auto& dm = ZNDataManager::Instance();
    // Stops before anything is stored, so the knight can still be claimed once there is room.
    if (type == SignUpType::Knight && !dm.checkIfCanHireKnight()) return rewardgrants::message("GuildFull");
    auto& s = signUpItemSettings();
    // Date and count must change together, because initSignUp7Item subtracts today's claim from
    // the count. Going from 2 to 3 with today's date keeps k at 2, so the claimed cell stays
    // current and turns received.
    s.set_lastSignUpTime(today());
    s.set_allSignUpTimes(s.allSignUpTimes() + 1);
    getSignUp7Reward();
    // Has to come last: for a knight, getKnight runs initSignUpItem, which loads the kDaily reward
    // into this cell, and this call puts the seven-day one back.
    initSignUp7Item();
}

void KVSignUpItem::getReawrd() {
    auto& s = signUpItemSettings();
    if (s.SignUpDone() == 1) return rewardgrants::message("SignDone");
    if (isRewardReceived) return rewardgrants::message("DAILY_SIGNUP_DONE");
    if (type == SignUpType::Knight && !ZNDataManager::Instance().checkIfCanHireKnight())
        return rewardgrants::message("GuildFull");
    // The claim is counted before it is paid, and the refill below reads the new count to mark the
    // cell.
    s.set_signUpTimes(s.signUpTimes() + 1);
    getSignUpReward();
    initSignUpItem();
}

void KVSignUpItem::getSignUp7Reward() {
    switch (type) {
    case SignUpType::Knight: getKnight(); break;
    case SignUpType::Gem: getGem(rewardNum); break;
    // Any type other than knight or gem is paid as coins, so a new kind of reward needs its own
    // case.
    default: getCoin(rewardNum); break;
    }
}

void KVSignUpItem::getSignUpReward() {
    getSignUp7Reward();
}

void KVSignUpItem::getCoin(int amount) { rewardgrants::getCoin(amount); }
void KVSignUpItem::getGem(int amount) { rewardgrants::getGem(amount); }

void KVSignUpItem::getKnight() {
    auto& dm = ZNDataManager::Instance();
    if (!dm.checkIfCanHireKnight()) return rewardgrants::message("GuildFull");
    auto& s = signUpItemSettings();
    s.set_signUpTimes(s.signUpTimes() + 1);
    initSignUpItem();
    // From here on getReawrd answers "SignDone", and initSignUpItem marks each cell it fills as
    // received.
    s.set_SignUpDone(1);
    KVSignUpPanel* panel = signUpPanel.get();
    if (!panel) return;
    const auto careers = rewardgrants::rewardCareers();
    // The upper bound is excluded, so the draw stays inside the list, which rewardCareers never
    // leaves empty.
    const int career = careers[size_t(engine().random().Range(0, int(careers.size())))];
    if (auto* reveal = panel->reveal.get())
        reveal->grantAndReveal(ZNDataManager::CreateHeroId(career, 5), 5, rewardgrants::signUpExp(5));
}
