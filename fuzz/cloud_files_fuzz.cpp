// The local cloud store's files on arbitrary contents (a records file and the users
// file, split from one input): a request on them answers or fails, never crashes; a
// file it cannot use is set aside, not written over.
#include "platform/engine/log.h"
#include "scratch_folder.h"
#include "platform/services/local_cloud_store.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace {
const std::filesystem::path& folder() { return scratchFolder("vantorels-cloud-fuzz"); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::setLogQuiet(true), true);  // a hostile input is logged at length
    (void)quiet;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t cut = input.find('\0');
    std::string_view records = input.substr(0, cut);
    std::string_view users = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    std::error_code ec;
    std::filesystem::remove_all(folder(), ec);
    std::filesystem::create_directories(folder() / "records");
    std::ofstream(folder() / "records" / "gameData.json", std::ios::binary) << records;
    std::ofstream(folder() / "users.json", std::ios::binary) << users;

    platform::LocalCloudOptions o;
    o.folder = folder();
    o.passwordIterations = 1;
    platform::LocalCloudStore store(o);
    store.find("gameData", "userName", platform::CloudValue(std::string("ruler")),
               [](const platform::CloudResult&, std::vector<platform::CloudRecord>) {});
    store.logIn("ruler", "password", [](const platform::CloudResult&, platform::CloudUser) {});
    store.waitIdle();
    return 0;
}
