/*
 * Gives table code its row and integer parsing, and derives whole UTC seconds and timer texts from
 * plain numbers and the engine's clock.
 */
#include "foundations/HXHelper.h"

#include "foundations/GameClock.h"
#include "platform/engine/engine.h"

#include <chrono>

ResourceTable HXHelper::ConvertCsvListToDictWithAttributes(std::vector<CsvReader::Record> list) {
    CsvReader::Records records;
    records.records = std::move(list);
    return ResourceTable::fromRecords(records, "table");
}

int HXHelper::ParseInt(std::string_view s) {
    int v = 0;
    return parseTableInteger(s, v) ? v : 0;
}

int64_t HXHelper::MyTime() {
    auto now = platform::Engine::current().clock().now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return ms / 1000;  // truncated toward zero
}

int64_t HXHelper::MyTimeWithoutTodaySeconds() {
    DateTime utc = GameClock::utcNow();
    // Takes today's elapsed seconds off the full count: at 01:02:03 UTC that is 3723.
    return MyTime() - (int64_t(utc.hour()) * 3600 + utc.minute() * 60 + utc.second());
}

std::string HXHelper::ConvertTimeToStrMS(int t) {
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() == 1 ? "0" + s : s;
    };
    // Minutes do not roll over into hours: 3725 gives "62m05s".
    return two(t / 60) + "m" + two(t % 60) + "s";
}
