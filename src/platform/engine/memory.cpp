/*
 * Asks the C library to hand back free heap pages and adds the cost to a tally kept per engine.
 */
#include "platform/engine/memory.h"

#include "platform/engine/engine.h"

#include <ctime>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

MemoryReleases& MemoryReleases::of(Engine& engine) { return engine.state<MemoryReleases>(); }

namespace {
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

void releaseFreeMemory(Engine& engine) {
    auto& releases = MemoryReleases::of(engine);
    const double start = threadCpuSeconds();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    // CPU time of this thread, so waiting is not counted. Without glibc the call still counts.
    releases.cpuSeconds += threadCpuSeconds() - start;
    ++releases.calls;
}

}  // namespace platform
