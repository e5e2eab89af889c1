/*
 * Turns the command line into an AppOptions, or into an error text when an argument is unknown,
 * lacks its value or has a bad one. parseAppOptions walks the arguments once, left to right, and
 * stops at the first mistake; the small helpers above it check numbers and language codes. A rule
 * that ties two options together is checked after the walk, so their order doesn't matter.
 */
#include "app_options.h"

#include <cstdlib>

namespace {
// Accepts 0 to 1000000000 and leaves out untouched on failure. The whole string must be used up:
// "12x" stops at the x and fails. An empty string has nothing left over either, so it needs its
// own test. A number too big for long comes back clamped to the limit of long and fails the range
// check.
bool toInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end || v < 0 || v > 1000000000) return false;
    out = int(v);
    return true;
}
bool toFloat(const std::string& s, float& out) {
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // Written as !(v >= 0) so that "nan" fails too, since every comparison with it is false; "inf"
    // falls to the upper limit.
    if (s.empty() || *end || !(v >= 0) || v > 1e6f) return false;
    out = v;
    return true;
}
// The codes of the languages the game has texts for; a simplified-Chinese device reads
// the traditional texts, as on a phone.
bool knownLanguage(const std::string& code) {
    // The match is exact, case included: "zh-CN" and "ZH" are refused.
    for (const char* c : {"en", "zh", "zh_CN", "zh_TW"})
        if (code == c) return true;
    return false;
}
}  // namespace

// Kept by hand beside the option chain in parseAppOptions: an option added there needs its line
// here.
const char* appUsage() {
    return "usage: vantorels [options]\n"
           "  --headless            run without a window (a stepped clock at 60 frames a second)\n"
           "  --frames N            stop after N frames\n"
           "  --scene NAME          start in scene NAME instead of the first scene\n"
           "  --data-dir DIR        keep the save, settings and log in DIR\n"
           "  --edition NAME        run as edition NAME (GP, IOS, OFFICIAL, TAPTAP, ADSONLY, TORVEN)\n"
           "  --seed N              seed the generator with N, so a headless run repeats\n"
           "  --language CODE       play as if the desktop's language were CODE (en, zh, zh_CN, zh_TW);\n"
           "                        without it the locale decides (LC_ALL, LC_MESSAGES, LANG)\n"
           "  --verbose             print the whole log, not only errors (it is always in log.txt)\n"
           "  --screenshot FILE     render one frame to FILE (PNG) and exit\n"
           "  --seconds S           with --screenshot: the frame after S seconds\n"
           "  --help                show this text\n"
           "  --version             show the version\n";
}

std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    bool secondsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current one and moves i onto it, so the loop doesn't read
        // it again as an option. It is taken as it stands, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--language") {
            if (!value(o.language)) return std::nullopt;
            if (!knownLanguage(o.language)) {
                error = "--language knows en, zh, zh_CN and zh_TW, not '" + o.language + "'";
                return std::nullopt;
            }
        }
        else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!toInt(v, o.frames)) {
                error = "--frames needs a whole number, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            secondsGiven = true;
            if (!toFloat(v, o.seconds)) {
                error = "--seconds needs a number of seconds, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // Read into a local so that o.seed stays empty unless a valid number was given. toInt
            // lets no negative through, so the cast keeps the value.
            int seed = 0;
            if (!toInt(v, seed)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = uint32_t(seed);
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--edition") {
            if (!value(o.edition)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // A stepped clock exists only for the picture; a window runs on real time.
    if (secondsGiven && o.screenshot.empty()) {
        error = "--seconds goes with --screenshot";
        return std::nullopt;
    }
    return o;
}
