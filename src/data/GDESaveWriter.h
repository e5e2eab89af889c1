#pragma once
// Writes the table of stored values as a binary object stream (docs/save-format.md).
// Every table can be written, and GDESaveReader reads what this writes back to the same
// table; a text that is not valid UTF-8 is stored with U+FFFD in place of each bad byte,
// as the format's strings are UTF-8.
#include "data/GDETable.h"

#include <string>

class GDESaveWriter {
public:
    static std::string Serialize(const GDETable& table);
    // The same into `out`, whose storage is reused: the periodic save writes one buffer.
    static void Serialize(const GDETable& table, std::string& out);
};
