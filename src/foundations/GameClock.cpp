/*
 * Reads the engine's wall clock as local or UTC dates and measures the time between a stored
 * moment text and a `now` the caller passes in, so the arithmetic itself asks no clock.
 */
#include "foundations/GameClock.h"

#include "platform/engine/engine.h"

#include <climits>
#include <cmath>

DateTime GameClock::now() { return DateTime::fromLocal(platform::Engine::current().clock().now()); }
DateTime GameClock::utcNow() { return DateTime::fromUtc(platform::Engine::current().clock().now()); }

double GameClock::secondsSince(std::string_view moment, const DateTime& now) {
    auto stored = DateTime::parseMoment(moment);
    if (!stored) {
        platform::logWarning("date \"", moment, "\" is not in the form yyyyMMddHHmmss; counting it as long ago");
        stored = DateTime();
    }
    return (now - *stored).totalSeconds();
}

int GameClock::addPlayTime(int total, int val) {
    int64_t t = total;
    // The room left is worked out in 64 bits. With total INT_MAX - 3, a val of 3 is added, while 4
    // is dropped whole rather than cut to fit.
    if (int64_t(INT_MAX) - t >= val) t += val;
    if (t < 0) t = 0;
    return int(t);
}

int GameClock::offlineSeconds(std::string_view stored, const DateTime& now, int maxSeconds) {
    auto last = DateTime::parseMoment(stored);
    if (!last) {
        if (!stored.empty())
            platform::logWarning("dispatch time \"", stored, "\" is not in the form yyyyMMddHHmmss; counting it as long ago");
        return maxSeconds;
    }
    double seconds = (now - *last).totalSeconds();
    // Capped while still a double: a gap of many years can exceed what the int cast below can
    // hold.
    if (seconds > maxSeconds) return maxSeconds;
    // A clock set back behind the stored time has earned nothing, and owes nothing.
    if (seconds < 0) return 0;
    return int(std::trunc(seconds));
}
