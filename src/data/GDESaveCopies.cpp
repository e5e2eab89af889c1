/*
 * Reads and writes files that have a ".sum" file beside them listing the checksums their bytes may
 * match. writeFile lists both the new bytes and the ones being replaced, so readFile can find a
 * match whether or not the second of its two writes took place. What readFile returns gives,
 * through holding, the sum to pass to the next writeFile.
 */
#include "data/GDESaveCopies.h"

#include "data/GDESaveFormat.h"
#include "platform/engine/engine.h"
#include "platform/engine/file_keeping.h"
#include "platform/engine/files.h"

namespace GDESaveCopies {

std::filesystem::path dataFile(std::string_view name) {
    auto& folder = platform::Engine::current().dataFolder();
    return folder.path().empty() ? std::filesystem::path() : folder.file(name);
}

std::filesystem::path sumsOf(const std::filesystem::path& file) {
    std::filesystem::path p = file;
    p += ".sum";
    return p;
}

bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

std::optional<GDESaveSum> FileCopy::holding() const {
    if (!read || damaged) return std::nullopt;
    return match ? *match : GDESaveSum::Of(0, bytes);
}

FileCopy readFile(const std::filesystem::path& file) {
    FileCopy c;
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    // When the size cannot be had, the read below decides and gives the reason.
    if (!ec && size > GDESaveFormat::kMaxBytes) {  // the earlier locations may be shared storage
        c.why = "it is larger than 64 MiB";
        return c;
    }
    auto bytes = platform::files::readAll(file);
    if (!bytes) {
        c.why = "it cannot be read";
        return c;
    }
    c.read = true;
    c.bytes = std::move(*bytes);
    if (auto sums = platform::files::readAll(sumsOf(file))) c.sums = GDESaveSum::FromListText(*sums);
    // The sum of the bytes is computed once, whatever the sums file lists.
    std::optional<uint32_t> crc;
    for (auto& s : c.sums) {
        // Lengths are compared first, so the checksum is computed only when a listed length fits.
        if (s.length != c.bytes.size()) continue;
        if (!crc) crc = GDESaveSum::Crc32(c.bytes);
        if (*crc == s.crc) {
            c.match = s;
            break;
        }
    }
    // With no sums listed there is nothing to contradict the bytes, so the copy counts as
    // undamaged, without a match.
    if (!c.sums.empty() && !c.match) {
        c.damaged = true;
        c.why = "its checksum does not match";
    }
    return c;
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes, const GDESaveSum& sum,
               const std::optional<GDESaveSum>& holding, std::string& why) {
    if (file.empty()) {
        why = "there is no data folder";
        return false;
    }
    std::vector<GDESaveSum> sums{sum};
    if (holding && !holding->SameStream(sum)) sums.push_back(*holding);
    // The order matters: file first, a stop between the writes would leave new bytes beside old
    // sums, which readFile reports as damaged. If the sums cannot be written, the file is not
    // touched.
    return platform::files::writeAtomic(sumsOf(file), GDESaveSum::ListText(sums), &why) &&
           platform::files::writeAtomic(file, bytes, &why);
}

std::filesystem::path keepAside(std::string_view name, const std::string& bytes) {
    auto file = dataFile(name);
    if (file.empty()) return {};
    auto& engine = platform::Engine::current();
    return platform::files::keepAside(file, platform::files::stampOf(engine.clock().utcNow()), &bytes);
}

}  // namespace GDESaveCopies
