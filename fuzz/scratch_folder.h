#pragma once
// A scratch folder for a target that writes files at every input: in memory where the system
// offers it, made at the first call and removed when the target ends.
#include <cstdlib>
#include <filesystem>
#include <string>

inline const std::filesystem::path& scratchFolder(const char* prefix) {
    // Kept on the heap and never destroyed: the exit handler runs after the destructors of
    // statics made after it was registered, a static path among them, which left the folder.
    static const std::filesystem::path* const dir = [prefix] {
        std::error_code ec;
        const auto root = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                         : std::filesystem::temp_directory_path();
        std::string tmpl = (root / (std::string(prefix) + "-XXXXXX")).string();
        if (!mkdtemp(tmpl.data())) std::abort();
        return new std::filesystem::path(tmpl);
    }();
    [[maybe_unused]] static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code gone;
            std::filesystem::remove_all(*dir, gone);
        });
        return true;
    }();
    return *dir;
}
