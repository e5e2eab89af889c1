#include "platform/engine/engine.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/builder.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

// A software target at the full reference size, and a renderer drawing into it.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1242, 2280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<sdl::Renderer> renderer;
    explicit Target(Screen& s) : renderer(std::make_unique<sdl::Renderer>(r, *s.media, surface)) {}
    ~Target() {
        renderer.reset();
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
};

// One whole frame as the game makes it: the engine's step, the layout and the draw
// list, and the raster into the target.
void frame(Screen& s, Target& t) {
    s.engine.step();
    DrawList list = UiSystem::of(s.engine).buildDrawList();
    t.renderer->draw(list);
    SDL_RenderPresent(t.r);
}

void report(benchmark::State& state, const Target& t, size_t framesBefore, size_t partBefore) {
    state.counters["frames_rasterised"] = double(t.renderer->framesDrawn() - framesBefore) / double(state.iterations());
    state.counters["in_part"] = double(t.renderer->framesDrawnInPart() - partBefore) / double(state.iterations());
}
} // namespace

// Nothing changes from frame to frame.
static void BM_Frame_Static(benchmark::State& state) {
    Screen s;
    Target t(s);
    frame(s, t);
    const size_t drawn = t.renderer->framesDrawn(), part = t.renderer->framesDrawnInPart();
    for (auto _ : state) frame(s, t);
    report(state, t, drawn, part);
}
BENCHMARK(BM_Frame_Static)->Unit(benchmark::kMillisecond);

// The ten panel titles show a new number every frame, as counters do.
static void BM_Frame_TenLabelsChanging(benchmark::State& state) {
    Screen s;
    Target t(s);
    std::vector<Text*> titles;
    for (int p = 0; p < 10; ++p)
        titles.push_back(s.engine.find("Screen/Panel" + std::to_string(p) + "/Title")->getComponent<Text>());
    // The titles take the counter's form before the untimed first frame, so the timed
    // frames change only their digits and the list keeps its length: each frame is the
    // partial redraw a running counter makes, not one whole redraw spread over the run.
    for (size_t p = 0; p < titles.size(); ++p) titles[p]->text = "Panel " + std::to_string(p) + ": 0";
    frame(s, t);
    const size_t drawn = t.renderer->framesDrawn(), part = t.renderer->framesDrawnInPart();
    int count = 0;
    for (auto _ : state) {
        ++count;
        for (size_t p = 0; p < titles.size(); ++p) titles[p]->text = "Panel " + std::to_string(p) + ": " + std::to_string(count);
        frame(s, t);
    }
    report(state, t, drawn, part);
}
BENCHMARK(BM_Frame_TenLabelsChanging)->Unit(benchmark::kMillisecond);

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

// The software renderer drawing the whole list at the full reference size, every
// frame: the background alternates between two shades, so no frame equals the last one
// and each is drawn whole. Texts come from the cache after the first frame.
static void BM_RasteriseWholeFrame(benchmark::State& state) {
    Screen s;
    Target t(s);
    auto& ui = UiSystem::of(s.engine);
    DrawList lists[2] = {ui.buildDrawList(), ui.buildDrawList()};
    lists[1].commands.front().color = Color::rgba8(21, 24, 36);
    t.renderer->draw(lists[0]);
    const size_t glyphRuns = t.renderer->textRenders(), drawn = t.renderer->framesDrawn(),
                 part = t.renderer->framesDrawnInPart();
    size_t k = 0;
    for (auto _ : state) {
        t.renderer->draw(lists[++k % 2]);
        SDL_RenderPresent(t.r);
    }
    state.counters["text_runs_rendered_again"] = double(t.renderer->textRenders() - glyphRuns);
    report(state, t, drawn, part);
}
BENCHMARK(BM_RasteriseWholeFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
