/*
 * Turns CSV text into records of cleaned cells. split lets scan find the cell and record ends, and
 * its two callbacks collect the cells and close each record with its starting line. Cells without
 * a quote skip unquote, which has nothing to change in them.
 */
#include "foundations/CsvReader.h"

std::string_view CsvReader::trimLineBreaks(std::string_view raw) {
    size_t end = raw.size();
    while (end > 0 && (raw[end - 1] == '\r' || raw[end - 1] == '\n')) --end;
    return raw.substr(0, end);
}

// The raw text must not be a view into out, which is cleared first. For example, "a ""b""" first
// becomes "a "b"" and then, without its outer pair, a "b".
void CsvReader::unquote(std::string_view raw, std::string& out) {
    out.clear();
    out.reserve(raw.size());
    size_t from = 0;
    for (size_t quote = raw.find('"'); quote != std::string_view::npos; quote = raw.find('"', from)) {
        out.append(raw, from, quote + 1 - from);  // up to and with the quote
        from = quote + 1;
        if (from < raw.size() && raw[from] == '"') ++from;  // a doubled quote becomes one
    }
    out.append(raw, from);
    if (out.size() >= 2 && out.front() == '"' && out.back() == '"') {
        out.pop_back();
        out.erase(0, 1);
    }
}

std::string CsvReader::clean(std::string_view raw) {
    std::string out;
    unquote(trimLineBreaks(raw), out);
    return out;
}

CsvReader::Records CsvReader::split(std::string_view text) {
    Records out;
    Record record;
    scan(
        text,
        [&](std::string_view raw, bool quoted) {
            if (quoted) record.push_back(clean(raw));
            else record.emplace_back(trimLineBreaks(raw));
        },
        [&](int line) {
            out.records.push_back(std::move(record));
            out.lines.push_back(line);
            // A moved-from vector has no promised content, so the next record starts from a fresh
            // one.
            record = Record();
        });
    return out;
}
