// The save reader on arbitrary bytes: it must refuse or decode, never crash, hang or
// allocate without bound; and a table it decodes must survive the writer unchanged.
#include "data/GDESaveReader.h"
#include "data/GDESaveWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto table = GDESaveReader::Decode(bytes);
    if (!table) return 0;
    std::string written = GDESaveWriter::Serialize(*table);
    auto again = GDESaveReader::Decode(written);
    if (!again || !GDESameTable(*table, *again)) std::abort();
    if (GDESaveWriter::Serialize(*again) != written) std::abort();
    return 0;
}
