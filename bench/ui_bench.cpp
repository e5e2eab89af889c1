#include "platform/engine/engine.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/builder.h"
#include "platform/ui/ui_system.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
using namespace platform;

// A busy screen: 10 panels, each with a title, 4 labelled buttons and 25 icons, over a
// background: 300 widgets, 50 of them texts.
void buildScreen(Engine& e) {
    auto root = ui::canvas(e, "Screen");
    root.image({}, Color::rgba8(20, 24, 36));
    for (int p = 0; p < 10; ++p) {
        auto panel = ui::panel(root, "Panel" + std::to_string(p), {580, 400});
        panel.anchor(0, 1).pivot(0, 1).at(20 + float(p % 2) * 620, -20 - float(p / 2) * 450);
        auto& title = ui::text(panel, "Title", "Panel <color=#FFD060>" + std::to_string(p) + "</color> 面板",
                               36, TextAnchor::MiddleLeft, Color::white(), {540, 50});
        ui::Node(title.gameObject()).anchor(0, 1).pivot(0, 1).at(20, -10);
        for (int b = 0; b < 4; ++b) {
            auto& button =
                ui::button(panel, "B" + std::to_string(b), "Go " + std::to_string(b), {}, {130, 70});
            ui::Node(button.gameObject()).anchor(0, 1).pivot(0, 1).at(10 + float(b) * 140, -70);
        }
        auto& grid = ui::grid(panel, "Icons", {90, 40}, {10, 10}, {560, 240});
        ui::Node(grid.gameObject()).anchor(0, 1).pivot(0, 1).at(10, -150);
        for (int i = 0; i < 25; ++i)
            ui::Node(grid.gameObject())
                .child("I" + std::to_string(i))
                .image({}, Color::rgba8(60 + i * 7, 120, 200 - i * 5));
    }
}

struct Screen {
    Engine engine{[] {
        EngineOptions o;
        o.seed = 1;
        return o;
    }()};
    std::shared_ptr<sdl::Media> media;
    Screen() {
        setLogQuiet(true);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        media = sdl::mediaFor(engine);
        engine.scenes().registerScene("Bench", buildScreen);
        engine.scenes().loadScene("Bench");
        engine.step();
    }
};
} // namespace

// Layout of every node and the list of draw commands, as each frame makes them.
static void BM_LayoutAndDrawList(benchmark::State& state) {
    Screen s;
    auto& ui = UiSystem::of(s.engine);
    size_t commands = 0;
    for (auto _ : state) {
        DrawList list = ui.buildDrawList();
        commands = list.commands.size();
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = double(commands);
}
BENCHMARK(BM_LayoutAndDrawList)->Unit(benchmark::kMicrosecond);

// The software renderer drawing that list at the full reference size; texts come from
// the cache after the first frame.
static void BM_RasteriseFullFrame(benchmark::State& state) {
    Screen s;
    auto& ui = UiSystem::of(s.engine);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1242, 2280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::Renderer renderer(r, *s.media, surface);
        DrawList list = ui.buildDrawList();
        renderer.draw(list);
        size_t glyphRuns = renderer.textRenders();
        for (auto _ : state) {
            renderer.draw(list);
            SDL_RenderPresent(r);
        }
        state.counters["text_runs_rendered_again"] = double(renderer.textRenders() - glyphRuns);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RasteriseFullFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
