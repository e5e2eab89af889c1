#pragma once
// A resource table: the rows of a comma-separated text whose first record names the
// columns. A row maps a column name to its cell text. A table never changes once read;
// its cells are views into text the table owns, and copies of a table (and of its
// rows) share it, so a cached table handed to many callers is one object.
#include "foundations/CsvReader.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace detail {
struct TableData;
}

class TableRow {
public:
    // The cell of a column, or none when the table has no such column.
    const std::string_view* find(std::string_view column) const;
    bool has(std::string_view column) const { return find(column) != nullptr; }
    // The cell text; the empty text when the column is missing.
    std::string_view operator[](std::string_view column) const;

    // Typed cells. An empty cell reads as 0; a missing column or a cell that is not a
    // number reads as 0 too, and says so in the log once per table and column.
    std::string getString(std::string_view column) const;
    int getInteger(std::string_view column) const;
    float getFloat(std::string_view column) const;

    int line() const { return line_; }  // where the row starts in its file
    size_t columnCount() const;
    bool operator==(const TableRow& other) const;  // same columns, same cells

private:
    friend class ResourceTable;
    void report(std::string_view column, std::string_view problem) const;

    std::shared_ptr<const detail::TableData> data_;
    size_t first_ = 0;  // its first cell in the table's cells
    int line_ = 0;
};

class ResourceTable {
public:
    using const_iterator = std::vector<TableRow>::const_iterator;

    ResourceTable() = default;  // no table: reads as empty, `read()` is false

    // `name` appears in log lines, e.g. "Data/enemy.csv". A record after the header
    // with fewer cells than the header makes the table unreadable: the result is no
    // table and the log names the line.
    static ResourceTable fromText(std::string text, std::string name);
    static ResourceTable fromRecords(const CsvReader::Records& records, std::string name);
    // The text resource at `path` ("Data/enemy") of the current engine.
    static ResourceTable load(std::string_view path);

    bool read() const { return data_ != nullptr; }
    const std::string& name() const;
    size_t size() const;
    bool empty() const { return size() == 0; }
    const TableRow& operator[](size_t i) const;
    const_iterator begin() const;
    const_iterator end() const;
    // The first row whose cell in `column` is exactly `value`, or none.
    const TableRow* findRow(std::string_view column, std::string_view value) const;

    // The same list of rows (not merely equal rows).
    bool sameRows(const ResourceTable& other) const { return data_ && data_ == other.data_; }
    bool operator==(const ResourceTable& other) const;

private:
    static ResourceTable fromParts(std::shared_ptr<const detail::TableData> data,
                                   const std::vector<std::pair<size_t, int>>& rowStarts);

    std::shared_ptr<const detail::TableData> data_;
    std::shared_ptr<const std::vector<TableRow>> rows_;
};

// A decimal 32-bit integer with optional white space around it and one leading sign;
// false for anything else, including values outside the 32-bit range.
bool parseTableInteger(std::string_view text, int& out);
bool parseTableFloat(std::string_view text, float& out);
