#pragma once
// Reads a save: the bytes of a binary object stream (docs/save-format.md) into the
// table of stored values. The bytes may come from the network (the cloud copy), so any
// input either gives a table or is refused with a reason; references are resolved
// after the whole stream is read, each object other than a text is used once (which
// rules out cycles and shared lists), and the texts that references expand to are
// bounded by the size of the input.
#include "data/GDETable.h"

#include <optional>
#include <string>
#include <string_view>

class GDESaveReader {
public:
    static std::optional<GDETable> Decode(std::string_view bytes, std::string* why = nullptr);
};
