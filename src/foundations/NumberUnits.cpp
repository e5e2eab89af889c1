/*
 * Translates between group indices and unit names through one table in which a name's position is
 * its index.
 */
#include "foundations/NumberUnits.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 56> kShownNames = {
    "N", "K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "AK", "AL",
    "AM", "AN", "AO", "AP", "AQ", "AR", "AS", "AT", "AU", "AV", "AW", "AX", "AY", "AZ", "BA", "BB",
    "BC", "BD", "BF", "BG", "BH", "BI", "BJ", "BK", "BL", "BM", "BN", "BO", "BP", "BQ", "BR", "BS",
    "BT", "BU", "BV", "BW", "BX", "BY", "BZ"
};
}  // namespace

std::string_view NumberUnitsName(int index) {
    if (index < 0 || index >= int(kShownNames.size())) return {};
    return kShownNames[size_t(index)];
}

std::optional<int> NumberUnitsFromName(std::string_view name) {
    // The table has no "BE", so it is answered before the search: it gives 34, which
    // NumberUnitsName turns back into "BD".
    if (name == "BE") return int(NumberUnits::BE);
    for (size_t i = 0; i < kShownNames.size(); ++i)
        if (kShownNames[i] == name) return int(i);
    return std::nullopt;
}
