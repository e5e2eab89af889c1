#pragma once
// A calendar date and time of the Gregorian calendar to the millisecond, as a clock on
// the wall shows it: local civil time, no zone. Differences are taken between the
// civil values, so the span from 23:00 to 01:00 is two hours whatever the zone did.
// The records keep dates as short digit texts; the forms are here.
#include "platform/engine/wall_clock.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t milliseconds) : ms_(milliseconds) {}
    static TimeSpan fromSeconds(double s);

    int64_t totalMilliseconds() const { return ms_; }
    double totalSeconds() const { return double(ms_) / 1000.0; }
    double totalMinutes() const { return double(ms_) / 60000.0; }
    double totalHours() const { return double(ms_) / 3600000.0; }
    double totalDays() const { return double(ms_) / 86400000.0; }

    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ms_ = 0;
};

class DateTime {
public:
    DateTime() = default;  // 1970-01-01 00:00:00, the empty value of every date text

    // Nothing when a field is out of range (13th month, 30 February, hour 24, ...).
    static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, int millisecond = 0);
    static DateTime fromLocal(platform::SystemTime t);
    static DateTime fromUtc(platform::SystemTime t);
    static DateTime fromCivil(const platform::CivilTime& c);

    int year() const;
    int month() const;  // 1..12
    int day() const;    // 1..31
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int dayOfWeek() const;  // 0 = Sunday
    DateTime date() const;  // the same day at midnight
    static int daysInMonth(int year, int month);

    DateTime addMilliseconds(int64_t ms) const { return DateTime(ms_ + ms); }
    DateTime addSeconds(double s) const;
    DateTime addDays(int days) const { return addMilliseconds(int64_t(days) * 86400000); }
    // Calendar months: the day is kept, or becomes the month's last day when the month
    // is shorter (31 January plus one month is 28 or 29 February).
    DateTime addMonths(int months) const;

    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ms_ - other.ms_); }
    DateTime operator+(const TimeSpan& span) const { return addMilliseconds(span.totalMilliseconds()); }
    auto operator<=>(const DateTime&) const = default;

    // Text forms, digits only and zero-padded, 24-hour clock.
    std::string dayText() const;            // "yyyyMMdd": daily limits and resets
    std::string momentText() const;         // "yyyyMMddHHmmss": cool-downs, start times
    std::string halfHourText() const;       // "yyyyMMddHH" then "00" or "30"
    std::string monthToSecondText() const;  // "MMddHHmmss"
    std::string shownDayText() const;       // "yyyy-MM-dd", shown to the player

    // Exactly the form's digits and a real calendar date; nothing otherwise.
    static std::optional<DateTime> parseDay(std::string_view text);
    static std::optional<DateTime> parseMoment(std::string_view text);

    static constexpr std::string_view emptyDay = "19700101";
    static constexpr std::string_view emptyMoment = "19700101000000";

private:
    explicit DateTime(int64_t ms) : ms_(ms) {}
    struct Fields {
        int year, month, day, hour, minute, second, millisecond;
    };
    Fields fields() const;

    int64_t ms_ = 0;  // milliseconds from 1970-01-01 00:00:00 on the same wall clock
};
