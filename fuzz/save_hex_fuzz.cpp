// Both hex readers on arbitrary text, and the reader on what they give: the settings-
// store reader is the stricter, so what it accepts the cloud reader gives alike, and
// writing its bytes again gives the text back in upper case.
#include "data/GDEHexText.h"
#include "data/GDESaveReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto strict = GDEHexText::HexStringToBytes(text);
    auto lenient = GDEHexText::CloudTextToBytes(text);
    if (strict) {
        std::string upper(text);
        for (auto& c : upper)
            if (c >= 'a' && c <= 'f') c = char(c - 'a' + 'A');
        if (GDEHexText::FromBytes(*strict) != upper) std::abort();
        if (!text.empty() && (!lenient || *lenient != *strict)) std::abort();
        GDESaveReader::Decode(*strict);
    }
    if (lenient) GDESaveReader::Decode(*lenient);
    return 0;
}
