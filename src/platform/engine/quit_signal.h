#pragma once
// Quitting a run. Every way the player leaves (the window's close, the desktop's quit
// signals, the game's own quit answer) goes through quitRun, which runs the
// application's pause first, as a phone pauses an application before it ends it:
// whatever saves on pause saves now. A signal handler may do almost nothing, so
// SIGTERM and SIGINT only raise a flag that the engine takes at its next frame.
namespace platform {

class Engine;

// Pauses the application once and asks the run to end; later calls do nothing more.
void quitRun(Engine& engine);

void catchQuitSignals();
// True once for each signal that arrived since the last call.
bool takeQuitSignal();

}  // namespace platform
