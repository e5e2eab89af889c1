// Badges that count days: the three novice packs, the seven-day sign-in with its child
// dots, and the online-time rewards. Their state lives in the settings record, so it
// survives restarts. A stored day later than today (the clock was set back) renews
// nothing and says so once in the log.
#include "foundations/DateTime.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVRedDots.h"

#include <cmath>

namespace {
GDESettingData& redDotsDaysSettings() { return *ZNDataManager::Instance().settingData; }
GDEPlayerData& redDotsDaysPlayer() { return *ZNDataManager::Instance().playerData; }
std::string today() { return ZNDataManager::getMyCurrTime().dayText(); }

template <class List> int redDotsDaysEntry(const List& list, size_t k) {
    return list && k < list->size() ? int((*list)[k]) : 0;
}

// Whole days from the date text to now; an unreadable text counts as long past.
int wholeDaysSince(const std::optional<DateTime>& from) {
    if (!from) return 1 << 20;
    return int(std::trunc((ZNDataManager::getMyCurrTime() - *from).totalDays()));
}

// Whether a day's renewal is due: the stored day is not today. A stored day later than
// today (the clock was set back) is not due, and the log says so once per check.
bool renewDue(const std::string& stored, const char* what) {
    const std::string now = today();
    if (stored == now) return false;
    if (!DateTime::parseDay(stored) || stored < now) return true;
    platform::logWarning("badges: the stored ", what, " day ", stored, " is ahead of the clock (", now,
                         "); nothing renewed");
    return false;
}

void redDotsDaysSetChild(const platform::Ref<KVBasicRedDotController>& child, bool show) {
    if (auto* c = child.get()) show ? c->showRedDot() : c->hideRedDot();
}

struct NovicePack {
    int (GDESettingData::*showed)() const;
    void (GDESettingData::*setShowed)(int);
    const std::string& (GDESettingData::*start)() const;
    void (GDESettingData::*setStart)(const std::string&);
    int (GDESettingData::*finish)() const;
    void (GDESettingData::*setFinish)(int);
};
} // namespace

void KVRedDotNoviceGift::CheckRedDot() {
    hideRedDot();
    GDESettingData& s = redDotsDaysSettings();
    const std::array<NovicePack, 3> packs{{
        {&GDESettingData::NoviceGift1Showed, &GDESettingData::set_NoviceGift1Showed,
         &GDESettingData::NoviceGift1StartTTime, &GDESettingData::set_NoviceGift1StartTTime,
         &GDESettingData::NoviceGift1Finish, &GDESettingData::set_NoviceGift1Finish},
        {&GDESettingData::NoviceGift2Showed, &GDESettingData::set_NoviceGift2Showed,
         &GDESettingData::NoviceGift2StartTTime, &GDESettingData::set_NoviceGift2StartTTime,
         &GDESettingData::NoviceGift2Finish, &GDESettingData::set_NoviceGift2Finish},
        {&GDESettingData::NoviceGift3Showed, &GDESettingData::set_NoviceGift3Showed,
         &GDESettingData::NoviceGift3StartTTime, &GDESettingData::set_NoviceGift3StartTTime,
         &GDESettingData::NoviceGift3Finish, &GDESettingData::set_NoviceGift3Finish},
    }};
    const int best = redDotsDaysPlayer().newBestLevel();
    for (size_t n = 0; n < packs.size(); ++n) {
        const NovicePack& p = packs[n];
        if ((s.*p.showed)() == 0) {
            if (best < kOfferLevels[n]) continue;
            (s.*p.setShowed)(1);
            (s.*p.setStart)(ZNDataManager::getMyCurrTime().momentText());
            showRedDot();
            return;
        }
        if ((s.*p.finish)() != 0) continue;
        if (wholeDaysSince(DateTime::parseMoment((s.*p.start)())) == 0) {
            showRedDot();
            return;
        }
        (s.*p.setFinish)(1);
    }
}

bool KVRedDotSignUp::signUpOpenToday() {
    if (redDotsDaysSettings().lastSignUpTime().empty()) redDotsDaysSettings().set_lastSignUpTime(std::string(DateTime::emptyDay));
    return renewDue(redDotsDaysSettings().lastSignUpTime(), "sign-in");
}

