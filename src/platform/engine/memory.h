#pragma once
// Memory the heap keeps free after a scene is gone goes back to the system: a town of
// fifteen thousand components freed for a battle leaves its pages behind otherwise, kept
// resident for allocations that may never come.
#include <cstdint>

namespace platform {

class Engine;

// What an engine gave back so far: how often, and the CPU it took.
struct MemoryReleases {
    uint64_t calls = 0;
    double cpuSeconds = 0;
    static MemoryReleases& of(Engine& engine);
};

// Returns the whole free pages of every heap to the system (glibc's malloc_trim: the
// free top of the main heap and the pages inside its free blocks); the bytes in use stay
// where they are. Nothing where the C library has no such call. Counted in the engine.
void releaseFreeMemory(Engine& engine);

}  // namespace platform
