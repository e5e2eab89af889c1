/*
 * Checks date texts and their parsing, calendar arithmetic, the game's clock rules and the timer
 * texts against fixed expectations. Most cases sit in tables of inputs and expected results that a
 * loop runs through, so a new case is usually one more row. Tests that read the present time build
 * a ClockWorld and set its wall clock first; the others pass the moment in as an argument. Changes
 * of time zone go through ZoneScope, because they affect the whole process.
 */
#include "foundations/DateTime.h"
#include "foundations/GameClock.h"
#include "foundations/HXHelper.h"
#include "foundations/Utility.h"
#include "platform/engine/engine.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace {
// Unwraps the result of make without a check, so give it real dates only.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime::make(y, mo, d, h, mi, s).value(); }

// Counts the log lines written while it is in scope. The sink holds a pointer to this object, so
// the destructor must remove it before the counter goes away.
struct LogCapture {
    int lines = 0;
    int id;
    LogCapture() : id(platform::addLogSink([this](platform::LogLevel, std::string_view) { ++lines; })) {}
    ~LogCapture() { platform::removeLogSink(id); }
};

// A fresh engine whose wall clock shows the given local time.
struct ClockWorld {
    platform::Engine engine;
    ClockWorld() : engine(options()) {}
    // Static because the constructor needs the options to build the engine, before the object
    // itself is complete.
    static platform::EngineOptions options() {
        platform::EngineOptions o;
        o.seed = 1;
        return o;
    }
    void setLocal(int y, int mo, int d, int h, int mi, int s) {
        platform::CivilTime c;
        c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
        engine.testClock()->setLocal(c);
    }
};

// Switches the time zone for one scope; tzset makes the C library take up the changed variable.
// POSIX offsets count westwards, which is why a zone east of UTC is written with a minus sign.
class ZoneScope {
public:
    explicit ZoneScope(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    // Goes to UTC whatever the zone was before, so the tests that follow run in UTC.
    ~ZoneScope() {
        setenv("TZ", "UTC0", 1);
        tzset();
    }
};
}  // namespace

