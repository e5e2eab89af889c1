#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    int frames = -1;  // -1: until quit
    std::string scene;
    std::string dataDir;
    std::string edition;
    std::string screenshot;
    float seconds = 0;
    std::optional<uint32_t> seed;  // the generator's seed; none: from the clock
    std::string language;          // a locale code that stands for the desktop's; empty: the desktop's
    bool verbose = false;          // the whole log to the console as well
    bool help = false;
    bool version = false;
};

// Parses the command line. On bad input returns nothing and fills `error`.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* appUsage();
