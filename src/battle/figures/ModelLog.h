#pragma once
// Problems of a figure's data (a kind out of range, a missing slot, an item without a
// picture) are logged once per id and problem, never once per frame or per dressing.
#include <string>

namespace platform {
class Engine;
}

class ModelLog {
public:
    static void once(platform::Engine& engine, int id, const std::string& problem);
};
