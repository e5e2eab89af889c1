// Any text as a resource table: the reader must never crash, and the table it builds
// must agree with the plain split of the same text.
#include "foundations/CsvReader.h"
#include "foundations/DateTime.h"
#include "foundations/ResourceTable.h"
#include "platform/engine/log.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::setLogQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string_view body = text;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);  // the table drops a byte-order mark
    auto records = CsvReader::split(body);
    auto table = ResourceTable::fromText(text, "fuzz.csv");
    if (records.records.size() != records.lines.size()) std::abort();
    if (table.read()) {
        if (records.records.size() >= 2 && table.size() != records.records.size() - 1) std::abort();
        for (const auto& row : table) {
            for (const auto& cell : records.records.front())
                if (!row.has(cell)) std::abort();
            (void)row.getInteger(records.records.front().front());
            (void)row.getFloat(records.records.front().back());
        }
    }
    if (auto t = DateTime::parseMoment(text); t && t->momentText() != text) std::abort();
    if (auto t = DateTime::parseDay(text); t && t->dayText() != text) std::abort();
    return 0;
}
