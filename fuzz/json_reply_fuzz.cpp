// The JSON reply helpers on arbitrary server answers: a reply that is not JSON, not an
// object, or holds the wrong kinds gives the fallbacks, never a crash.
#include "platform/services/json.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto reply = platform::parseJson(text);
    if (!reply) return 0;
    (void)platform::jsonInt(*reply, "resultCode", -1);
    (void)platform::jsonText(*reply, "resultMsg", "");
    (void)platform::jsonText(*reply, "data", "");
    if (reply->is_object())
        for (auto& [key, value] : reply->items()) {
            (void)platform::jsonInt(value, key, 0);
            (void)platform::jsonText(value, key, "");
        }
    return 0;
}
