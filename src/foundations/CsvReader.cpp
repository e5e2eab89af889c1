#include "foundations/CsvReader.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Characters that end a plain run outside a quoted stretch.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> t{};
    t[','] = t['\n'] = t['"'] = true;
    return t;
}();

// `quoted`: the raw cell holds a quote somewhere (the splitter knows, so short plain
// cells need no search).
void cleanInto(std::string_view raw, std::string& out, bool quoted) {
    size_t end = raw.size();
    while (end > 0 && (raw[end - 1] == '\r' || raw[end - 1] == '\n')) --end;
    raw = raw.substr(0, end);

    size_t quote = quoted ? raw.find('"') : std::string_view::npos;
    if (quote == std::string_view::npos) {
        out.assign(raw);
        return;
    }
    out.clear();
    out.reserve(raw.size());
    size_t from = 0;
    while (quote != std::string_view::npos) {
        out.append(raw, from, quote + 1 - from);  // up to and with the quote
        from = quote + 1;
        if (from < raw.size() && raw[from] == '"') ++from;  // a doubled quote becomes one
        quote = raw.find('"', from);
    }
    out.append(raw, from);
    if (out.size() >= 2 && out.front() == '"' && out.back() == '"') {
        out.pop_back();
        out.erase(0, 1);
    }
}
}  // namespace

std::string CsvReader::clean(std::string_view raw) {
    std::string out;
    cleanInto(raw, out, true);
    return out;
}

CsvReader::Records CsvReader::split(std::string_view text) {
    Records out;
    const size_t lineCount = size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    out.records.reserve(lineCount);
    out.lines.reserve(lineCount);
    Record record;
    int line = 1;
    int recordLine = 1;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* cellStart = begin;
    const char* p = begin;
    bool quoted = false;

    auto endCell = [&](const char* at) {
        cleanInto(std::string_view(cellStart, size_t(at - cellStart)), record.emplace_back(), quoted);
        quoted = false;
    };

    while (p < end) {
        char c = *p;
        if (c == '"') {
            // A quoted stretch: up to a quote that is not doubled.
            quoted = true;
            ++p;
            for (;;) {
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
            size_t width = record.size();
            out.records.push_back(std::move(record));
            out.lines.push_back(recordLine);
            record = Record();
            record.reserve(width);
            cellStart = ++p;
            recordLine = ++line;
        } else {
            ++p;
            while (p < end && !kSpecial[static_cast<unsigned char>(*p)]) ++p;
        }
    }
    if (cellStart < end) endCell(end);
    if (!record.empty()) {
        out.records.push_back(std::move(record));
        out.lines.push_back(recordLine);
    }
    return out;
}
