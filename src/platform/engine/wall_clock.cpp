/*
 * Converts between system clock time points and civil date fields, in local time or UTC. Going
 * out, a time is split into whole seconds and milliseconds, and the C library breaks down the
 * seconds alone. Coming back, it turns the fields into seconds and the milliseconds are added
 * afterwards, since std::tm has no place for them.
 */
#include "platform/engine/wall_clock.h"

#include <ctime>

namespace platform {
namespace {
CivilTime fromTm(const std::tm& tm, int millis) {
    CivilTime c;
    c.year = tm.tm_year + 1900;
    c.month = tm.tm_mon + 1;
    c.day = tm.tm_mday;
    c.hour = tm.tm_hour;
    c.minute = tm.tm_min;
    c.second = tm.tm_sec;
    c.millisecond = millis;
    c.dayOfWeek = tm.tm_wday;
    c.dayOfYear = tm.tm_yday + 1;
    return c;
}
std::tm toTm(const CivilTime& c) {
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    // Negative lets mktime work out whether daylight saving applies; 0 would read a summer time as
    // standard time.
    tm.tm_isdst = -1;
    return tm;
}
void split(SystemTime t, std::time_t& secs, int& millis) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    // Rounds down, also before 1970, so millis stays within 0..999: -1 ms gives second -1 and 999
    // ms, where plain division would give 0 and -1.
    int64_t s = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    secs = std::time_t(s);
    millis = int(ms - s * 1000);
}
}  // namespace

int64_t WallClock::unixMillis() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now().time_since_epoch()).count();
}

CivilTime WallClock::toLocal(SystemTime t) {
    std::time_t secs;
    int millis;
    split(t, secs, millis);
    std::tm tm{};
    localtime_r(&secs, &tm);
    return fromTm(tm, millis);
}

CivilTime WallClock::toUtc(SystemTime t) {
    std::time_t secs;
    int millis;
    split(t, secs, millis);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    return fromTm(tm, millis);
}

SystemTime WallClock::fromLocal(const CivilTime& c) {
    std::tm tm = toTm(c);
    std::time_t secs = std::mktime(&tm);
    return std::chrono::system_clock::from_time_t(secs) + std::chrono::milliseconds(c.millisecond);
}

SystemTime WallClock::fromUtc(const CivilTime& c) {
    std::tm tm = toTm(c);
    std::time_t secs = timegm(&tm);
    return std::chrono::system_clock::from_time_t(secs) + std::chrono::milliseconds(c.millisecond);
}

TestWallClock::TestWallClock() {
    CivilTime c;
    c.year = 2026;
    c.month = 1;
    c.day = 1;
    c.hour = 12;
    now_ = fromLocal(c);
}

}  // namespace platform
