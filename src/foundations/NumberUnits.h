#pragma once
// The index of the top group of a Number; its name is the unit shown after the top group.
// "BE" shares the value of "BD", so every later name is one lower than its position.
#include <cstdint>
#include <optional>
#include <string_view>

enum class NumberUnits : int32_t {
    N, K, M, B, T, AA, AB, AC, AD, AE, AF, AG, AH, AI, AJ, AK, AL, AM, AN, AO, AP, AQ, AR, AS, AT,
    AU, AV, AW, AX, AY, AZ, BA, BB, BC, BD, BE = 34, BF, BG, BH, BI, BJ, BK, BL, BM, BN, BO, BP, BQ,
    BR, BS, BT, BU, BV, BW, BX, BY, BZ
};

// The name shown for a group index ("BD" for 34); empty above 55, which has no name.
std::string_view NumberUnitsName(int index);
// The value of a member given by its exact name; none for any other text.
std::optional<int> NumberUnitsFromName(std::string_view name);
