#pragma once
// Small helpers shared by every subsystem: table rows from split records, integer
// cells, and the UTC second counts and timer texts.
#include "foundations/CsvReader.h"
#include "foundations/ResourceTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class HXHelper {
public:
    // Rows keyed by the first record; see ResourceTable::fromRecords.
    static ResourceTable ConvertCsvListToDictWithAttributes(std::vector<CsvReader::Record> list);
    // The empty text and every text that is not a 32-bit integer give 0.
    static int ParseInt(std::string_view s);
    // Exactly "" or "0".
    static bool IsStringEmptyOr0(std::string_view s) { return s.empty() || s == "0"; }

    // Whole seconds from 1970-01-01 00:00:00 UTC to now, and to the start of today (UTC).
    static int64_t MyTime();
    static int64_t MyTimeWithoutTodaySeconds();
    // Minutes and seconds, each at least two digits: 125 gives "02m05s".
    static std::string ConvertTimeToStrMS(int t);
};