// halfHourText rounds down to the half hour: 12:29:59 gives minute 00 and 23:59:59 gives minute
// 30. The split literals in that column join into one text.
TEST(DateTexts, EveryForm) {
    struct Case {
        DateTime t;
        const char *day, *moment, *halfHour, *monthToSecond, *shown;
    } cases[] = {
        {at(2024, 3, 5, 7, 4, 9), "20240305", "20240305070409", "2024030507" "00", "0305070409", "2024-03-05"},
        {at(2023, 12, 31, 23, 59, 59), "20231231", "20231231235959", "2023123123" "30", "1231235959", "2023-12-31"},
        {at(2024, 2, 29, 0, 30, 0), "20240229", "20240229003000", "2024022900" "30", "0229003000", "2024-02-29"},
        {at(2024, 2, 29, 12, 29, 59), "20240229", "20240229122959", "2024022912" "00", "0229122959", "2024-02-29"},
        {DateTime(), "19700101", "19700101000000", "1970010100" "00", "0101000000", "1970-01-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t.dayText(), c.day);
        EXPECT_EQ(c.t.momentText(), c.moment);
        EXPECT_EQ(c.t.halfHourText(), c.halfHour);
        EXPECT_EQ(c.t.monthToSecondText(), c.monthToSecond);
        EXPECT_EQ(c.t.shownDayText(), c.shown);
        // A moment text must give back the same value to the second, while a day text gives back
        // only the date part.
        EXPECT_EQ(DateTime::parseMoment(c.moment), c.t) << c.moment;
        EXPECT_EQ(DateTime::parseDay(c.day), c.t.date()) << c.day;
    }
    // The two empty constants are valid texts for the default DateTime, 1 January 1970, and not
    // parse failures.
    EXPECT_EQ(DateTime::parseMoment(DateTime::emptyMoment), DateTime());
    EXPECT_EQ(DateTime::parseDay(DateTime::emptyDay), DateTime());
}

TEST(DateTexts, OnlyExactFormsAndRealDatesParse) {
    // In turn: empty, a digit short, a digit too many, 29 February in a common year, month 13, day
    // 0, hour 24, minute 60, a letter, a leading space, and two forms with separators.
    for (const char* bad : {"", "2024022912000", "202402291200000", "20230229120000", "20241301000000",
                            "20240100000000", "20240101240000", "20240101006000", "2024010100000a",
                            " 20240101000000", "2024-01-01 00:00", "01/02/2026 10:00:00"})
        EXPECT_FALSE(DateTime::parseMoment(bad).has_value()) << bad;
    for (const char* bad : {"", "2024011", "202401011", "20230229", "20240431", "2024013a"})
        EXPECT_FALSE(DateTime::parseDay(bad).has_value()) << bad;
    EXPECT_TRUE(DateTime::parseDay("20000229").has_value());   // divisible by 400
    EXPECT_FALSE(DateTime::parseDay("19000229").has_value());  // divisible by 100 only
}

// A day the target month lacks becomes that month's last, and the time of day stays: 31 January
// 2024 plus one month is 29 February. Negative counts cross years too: 10 January 2024 minus 13
// months is 10 December 2022.
TEST(DateArithmetic, CalendarMonthsKeepTheDayOrTakeTheMonthsLast) {
    struct Case {
        DateTime from;
        int months;
        DateTime to;
    } cases[] = {
        {at(2024, 1, 31, 10, 0, 0), 1, at(2024, 2, 29, 10, 0, 0)},
        {at(2023, 1, 31), 1, at(2023, 2, 28)},
        {at(2023, 12, 31, 23, 59, 59), 2, at(2024, 2, 29, 23, 59, 59)},
        {at(2024, 3, 31), -1, at(2024, 2, 29)},
        {at(2024, 5, 15), 2, at(2024, 7, 15)},
        {at(2024, 11, 30), 3, at(2025, 2, 28)},
        {at(2024, 1, 10), -13, at(2022, 12, 10)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.from.addMonths(c.months).momentText(), c.to.momentText());
    // 29 February is the first day added, so the seventh is 6 March.
    EXPECT_EQ(at(2024, 2, 28).addDays(7).dayText(), "20240306");
    EXPECT_EQ(at(2023, 12, 31, 23, 59, 59).addSeconds(1).momentText(), "20240101000000");
    EXPECT_EQ(at(2024, 3, 5).dayOfWeek(), 2);  // a Tuesday
    // Days count from Sunday as 0, and 1 January 1970 was a Thursday.
    EXPECT_EQ(DateTime().dayOfWeek(), 4);
}

// Differences are signed, left minus right, and follow the real calendar: 28 February to 1 March
// is two days in 2024 but one in 2023.
TEST(DateArithmetic, DifferencesAcrossMidnightMonthEndsAndLeapDays) {
    struct Case {
        DateTime a, b;
        double seconds;
    } cases[] = {
        {at(2024, 1, 1, 0, 30, 0), at(2023, 12, 31, 23, 30, 0), 3600},
        {at(2024, 3, 1), at(2024, 2, 28), 2 * 86400},
        {at(2023, 3, 1), at(2023, 2, 28), 86400},
        {at(2024, 5, 1), at(2024, 4, 30, 23, 59, 59), 1},
        {at(2024, 1, 1), at(2023, 1, 1), 365 * 86400.0},
        {at(2025, 1, 1), at(2024, 1, 1), 366 * 86400.0},
        {at(2024, 1, 1), at(2024, 1, 1, 1, 0, 0), -3600},
    };
    for (const auto& c : cases) EXPECT_EQ((c.a - c.b).totalSeconds(), c.seconds) << c.a.momentText();
    EXPECT_EQ((at(2024, 3, 1) - at(2024, 2, 28)).totalDays(), 2.0);
}

TEST(GameClock, NowIsLocalCivilTime) {
    ClockWorld w;
    w.setLocal(2026, 3, 5, 7, 4, 9);
    EXPECT_EQ(GameClock::now().momentText(), "20260305070409");
    {
        // Eight hours east of UTC: 20:00 UTC on New Year's Day is already the 2nd.
        ZoneScope zone("UTC-8");
        platform::CivilTime utc;
        utc.year = 2026, utc.month = 1, utc.day = 1, utc.hour = 20;
        w.engine.testClock()->set(platform::WallClock::fromUtc(utc));
        EXPECT_EQ(GameClock::now().momentText(), "20260102040000");
        EXPECT_EQ(GameClock::utcNow().momentText(), "20260101200000");
    }
}

// The calendar day decides, not 24 hours gone by: one second before midnight is still the stored
// day.
TEST(GameClock, NewDayAtMidnight) {
    EXPECT_FALSE(GameClock::isNewDay("20260101", at(2026, 1, 1, 23, 59, 59)));
    EXPECT_TRUE(GameClock::isNewDay("20260101", at(2026, 1, 2)));
    EXPECT_TRUE(GameClock::isNewDay("19700101", at(2026, 1, 1)));
}

TEST(GameClock, SecondsSinceAStoredMoment) {
    DateTime now = at(2026, 3, 1, 0, 0, 10);
    EXPECT_EQ(GameClock::secondsSince("20260228235950", now), 20.0);
    EXPECT_EQ(GameClock::secondsSince("20260301010010", now), -3600.0);  // clock set back
    // Capturing starts after the readable texts, so the one line counted comes from the garbled
    // one.
    LogCapture log;
    // An unreadable text counts as long ago, so the cool-down behind it is over.
    double garbled = GameClock::secondsSince("2026-02-28", now);
    EXPECT_EQ(garbled, (now - DateTime()).totalSeconds());
    EXPECT_EQ(log.lines, 1);
}

// A sum past INT_MAX leaves the total as it was: 2147483600 + 100 would be 2147483700, over the
// limit of 2147483647. A sum below zero becomes 0.
TEST(GameClock, PlayTimeNeverOverflows) {
    struct Case {
        int total, val, expected;
    } cases[] = {
        {10, 1, 11},
        {2147483600, 100, 2147483600},  // would pass the limit: skipped
        {2147483646, 1, INT_MAX},
        {-5, 1, 0},
        {INT_MIN, 1, 0},  // a corrupt negative total must not overflow the test
        {INT_MIN, INT_MIN, 0},
        {0, -5, 0},
        {100, -40, 60},
    };
    for (const auto& c : cases) EXPECT_EQ(GameClock::addPlayTime(c.total, c.val), c.expected) << c.total << "+" << c.val;
}

// The last argument is the cap, eight hours: three days away still gives 28800. Empty, unreadable
// and 1970 texts earn the full cap, while a stored moment in the future gives 0.
TEST(GameClock, OfflineSecondsAreCappedAndSurviveBadTexts) {
    DateTime now = at(2026, 6, 1, 12, 0, 0);
    struct Case {
        std::string stored;
        int expected;
    } cases[] = {
        {at(2026, 6, 1, 10, 0, 0).momentText(), 7200},
        {at(2026, 5, 29, 12, 0, 0).momentText(), 28800},
        {at(2026, 6, 1, 13, 0, 0).momentText(), 0},  // the clock went back
        {GameClock::dispatchTimeText(at(2026, 6, 1, 11, 59, 30)), 30},
        {"", 28800},
        {"19700101000000", 28800},
        {"6/1/2026 10:00:00 AM", 28800},
        {"garbage", 28800},
    };
    for (const auto& c : cases) EXPECT_EQ(GameClock::offlineSeconds(c.stored, now, 28800), c.expected) << c.stored;
}

TEST(GameClock, UtcSecondCounts) {
    ClockWorld w;
    platform::CivilTime utc;
    utc.year = 2026, utc.month = 1, utc.day = 2, utc.hour = 13, utc.minute = 45, utc.second = 10, utc.millisecond = 900;
    w.engine.testClock()->set(platform::WallClock::fromUtc(utc));
    // The 900 milliseconds are dropped, not rounded up. 13:45:10 is 46800 + 2700 + 10 = 49510
    // seconds into the day, so the second function gives the UTC midnight.
    EXPECT_EQ(HXHelper::MyTime(), 1767361510);
    EXPECT_EQ(HXHelper::MyTime() - HXHelper::MyTimeWithoutTodaySeconds(), 49510);
}

// Minutes never roll over into hours: 3600 seconds is 60 minutes. Only the first form pads the
// minutes to two digits.
TEST(TimerTexts, MinutesAndSeconds) {
    struct Case {
        int secs;
        const char *ms, *colon;
    } cases[] = {
        {0, "00m00s", "0:00"}, {9, "00m09s", "0:09"}, {65, "01m05s", "1:05"}, {125, "02m05s", "2:05"},
        {600, "10m00s", "10:00"}, {3600, "60m00s", "60:00"}, {6000, "100m00s", "100:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HXHelper::ConvertTimeToStrMS(c.secs), c.ms);
        EXPECT_EQ(Utility::TimeFormat(c.secs), c.colon);
    }
}
