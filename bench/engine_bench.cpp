#include "platform/engine/engine.h"

#include <benchmark/benchmark.h>

namespace {
class Ticker : public platform::Component {
public:
    int ticks = 0;
    void Start() override { startCoroutine(loop()); }
    void Update() override { ++ticks; }
    platform::Sequence loop() {
        for (;;) co_await platform::waitSeconds(0.5f);
    }
};
}  // namespace

// One frame of 10,000 active components, each with a running sequence.
static void BM_FrameOf10kComponents(benchmark::State& state) {
    platform::setLogQuiet(true);
    platform::EngineOptions o;
    o.seed = 1;
    platform::Engine engine(o);
    engine.scenes().registerScene("Bench", [](platform::Engine& e) {
        for (int i = 0; i < 10000; ++i) e.createObject("unit").addComponent<Ticker>();
    });
    engine.scenes().loadScene("Bench");
    engine.step();
    for (auto _ : state) engine.step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10kComponents)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
