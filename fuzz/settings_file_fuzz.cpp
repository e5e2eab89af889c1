// The settings file's reader on arbitrary text: it must refuse or read, never crash or
// hang; what it reads must be written and read back to the same values.
#include "platform/engine/settings_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::settings_file::Parsed parsed;
    std::string error;
    if (!platform::settings_file::parse(text, parsed, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::string written = platform::settings_file::write(parsed.values);
    platform::settings_file::Parsed again;
    if (!platform::settings_file::parse(written, again, error) || again.values != parsed.values || !again.dropped.empty())
        std::abort();
    return 0;
}
