#include "foundations/CsvReader.h"

#include <cstring>

std::string CsvReader::clean(std::string_view raw) {
    size_t end = raw.size();
    while (end > 0 && (raw[end - 1] == '\r' || raw[end - 1] == '\n')) --end;
    raw = raw.substr(0, end);

    std::string out;
    if (raw.find('"') == std::string_view::npos) {
        out.assign(raw);
        return out;
    }
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        out.push_back(raw[i]);
        if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') ++i;
    }
    if (out.size() >= 2 && out.front() == '"' && out.back() == '"') out = out.substr(1, out.size() - 2);
    return out;
}

CsvReader::Records CsvReader::split(std::string_view text) {
    Records out;
    Record record;
    int line = 1;
    int recordLine = 1;
    size_t cellStart = 0;
    bool quoted = false;
    const size_t n = text.size();

    for (size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < n && text[i + 1] == '"') ++i;
                else quoted = false;
            } else if (c == '\n') {
                ++line;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(clean(text.substr(cellStart, i - cellStart)));
            cellStart = i + 1;
        } else if (c == '\n') {
            record.push_back(clean(text.substr(cellStart, i - cellStart)));
            out.records.push_back(std::move(record));
            out.lines.push_back(recordLine);
            record.clear();
            record.reserve(out.records.back().size());
            cellStart = i + 1;
            recordLine = ++line;
        } else {
            // Plain run: skip ahead to the next character that matters.
            const char* p = text.data() + i + 1;
            const char* e = text.data() + n;
            while (p < e && *p != ',' && *p != '\n' && *p != '"') ++p;
            i = size_t(p - text.data()) - 1;
        }
    }
    if (cellStart < n) record.push_back(clean(text.substr(cellStart)));
    if (!record.empty()) {
        out.records.push_back(std::move(record));
        out.lines.push_back(recordLine);
    }
    return out;
}
