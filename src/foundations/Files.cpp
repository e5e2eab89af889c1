#include "foundations/Files.h"

#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/resources.h"

#include <fstream>
#include <stdexcept>

std::string Files::ReadDataFile(const std::string& filename) {
    platform::Engine& engine = platform::Engine::current();
    // Only plain names inside the data folder; anything climbing out falls to the assets,
    // which refuse it too.
    bool plain = !filename.empty() && filename.front() != '/' && filename.find("..") == std::string::npos;
    if (plain) {
        std::ifstream in(engine.dataFolder().file(filename + ".txt"));
        if (in) {
            std::string out, line;
            while (std::getline(in, line)) out += line + "\n";
            return out;
        }
    }
    if (auto text = engine.resources().loadText(filename)) return *text;
    throw std::runtime_error("Couldn't load " + filename + " file.");
}
