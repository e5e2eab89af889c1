#include "foundations/ResourceTable.h"

#include "platform/engine/engine.h"

#include <charconv>
#include <cstdint>

namespace detail {
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct TableColumns {
    std::string name;
    std::vector<std::string> header;
    // A repeated header cell names its last column.
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> index;
    mutable std::set<std::string, std::less<>> reported;

    const size_t* column(std::string_view key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &it->second;
    }
};
}  // namespace detail

namespace {
const std::string kEmpty;
const std::vector<TableRow> kNoRows;

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

bool parseTableInteger(std::string_view text, int& out) {
    std::string_view s = trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.size() > 12) return false;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = int(v);
    return true;
}

bool parseTableFloat(std::string_view text, float& out) {
    std::string_view s = trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}

// ---- rows ----------------------------------------------------------------------------

const std::string* TableRow::find(std::string_view column) const {
    if (!columns_) return nullptr;
    const size_t* i = columns_->column(column);
    return i ? &cells_[*i] : nullptr;
}

const std::string& TableRow::operator[](std::string_view column) const {
    const std::string* cell = find(column);
    return cell ? *cell : kEmpty;
}

size_t TableRow::columnCount() const { return columns_ ? columns_->index.size() : 0; }

void TableRow::report(std::string_view column, std::string_view problem) const {
    if (!columns_ || !columns_->reported.emplace(column).second) return;
    platform::logWarning(columns_->name, ":", line_, ": column \"", column, "\": ", problem);
}

std::string TableRow::getString(std::string_view column) const {
    const std::string* cell = find(column);
    if (!cell) {
        report(column, "no such column");
        return {};
    }
    return *cell;
}

int TableRow::getInteger(std::string_view column) const {
    const std::string* cell = find(column);
    if (!cell) {
        report(column, "no such column");
        return 0;
    }
    int v = 0;
    if (cell->empty()) return 0;
    if (!parseTableInteger(*cell, v)) {
        report(column, "\"" + *cell + "\" is not a number");
        return 0;
    }
    return v;
}

float TableRow::getFloat(std::string_view column) const {
    const std::string* cell = find(column);
    if (!cell) {
        report(column, "no such column");
        return 0;
    }
    float v = 0;
    if (cell->empty()) return 0;
    if (!parseTableFloat(*cell, v)) {
        report(column, "\"" + *cell + "\" is not a number");
        return 0;
    }
    return v;
}

bool TableRow::operator==(const TableRow& other) const {
    if (columnCount() != other.columnCount()) return false;
    if (!columns_) return true;
    for (const auto& [key, i] : columns_->index) {
        const std::string* theirs = other.find(key);
        if (!theirs || *theirs != cells_[i]) return false;
    }
    return true;
}

// ---- tables --------------------------------------------------------------------------

ResourceTable ResourceTable::fromRecords(CsvReader::Records records, std::string name) {
    auto columns = std::make_shared<detail::TableColumns>();
    columns->name = std::move(name);
    ResourceTable table;
    table.columns_ = columns;
    auto rows = std::make_shared<std::vector<TableRow>>();
    if (records.records.size() < 2) {
        table.rows_ = std::move(rows);
        return table;
    }
    columns->header = std::move(records.records.front());
    const size_t width = columns->header.size();
    for (size_t j = 0; j < width; ++j) columns->index[columns->header[j]] = j;

    rows->reserve(records.records.size() - 1);
    for (size_t r = 1; r < records.records.size(); ++r) {
        auto& record = records.records[r];
        if (record.size() < width) {
            platform::logError(columns->name, ":", records.lines[r], ": ", record.size(),
                               " cells where the header has ", width, "; the table is not read");
            return ResourceTable();
        }
        record.resize(width);
        TableRow row;
        row.columns_ = columns;
        row.cells_ = std::move(record);
        row.line_ = records.lines[r];
        rows->push_back(std::move(row));
    }
    table.rows_ = std::move(rows);
    return table;
}

ResourceTable ResourceTable::fromText(std::string_view text, std::string name) {
    // Tables saved by spreadsheet programs may start with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return fromRecords(CsvReader::split(text), std::move(name));
}

ResourceTable ResourceTable::load(std::string_view path) {
    auto& resources = platform::Engine::current().resources();
    auto file = resources.locate(path);
    auto text = resources.loadText(path);
    if (!text) {
        platform::logError("table ", path, " could not be read");
        return ResourceTable();
    }
    std::string name(path);
    if (file && !file->extension().empty() && !name.ends_with(file->extension().string())) name += file->extension().string();
    return fromText(*text, std::move(name));
}

ResourceTable::const_iterator ResourceTable::begin() const { return rows_ ? rows_->begin() : kNoRows.begin(); }
ResourceTable::const_iterator ResourceTable::end() const { return rows_ ? rows_->end() : kNoRows.end(); }

const std::string& ResourceTable::name() const { return columns_ ? columns_->name : kEmpty; }

const TableRow* ResourceTable::findRow(std::string_view column, std::string_view value) const {
    for (const auto& row : *this) {
        const std::string* cell = row.find(column);
        if (cell && *cell == value) return &row;
    }
    return nullptr;
}

bool ResourceTable::operator==(const ResourceTable& other) const {
    if (read() != other.read() || size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i)
        if (!((*this)[i] == other[i])) return false;
    return true;
}
