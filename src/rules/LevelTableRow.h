#pragma once
// Level tables ("decoration", "forgeLvUp", ...) list the total experience of each level.
#include "foundations/ResourceTable.h"

#include <cstddef>

// The first row whose "allExp" is above the experience, and the row before it; none
// once the experience has reached the last row. The rows belong to `table`.
struct LevelTableRow {
    const TableRow* row = nullptr;
    const TableRow* previous = nullptr;
};

inline LevelTableRow levelRowForExp(const ResourceTable& table, int exp) {
    LevelTableRow found;
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].getInteger("allExp") > exp) {
            found.row = &table[i];
            if (i > 0) found.previous = &table[i - 1];
            break;
        }
    }
    return found;
}
