/*
 * Turns SIGTERM and SIGINT into a flag to be polled from normal code, and ends an engine's run on
 * request.
 */
#include "platform/engine/quit_signal.h"

#include "platform/engine/engine.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {
volatile std::sig_atomic_t g_signalled = 0;
std::atomic<bool> g_catching{false};

// Only sets a sig_atomic_t, since very little is allowed inside a signal handler.
extern "C" void onQuitSignal(int) { g_signalled = 1; }
}  // namespace

void quitRun(Engine& engine) {
    if (engine.quitRequested()) return;
    engine.quit();
    engine.applicationPause(true);
}

void catchQuitSignals() {
    struct sigaction sa = {};
    sa.sa_handler = onQuitSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    g_catching = true;
}

bool takeQuitSignal() {
    if (!g_catching.load(std::memory_order_relaxed) || !g_signalled) return false;
    // Reading clears the flag, so several signals between two polls count as one.
    g_signalled = 0;
    return true;
}

}  // namespace platform
