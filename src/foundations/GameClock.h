#pragma once
// The game's one clock: the device's local date and time, read from the engine's wall
// clock, with no offset of its own. Daily limits compare "yyyyMMdd" texts; cool-downs
// subtract a stored "yyyyMMddHHmmss" from now.
#include "foundations/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

class GameClock {
public:
    static DateTime now();     // local
    static DateTime utcNow();

    // Seconds (fractional) from a stored "yyyyMMddHHmmss" to `now`; negative when the
    // clock was set back. A text that does not read in that form is logged and counts
    // as the empty value, long ago, so a cool-down or offer behind it is over.
    static double secondsSince(std::string_view moment, const DateTime& now);
    static double secondsSince(std::string_view moment) { return secondsSince(moment, now()); }

    // The common new-day rule: the stored day text differs from today's.
    static bool isNewDay(std::string_view storedDay, const DateTime& now) { return storedDay != now.dayText(); }

    // The play-time total after adding `val`: an addition that would pass the 32-bit
    // limit is skipped and a negative total becomes 0. Computed in 64 bits, so a
    // negative total from an old save cannot overflow the test.
    static int addPlayTime(int total, int val);

    // Whole seconds since the stored dispatch time, from 0 to `maxSeconds`. The time is
    // kept as "yyyyMMddHHmmss" whatever the device's language; an empty or unreadable
    // text counts as long ago and so gives `maxSeconds`.
    static int offlineSeconds(std::string_view stored, const DateTime& now, int maxSeconds);
    static std::string dispatchTimeText(const DateTime& t) { return t.momentText(); }
};
