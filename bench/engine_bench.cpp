#include "platform/engine/engine.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
constexpr int kUnits = 10000;
long wakes = 0;

// Every unit's sequence waits half a second; all of them started on the same frame, so
// at 60 frames a second they all wake on every 30th frame.
class Ticker : public platform::Component {
public:
    int ticks = 0;
    void Start() override { startCoroutine(loop()); }
    void Update() override { ++ticks; }
    platform::Sequence loop() {
        for (;;) {
            co_await platform::waitSeconds(0.5f);
            ++wakes;
        }
    }
};

struct World {
    platform::Engine engine{[] {
        platform::EngineOptions o;
        o.seed = 1;
        return o;
    }()};
    World() {
        platform::setLogQuiet(true);
        engine.scenes().registerScene("Bench", [](platform::Engine& e) {
            for (int i = 0; i < kUnits; ++i) e.createObject("unit").addComponent<Ticker>();
        });
        engine.scenes().loadScene("Bench");
        engine.step();
        // Up to the first frame on which they wake.
        for (const long before = wakes; wakes == before;) engine.step();
    }
    // Steps `frames` frames and times the last of them; `woken` counts its wakes. The
    // frames before it stay out of the CPU time as well.
    double timeLastOf(benchmark::State& state, int frames) {
        state.PauseTiming();
        for (int i = 1; i < frames; ++i) engine.step();
        state.ResumeTiming();
        const long before = wakes;
        const auto start = std::chrono::steady_clock::now();
        engine.step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        woken = wakes - before;
        return seconds;
    }
    long woken = 0;
};
}  // namespace

// The mean frame of 10,000 active components, each with a running sequence.
static void BM_FrameOf10kComponents(benchmark::State& state) {
    World w;
    for (auto _ : state) w.engine.step();
    state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(BM_FrameOf10kComponents)->Unit(benchmark::kMicrosecond);

// Only the frame on which all 10,000 sequences wake at once.
static void BM_FrameAllSequencesWake(benchmark::State& state) {
    World w;
    for (auto _ : state) state.SetIterationTime(w.timeLastOf(state, 30));
    state.counters["woken_in_timed_frame"] = double(w.woken);
}
BENCHMARK(BM_FrameAllSequencesWake)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Only a frame on which no sequence wakes.
static void BM_FrameNoSequenceWakes(benchmark::State& state) {
    World w;
    w.engine.step();  // one past the waking frame
    for (auto _ : state) state.SetIterationTime(w.timeLastOf(state, 30));
    state.counters["woken_in_timed_frame"] = double(w.woken);
}
BENCHMARK(BM_FrameNoSequenceWakes)->Unit(benchmark::kMicrosecond)->UseManualTime();

BENCHMARK_MAIN();