bool KVRedDotSignUp::freeGemsOpenToday() {
    if (redDotsDaysSettings().lastGetDailyGem5Time().empty()) redDotsDaysSettings().set_lastGetDailyGem5Time(std::string(DateTime::emptyDay));
    return renewDue(redDotsDaysSettings().lastGetDailyGem5Time(), "free-gem");
}

bool KVRedDotSignUp::fundRewardWaiting() {
    if (!redDotsDaysSettings().fondPurchaseState()) return false;
    for (size_t k = 0; k < kFundLevels.size(); ++k)
        if (redDotsDaysPlayer().newBestLevel() >= kFundLevels[k] && redDotsDaysEntry(redDotsDaysSettings().fondGotState, k) == 0) return true;
    return false;
}

bool KVRedDotSignUp::dailyWindowBehindClock(int claims, int days) {
    if (days < 0) return claims > 0;
    // More claims than days happen on their own only on the day of a seven-day knight,
    // which completes the daily track; any other excess means the clock went back.
    if (days + 1 >= claims) return false;
    return !(redDotsDaysSettings().SignUpDone() == 1 && redDotsDaysSettings().lastSignUpTime() == today());
}

bool KVRedDotSignUp::renewDayCounts() {
    GDESettingData& s = redDotsDaysSettings();
    const std::string now = today();
    const int a = s.signUpTimes();
    // Counted down to whole days, so a first day ahead of the clock gives a negative day.
    const auto first = DateTime::parseDay(s.firstDaySignUpTime());
    const int d = first ? int(std::floor((ZNDataManager::getMyCurrTime() - *first).totalDays())) : 1 << 20;
    auto restart = [&] {
        s.set_firstDaySignUpTime(now);
        s.set_signUpTimes(0);
    };
    if (s.allSignUpTimes() > 6 && renewDue(s.lastSignUpTime(), "sign-in")) s.set_allSignUpTimes(0);
    if (dailyWindowBehindClock(a, d)) {
        platform::logWarning("badges: the daily sign-in window (", s.firstDaySignUpTime(), ", ", a,
                             " claims) is ahead of the clock (", now, "); nothing renewed");
        return false;
    }
    // The seven-day knight completes the window on the day it comes, counting that day as
    // claimed: from the next day on, a new window starts as after a completed week.
    // Held on instead, the track would stay complete for good, since no claim is taken
    // while it is.
    if (s.SignUpDone() == 1 && a <= d) {
        restart();
        s.set_SignUpDone(0);
        return true;
    }
    if (d + 1 < a) {
        restart();
        s.set_SignUpDone(0);
    }
    if (a == d || a == 0) {
        if (a == 0) s.set_firstDaySignUpTime(now);
        if (d > 6) restart();
        return true;
    }
    if (a < d) {
        restart();
        return true;
    }
    return false;
}

void KVRedDotSignUp::CheckRedDot() {
    hideRedDot();
    if (renewDayCounts()) showRedDot();
    const bool open = signUpOpenToday(), gems = freeGemsOpenToday(), fund = fundRewardWaiting();
    redDotsDaysSetChild(childReddot1, open);
    redDotsDaysSetChild(childReddot2, open);
    redDotsDaysSetChild(childReddot3, fund);
    redDotsDaysSetChild(childReddot4, gems);
    if (open || gems || fund || KVRedodotOnline::onlineRewardWaiting()) showRedDot();
}

void KVRedodotOnline::dailyReset() {
    GDESettingData& s = redDotsDaysSettings();
    const std::string now = today();
    if (!renewDue(s.lastRefreshTimeOnline(), "online-time")) return;
    s.set_lastRefreshTimeOnline(now);
    s.set_onlineTimeToday(0);
    if (s.onlineGotState) {
        for (size_t k = 0; k < 10 && k < s.onlineGotState->size(); ++k) (*s.onlineGotState)[k] = 0;
        s.Set_onlineGotState();
    }
}

bool KVRedodotOnline::onlineRewardWaiting() {
    const GDESettingData& s = redDotsDaysSettings();
    for (size_t k = 0; k < kOnlineSeconds.size(); ++k)
        if (s.onlineTimeToday() >= kOnlineSeconds[k] && redDotsDaysEntry(s.onlineGotState, k) == 0) return true;
    return false;
}

void KVRedodotOnline::CheckRedDot() {
    hideRedDot();
    dailyReset();
    if (onlineRewardWaiting()) showRedDot();
}
