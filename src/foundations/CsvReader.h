#pragma once
// The comma-separated dialect our resource tables and the translation table are
// written in. Splitting keeps every character of a cell (quotes included) and then
// cleans it, in this order: line breaks at its end go, every doubled quote becomes
// one, and one pair of enclosing quotes goes. Spaces are kept.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class CsvReader {
public:
    using Record = std::vector<std::string>;

    struct Records {
        std::vector<Record> records;
        std::vector<int> lines;  // the line (from 1) on which each record starts
    };

    // A quote anywhere outside a quoted stretch opens one; inside, a doubled quote is
    // an escaped quote and any other quote closes it. A line feed outside a quoted
    // stretch ends the record. An empty line is a record of one empty cell; a cell
    // that ends at the end of the text counts only when it has a character, so a
    // final line break adds no record.
    static Records split(std::string_view text);

    static std::string clean(std::string_view raw);
    // The two steps of cleaning, for readers that keep plain cells as views: all a cell
    // without quotes needs is the first.
    static std::string_view trimLineBreaks(std::string_view raw);
    static void unquote(std::string_view trimmed, std::string& out);

    // The splitter itself: cell(raw, quoted) for every cell, where `quoted` says the
    // raw text holds a quote, and record(line) after the last cell of each record.
    template <class Cell, class EndRecord> static void scan(std::string_view text, Cell&& cell, EndRecord&& record);
};

template <class Cell, class EndRecord> void CsvReader::scan(std::string_view text, Cell&& cell, EndRecord&& record) {
    static constexpr std::array<bool, 256> special = [] {
        std::array<bool, 256> t{};
        t[','] = t['\n'] = t['"'] = true;
        return t;
    }();
    int line = 1;
    int recordLine = 1;
    const char* const end = text.data() + text.size();
    const char* cellStart = text.data();
    const char* p = cellStart;
    bool quoted = false;
    bool open = false;  // the current record has a cell
    auto endCell = [&](const char* at) {
        cell(std::string_view(cellStart, size_t(at - cellStart)), quoted);
        quoted = false;
        open = true;
    };
    while (p < end) {
        char c = *p;
        if (c == '"') {
            quoted = true;
            ++p;
            for (;;) {  // to a quote that is not doubled
                const char* q = static_cast<const char*>(std::memchr(p, '"', size_t(end - p)));
                const char* stop = q ? q : end;
                line += int(std::count(p, stop, '\n'));
                if (!q) {
                    p = end;
                    break;
                }
                if (q + 1 < end && q[1] == '"') {
                    p = q + 2;
                    continue;
                }
                p = q + 1;
                break;
            }
        } else if (c == ',') {
            endCell(p);
            cellStart = ++p;
        } else if (c == '\n') {
            endCell(p);
            record(recordLine);
            open = false;
            cellStart = ++p;
            recordLine = ++line;
        } else {
            ++p;
            while (p < end && !special[static_cast<unsigned char>(*p)]) ++p;
        }
    }
    if (cellStart < end) endCell(end);
    if (open) record(recordLine);
}
