/*
 * Keeps a moment as one count of milliseconds and converts to calendar fields only when they are
 * asked for. Building goes through daysFromCivil and reading goes through fields and
 * civilFromDays, which undo each other. Comparison, differences and adding days or seconds work on
 * the count alone; only months need the calendar.
 */
#include "foundations/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr int64_t kMsPerDay = 86400000;

// Days from 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's method).
int64_t daysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so the leap day falls at the end and month lengths follow one
    // formula. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097
    // + 135080 - 719468 is 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to land in the era
    // below, which keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The divisions take out the leap days counted so far, so that 365 divides evenly into years
    // of the era. Day 0 has doe 135080, giving yoe 369, doy 306 and mp 10, which is January; the
    // year then gets its 1 back.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

// Rounds down where plain division rounds toward zero: -1 by 86400000 is -1, not 0. Moments before
// 1970 depend on this to fall on the right day.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The caller must have checked that s reaches from + count, as the parsers do by testing the size
// first. out is written only when every character is a digit.
bool digits(std::string_view s, size_t from, size_t count, int& out) {
    int v = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}
}  // namespace

// Rounds to the nearest millisecond, halves away from zero, so 0.0006 s becomes 1 ms.
TimeSpan TimeSpan::fromSeconds(double s) { return TimeSpan(int64_t(std::llround(s * 1000.0))); }

std::optional<DateTime> DateTime::make(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    // The month has to be checked before this line, because daysInMonth uses it as a table index.
    if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    int64_t ms = daysFromCivil(year, month, day) * kMsPerDay +
                 ((int64_t(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
    return DateTime(ms);
}

// Unlike make, this does no range checks and relies on the clock to deliver real calendar fields.
DateTime DateTime::fromCivil(const platform::CivilTime& c) {
    int64_t ms = daysFromCivil(c.year, c.month, c.day) * kMsPerDay +
                 ((int64_t(c.hour) * 60 + c.minute) * 60 + c.second) * 1000 + c.millisecond;
    return DateTime(ms);
}

DateTime DateTime::fromLocal(platform::SystemTime t) { return fromCivil(platform::WallClock::toLocal(t)); }
DateTime DateTime::fromUtc(platform::SystemTime t) { return fromCivil(platform::WallClock::toUtc(t)); }

int DateTime::daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[(month - 1) % 12];
}

DateTime::Fields DateTime::fields() const {
    Fields f{};
    int64_t days = floorDiv(ms_, kMsPerDay);
    // Never negative, because days was rounded down. A count of -1 gives day -1 and a rest of
    // 86399999, which reads as 1969-12-31 23:59:59.999.
    int64_t rest = ms_ - days * kMsPerDay;
    civilFromDays(days, f.year, f.month, f.day);
    f.millisecond = int(rest % 1000);
    rest /= 1000;
    f.second = int(rest % 60);
    rest /= 60;
    f.minute = int(rest % 60);
    f.hour = int(rest / 60);
    return f;
}

int DateTime::year() const { return fields().year; }
int DateTime::month() const { return fields().month; }
int DateTime::day() const { return fields().day; }
int DateTime::hour() const { return fields().hour; }
int DateTime::minute() const { return fields().minute; }
int DateTime::second() const { return fields().second; }
int DateTime::millisecond() const { return fields().millisecond; }

int DateTime::dayOfWeek() const {
    int64_t days = floorDiv(ms_, kMsPerDay);
    // The remainder lies between -6 and 6, and adding 11 makes it positive while placing day 0 on
    // 4, Thursday. Day -1 gives 10 % 7, which is 3, Wednesday.
    return int(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

DateTime DateTime::date() const { return DateTime(floorDiv(ms_, kMsPerDay) * kMsPerDay); }

DateTime DateTime::addSeconds(double s) const { return addMilliseconds(TimeSpan::fromSeconds(s).totalMilliseconds()); }

DateTime DateTime::addMonths(int months) const {
    Fields f = fields();
    // Months are numbered in one run so that year changes need no special case. January 2023 minus
    // one month is 24275, which splits into year 2022 and month 12.
    int64_t index = int64_t(f.year) * 12 + (f.month - 1) + months;
    int year = int(floorDiv(index, 12));
    int month = int(index - int64_t(year) * 12) + 1;
    // The day is cut to the target month, so going forward and back may not return to the start:
    // 31 January 2023 plus one month is 28 February, and minus one is 28 January.
    int day = std::min(f.day, daysInMonth(year, month));
    int64_t timeOfDay = ms_ - floorDiv(ms_, kMsPerDay) * kMsPerDay;
    return DateTime(daysFromCivil(year, month, day) * kMsPerDay + timeOfDay);
}

// Zero padding gives these texts a fixed width for four-digit years, so comparing them as strings
// also orders them by date, and parseDay can read them back.
std::string DateTime::dayText() const {
    Fields f = fields();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", f.year, f.month, f.day);
    return buf;
}

std::string DateTime::momentText() const {
    Fields f = fields();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
    return buf;
}

std::string DateTime::halfHourText() const {
    Fields f = fields();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%s", f.year, f.month, f.day, f.hour, f.minute < 30 ? "00" : "30");
    return buf;
}

// Without the year, the same text comes back every year, so it cannot order moments across a new
// year.
std::string DateTime::monthToSecondText() const {
    Fields f = fields();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d", f.month, f.day, f.hour, f.minute, f.second);
    return buf;
}

std::string DateTime::shownDayText() const {
    Fields f = fields();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", f.year, f.month, f.day);
    return buf;
}

std::optional<DateTime> DateTime::parseDay(std::string_view text) {
    int y, m, d;
    // The size test comes first and stops the chain, so digits never reads past the text. Digits
    // alone are not enough: "20230230" passes here and is then refused by make.
    if (text.size() != 8 || !digits(text, 0, 4, y) || !digits(text, 4, 2, m) || !digits(text, 6, 2, d))
        return std::nullopt;
    return make(y, m, d);
}

std::optional<DateTime> DateTime::parseMoment(std::string_view text) {
    int y, mo, d, h, mi, s;
    if (text.size() != 14 || !digits(text, 0, 4, y) || !digits(text, 4, 2, mo) || !digits(text, 6, 2, d) ||
        !digits(text, 8, 2, h) || !digits(text, 10, 2, mi) || !digits(text, 12, 2, s))
        return std::nullopt;
    // Milliseconds are not part of the text, so a moment written by momentText comes back cut to
    // its whole second.
    return make(y, mo, d, h, mi, s);
}
