// The big-number parser on arbitrary text (plain digits, a decimal and a unit name, or
// anything else): never a crash or a hang; the stored digit text is plain digits and
// reads back to the same text, also after arithmetic.
#include "foundations/Number.h"
#include "platform/engine/log.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void checkStored(const Number& n) {
    const std::string stored = n.ConvertNumberToString();
    if (stored.empty() || (stored.size() > 1 && stored[0] == '0')) std::abort();
    for (char c : stored)
        if (c < '0' || c > '9') std::abort();
    if (Number(stored).ConvertNumberToString() != stored) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::setLogQuiet(true), true);  // unreadable texts are logged
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    Number n(text);
    checkStored(n);
    (void)n.ToString();
    checkStored(n + n);
    checkStored(n - Number(7));
    return 0;
}
