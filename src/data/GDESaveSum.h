#pragma once
// What each copy of the save carries beside it, so that the next start can take the
// newest copy that is whole: the number of the save that wrote it (one more for every
// save of the run, continuing from the highest number found at load), the length and a
// CRC-32 of its stream. The stream itself is unchanged; a copy without a sum (written by
// an earlier build) still loads, after every copy that has one.
//
// A file copy's sums are in "<file>.sum", written before the file itself and listing
// two sums: the new one and the one of what the file held until then. A crash between
// the two writes, or a file write that fails, therefore leaves a file that matches the
// second line; a file that matches neither line is damaged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GDESaveSum {
    uint64_t sequence = 0;
    uint64_t length = 0;
    uint32_t crc = 0;

    static GDESaveSum Of(uint64_t sequence, std::string_view bytes);
    static uint32_t Crc32(std::string_view bytes);
    bool Matches(std::string_view bytes) const { return length == bytes.size() && crc == Crc32(bytes); }
    bool SameStream(const GDESaveSum& o) const { return length == o.length && crc == o.crc; }

    // "<sequence> <length> <crc as 8 hex digits>"
    std::string ToText() const;
    static std::optional<GDESaveSum> FromText(std::string_view text);

    // A sums file: one sum a line, newest first.
    static std::string ListText(const std::vector<GDESaveSum>& sums);
    static std::vector<GDESaveSum> FromListText(std::string_view text);
};
