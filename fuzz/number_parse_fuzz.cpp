// The big-number parser on arbitrary text (plain digits, a decimal and a unit name, or
// anything else): never a crash or a hang, and the stored digit text reads back as the
// same number.
#include "foundations/Number.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    Number n(text);
    std::string stored = n.ConvertNumberToString();
    if (stored.empty()) std::abort();
    for (char c : stored)
        if (c < '0' || c > '9') std::abort();
    if (Number(stored) != n || Number(stored).ConvertNumberToString() != stored) std::abort();
    (void)n.ToString();
    Number sum = n + n;
    if (sum < n) std::abort();
    return 0;
}
