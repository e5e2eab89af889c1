/*
 * Turns comma-separated text or ready-made records into a table whose rows look their cells up by
 * column name. Both sources feed a TableBuilder, which takes the first record as the header and
 * lays the cells of the later ones end to end in one shared TableData. Once the builder has
 * succeeded, fromParts hands out rows that hold a share of that data and the position of their
 * first cell. A typed read then goes from column name to cell text to number, and logs a problem
 * through the same shared data.
 */
#include "foundations/ResourceTable.h"

#include "platform/engine/engine.h"

#include <charconv>
#include <deque>
#include <cstdint>

namespace detail {
// Together with std::equal_to<> this lets the index be searched by string_view without building a
// std::string for each lookup.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Cells are views into `text` and `quotedCells`, so neither may be changed or moved once cells
// exist. The struct is therefore built in place behind a shared_ptr and passed around only by
// pointer.
struct TableData {
    std::string name;
    std::string text;     // plain cells are views into it
    std::deque<std::string> quotedCells;  // cleaned copies; a deque never moves them
    std::vector<std::string> header;
    // A repeated header cell names its last column.
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> index;
    std::vector<std::string_view> cells;  // header-width cells per row, row after row
    // Columns already complained about. It is mutable because rows see the table as const yet
    // still have to record what they logged.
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

// Leaves `out` untouched on failure. White space is trimmed before the sign is taken, so " -7 "
// reads as -7 while "- 7" is refused at the space.
bool parseTableInteger(std::string_view text, int& out) {
    std::string_view s = trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Twelve digits at most keep the sum far inside 64 bits, so the loop can't overflow and the
    // range test can wait until the end. Leading zeros count towards the twelve.
    if (s.empty() || s.size() > 12) return false;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // The sign is applied before the range test so that -2147483648 passes, although 2147483648 on
    // its own does not.
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = int(v);
    return true;
}

bool parseTableFloat(std::string_view text, float& out) {
    std::string_view s = trim(text);
    // std::from_chars accepts a minus sign but no plus sign, so the plus is dropped here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number has to reach the end of the cell: "1.5x" parses as 1.5 but stops before the x,
    // and is refused.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}

// ---- rows ----------------------------------------------------------------------------

const std::string_view* TableRow::find(std::string_view column) const {
    if (!data_) return nullptr;
    const size_t* i = data_->column(column);
    return i ? &data_->cells[first_ + *i] : nullptr;
}

std::string_view TableRow::operator[](std::string_view column) const {
    const std::string_view* cell = find(column);
    return cell ? *cell : std::string_view();
}

// Counts distinct names, so a header of a,b,a gives 2 although each row still stores three cells.
size_t TableRow::columnCount() const { return data_ ? data_->index.size() : 0; }

// The set belongs to the table, not the row: after the first problem in a column, further ones in
// that column stay silent, whatever row or kind they are.
void TableRow::report(std::string_view column, std::string_view problem) const {
    if (!data_ || !data_->reported.emplace(column).second) return;
    platform::logWarning(data_->name, ":", line_, ": column \"", column, "\": ", problem);
}

std::string TableRow::getString(std::string_view column) const {
    const std::string_view* cell = find(column);
    if (!cell) {
        report(column, "no such column");
        return {};
    }
    return std::string(*cell);
}

namespace {
// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on the "..." + string form.
std::string notANumber(std::string_view cell) {
    std::string text;
    text.reserve(cell.size() + 20);
    text += '"';
    text += cell;
    text += "\" is not a number";
    return text;
}
} // namespace

int TableRow::getInteger(std::string_view column) const {
    const std::string_view* cell = find(column);
    if (!cell) {
        report(column, "no such column");
        return 0;
    }
    int v = 0;
    // Tested before parsing so that a blank cell gives 0 without a log line. A cell holding only
    // spaces is not empty here and is reported as not a number.
    if (cell->empty()) return 0;
    if (!parseTableInteger(*cell, v)) {
        report(column, notANumber(*cell));
        return 0;
    }
    return v;
}

float TableRow::getFloat(std::string_view column) const {
    const std::string_view* cell = find(column);
    if (!cell) {
        report(column, "no such column");
        return 0;
    }
    float v = 0;
    if (cell->empty()) return 0;
    if (!parseTableFloat(*cell, v)) {
        report(column, notANumber(*cell));
        return 0;
    }
    return v;
}

// Columns are matched by name, so two tables with the same columns in a different order can have
// equal rows. Equal counts, plus finding each of this row's names in the other, prove that the
// column sets agree. Line numbers don't matter.
bool TableRow::operator==(const TableRow& other) const {
    if (columnCount() != other.columnCount()) return false;
    // The counts are equal here, so the other row has no columns either.
    if (!data_) return true;
    for (const auto& [key, i] : data_->index) {
        const std::string_view* theirs = other.find(key);
        if (!theirs || *theirs != data_->cells[first_ + i]) return false;
    }
    return true;
}

// ---- tables --------------------------------------------------------------------------

namespace {
// Builds a table record by record, its cells straight into the table's list; `failed`
// is set at the first short record.
class TableBuilder {
public:
    explicit TableBuilder(detail::TableData& data) : data_(data) {}

    void cell(std::string_view cleaned) { data_.cells.push_back(cleaned); }
    // Closes the record made of the cells added since `recordStart_`. With a header of 3, a record
    // of 5 cells is cut to 3, so the rows start at 0, 3, 6 and a cell is found at row start plus
    // column index.
    void endRecord(int line) {
        auto& cells = data_.cells;
        const size_t count = cells.size() - recordStart_;
        // After a failure, later records are still delivered by the caller; their cells are
        // dropped and nothing more is logged.
        if (failed_) {
            cells.resize(recordStart_);
            return;
        }
        if (!headerDone_) {
            headerDone_ = true;
            for (size_t j = 0; j < count; ++j) {
                // The header keeps its own copies of the names, as does the index, so the cells
                // can be cleared below and the first row starts at position 0.
                data_.header.emplace_back(cells[j]);
                data_.index[data_.header.back()] = j;
            }
            cells.clear();
        } else if (count < data_.header.size()) {
            platform::logError(data_.name, ":", line, ": ", count, " cells where the header has ",
                               data_.header.size(), "; the table is not read");
            failed_ = true;
            cells.resize(recordStart_);
        } else {
            cells.resize(recordStart_ + data_.header.size());  // cells past the header are ignored
            rowStarts_.push_back({recordStart_, line});
        }
        recordStart_ = cells.size();
    }
    bool failed() const { return failed_; }
    const std::vector<std::pair<size_t, int>>& rowStarts() const { return rowStarts_; }

private:
    detail::TableData& data_;
    size_t recordStart_ = 0;
    std::vector<std::pair<size_t, int>> rowStarts_;
    bool headerDone_ = false;
    bool failed_ = false;
};
}  // namespace

// Each row takes its own share of the data, so a row copied out of the table stays readable after
// the table is gone. `data` is moved into the table only after the loop, which still copies from
// it.
ResourceTable ResourceTable::fromParts(std::shared_ptr<const detail::TableData> data,
                                     const std::vector<std::pair<size_t, int>>& rowStarts) {
    ResourceTable table;
    auto rows = std::make_shared<std::vector<TableRow>>();
    rows->reserve(rowStarts.size());
    for (auto [first, line] : rowStarts) {
        TableRow row;
        row.data_ = data;
        row.first_ = first;
        row.line_ = line;
        rows->push_back(std::move(row));
    }
    table.data_ = std::move(data);
    table.rows_ = std::move(rows);
    return table;
}

ResourceTable ResourceTable::fromText(std::string text, std::string name) {
    auto data = std::make_shared<detail::TableData>();
    data->name = std::move(name);
    data->text = std::move(text);
    // The view is taken after the text has reached its final place; a view of the argument could
    // dangle after the move, since short strings are stored inside the string object itself.
    std::string_view view = data->text;
    // Tables saved by spreadsheet programs may start with a byte-order mark.
    if (view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
    data->cells.reserve(size_t(std::count(view.begin(), view.end(), ',')) + 1);

    TableBuilder builder(*data);
    CsvReader::scan(
        view,
        [&](std::string_view raw, bool quoted) {
            std::string_view trimmed = CsvReader::trimLineBreaks(raw);
            if (!quoted) return builder.cell(trimmed);
            std::string& cleaned = data->quotedCells.emplace_back();
            CsvReader::unquote(trimmed, cleaned);
            builder.cell(cleaned);
        },
        [&](int line) { builder.endRecord(line); });
    // One short record discards the whole table, including the rows accepted before it.
    return builder.failed() ? ResourceTable() : fromParts(data, builder.rowStarts());
}

ResourceTable ResourceTable::fromRecords(const CsvReader::Records& records, std::string name) {
    auto data = std::make_shared<detail::TableData>();
    data->name = std::move(name);
    size_t total = 0;
    for (const auto& record : records.records)
        for (const auto& cell : record) total += cell.size();
    data->text.reserve(total);  // never grows past this, so the views below stay valid
    TableBuilder builder(*data);
    for (size_t r = 0; r < records.records.size(); ++r) {
        for (const auto& cell : records.records[r]) {
            size_t at = data->text.size();
            data->text += cell;
            builder.cell(std::string_view(data->text.data() + at, cell.size()));
        }
        builder.endRecord(r < records.lines.size() ? records.lines[r] : int(r) + 1);
    }
    return builder.failed() ? ResourceTable() : fromParts(data, builder.rowStarts());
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
    // The extension is added only to the name shown in the log, and not twice when the path
    // already ends with it.
    if (file && !file->extension().empty() && !name.ends_with(file->extension().string())) name += file->extension().string();
    return fromText(std::move(*text), std::move(name));
}

const std::string& ResourceTable::name() const { return data_ ? data_->name : kEmpty; }
size_t ResourceTable::size() const { return rows_ ? rows_->size() : 0; }
// Unchecked: `i` must be below size(), which also rules out a table that was not read.
const TableRow& ResourceTable::operator[](size_t i) const { return (*rows_)[i]; }
ResourceTable::const_iterator ResourceTable::begin() const { return rows_ ? rows_->begin() : kNoRows.begin(); }
ResourceTable::const_iterator ResourceTable::end() const { return rows_ ? rows_->end() : kNoRows.end(); }

// Scans the rows in order and compares text, not numbers, so "1" does not find "01". The pointer
// stays valid as long as some copy of the table lives.
const TableRow* ResourceTable::findRow(std::string_view column, std::string_view value) const {
    for (const auto& row : *this) {
        const std::string_view* cell = row.find(column);
        if (cell && *cell == value) return &row;
    }
    return nullptr;
}

bool ResourceTable::operator==(const ResourceTable& other) const {
    // Comparing read() keeps a table with a header and no rows apart from no table, as both have
    // size 0.
    if (read() != other.read() || size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i)
        if (!((*this)[i] == other[i])) return false;
    return true;
}
