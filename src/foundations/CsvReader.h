#pragma once
// The comma-separated dialect our resource tables and the translation table are
// written in. Splitting keeps every character of a cell (quotes included) and then
// cleans it, in this order: line breaks at its end go, every doubled quote becomes
// one, and one pair of enclosing quotes goes. Spaces are kept.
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
};
