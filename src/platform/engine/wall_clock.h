#pragma once
// The wall clock behind an interface: the desktop reads the system clock, tests set it.
// Local civil time goes through localtime_r (the standard library here has no time zones).
#include <chrono>
#include <cstdint>

namespace platform {

using SystemTime = std::chrono::system_clock::time_point;

struct CivilTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
    int dayOfYear = 1;  // 1..366
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual SystemTime now() const = 0;

    CivilTime localNow() const { return toLocal(now()); }
    CivilTime utcNow() const { return toUtc(now()); }
    int64_t unixMillis() const;

    static CivilTime toLocal(SystemTime t);
    static CivilTime toUtc(SystemTime t);
    static SystemTime fromLocal(const CivilTime& c);  // the civil time's millisecond included
    static SystemTime fromUtc(const CivilTime& c);
};

class SystemWallClock final : public WallClock {
public:
    SystemTime now() const override { return std::chrono::system_clock::now(); }
};

class TestWallClock final : public WallClock {
public:
    TestWallClock();  // 2026-01-01 12:00:00 local
    SystemTime now() const override { return now_; }
    void set(SystemTime t) { now_ = t; }
    void setLocal(const CivilTime& c) { now_ = fromLocal(c); }
    void advance(std::chrono::milliseconds d) { now_ += d; }

private:
    SystemTime now_;
};

}  // namespace platform
