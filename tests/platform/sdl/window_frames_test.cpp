// Played frames drawn as the window draws them (its renderer on SDL's dummy video driver,
// the game's screen letterboxed into a smaller window) and on the persistent software
// target that redraws only what changed: after any run of frames each shows exactly what
// a fresh whole redraw of the last list shows.
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/units/ZNGoldController.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/canvas_size.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"
#include "town/level_select_world.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The golden pictures' screen in a window at the scale the game's window opens with
// (540 x 991 for the whole 1242 x 2280): small enough to draw every frame under the
// sanitisers, and a scale that is no whole number, as the window's is.
constexpr Vec2 kScreen = ui::kGoldenSize;
constexpr int kWindowWidth = 180, kWindowHeight = 330;
constexpr int kCheckEvery = 20;   // frames between comparisons
constexpr size_t kReplayed = 150; // frames of a battle drawn up to its second kill
constexpr float kTallestLine = 0.25f; // of the screen's height, for one line of text

// The first row whose pixels differ, or -1.
int firstDifferentRow(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return 0;
    const size_t row = size_t(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, row) != 0)
            return y;
    return -1;
}

// Every row the same as the first: an empty picture.
bool plain(const SDL_Surface* s) {
    const size_t row = size_t(s->w) * s->format->BytesPerPixel;
    const auto* first = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* line = first + y * s->pitch;
        for (size_t x = 0; x < row; ++x)
            if (line[x] != first[x % s->format->BytesPerPixel]) return false;
    }
    return true;
}

// A window and the renderer the game's window loop makes for it.
struct Window {
    SDL_Window* window;
    SDL_Renderer* r;
    std::unique_ptr<sdl::WindowPainter> painter;
    Window(sdl::Media& media, Vec2 logical)
        : window(SDL_CreateWindow("frames", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_HIDDEN)),
          r(window ? sdl::windowRenderer(window) : nullptr) {
        if (r) painter = std::make_unique<sdl::WindowPainter>(r, media, logical);
    }
    ~Window() {
        painter.reset();
        if (r) SDL_DestroyRenderer(r);
        if (window) SDL_DestroyWindow(window);
    }
    void frame(const DrawList& list, Color background) {
        painter->draw(list, background);
        painter->present();
    }
    const SDL_Surface* picture() const { return SDL_GetWindowSurface(window); }
};

// The software target whose pixels stay from frame to frame, as screenshots use it.
struct Kept {
    SDL_Surface* surface;
    SDL_Renderer* r;
    std::unique_ptr<sdl::Renderer> renderer;
    Kept(sdl::Media& media, Vec2 size)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_ARGB8888)),
          r(SDL_CreateSoftwareRenderer(surface)), renderer(std::make_unique<sdl::Renderer>(r, media, surface)) {}
    ~Kept() {
        renderer.reset();
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
    void frame(const DrawList& list, Color background) {
        renderer->draw(list, background);
        SDL_RenderPresent(r);
    }
};

class WindowFrames : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // The screen's size and the fonts that measure its texts, before any scene is built.
    void prepare(Engine& engine) {
        engine_ = &engine;
        UiSystem::of(engine).setScreenSize(kScreen);
        media_ = sdl::mediaFor(engine);
        window_ = std::make_unique<Window>(*media_, kScreen);
        ASSERT_TRUE(window_->painter) << SDL_GetError();
        kept_ = std::make_unique<Kept>(*media_, kScreen);
    }

    Color background() const {
        if (auto* cam = Camera::main(*engine_)) return cam->background;
        return Color::black();
    }

    // Runs `frames` frames, each after `change`, and draws them.
    void play(int frames, const std::function<void(int)>& change = {}) {
        auto& ui = UiSystem::of(*engine_);
        for (int f = 0; f < frames && !::testing::Test::HasFatalFailure(); ++f) {
            if (change) change(f);
            engine_->step(1.0 / 60);
            draw(ui.buildDrawList(), background(), f == frames - 1);
        }
    }

    // One frame in the window and on the kept target; every few frames, and when `last`,
    // both are compared with a whole redraw. A line of text a quarter of the screen tall is
    // a label laid out in world units instead of a canvas's pixels.
    void draw(const DrawList& list, Color bg, bool last) {
        for (const DrawCommand& c : list.commands)
            if (c.kind == DrawCommand::Kind::Text && c.size.y > kTallestLine * float(list.height) && !toldTall_) {
                ADD_FAILURE() << "\"" << c.text << "\" drawn " << c.size.y << " px tall in frame " << played_;
                toldTall_ = true;
            }
        window_->frame(list, bg);
        kept_->frame(list, bg);
        if (++played_ % kCheckEvery == 0 || last) compare(list, bg);
    }

    void compare(const DrawList& list, Color bg) {
        Window fresh(*media_, kScreen);
        ASSERT_TRUE(fresh.painter) << SDL_GetError();
        fresh.frame(list, bg);
        ASSERT_FALSE(plain(window_->picture())) << "the window shows nothing after frame " << played_;
        ASSERT_EQ(firstDifferentRow(window_->picture(), fresh.picture()), -1)
            << "the window after frame " << played_ << " differs from a whole redraw";
        Kept whole(*media_, kScreen);
        whole.frame(list, bg);
        ASSERT_EQ(firstDifferentRow(kept_->surface, whole.surface), -1)
            << "the kept target after frame " << played_ << " differs from a whole redraw";
    }

    Engine* engine_ = nullptr;
    std::shared_ptr<sdl::Media> media_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Kept> kept_;
    int played_ = 0;
    bool toldTall_ = false;
};

ZNDataManager& dm() { return ZNDataManager::Instance(); }
ZNGameManager& gm() { return ZNGameManager::Instance(); }

} // namespace

// Level 1 fought by the team of three until two enemies have fallen and shown their coins.
TEST_F(WindowFrames, ABattleWithKills) {
    PlayWorld w;
    prepare(w.engine());
    ownBattleTeam("frames", {5, 100005, 200005});
    dm().settingData->set_isAutoBattle(true);
    gm().currentLevel = 1;
    gm().DEBUG_GODLIKE = true; // the knights stand, so the level goes on to its kills
    struct Reset {
        ~Reset() { ZNGameManager::Instance().DEBUG_GODLIKE = false; }
    } reset;
    w.load("GameScene");
    auto captions = [] {
        int shown = 0;
        if (auto* gc = ZNGameController::Instance())
            for (auto& u : gc->battleManager->allUnits)
                if (u && !u->isHero() && u->_goldController && u->_goldController->goldText &&
                    u->_goldController->goldText->gameObject().activeInHierarchy())
                    ++shown;
        return shown;
    };
    // Headless up to the second kill, then the last seconds of it drawn frame by frame.
    std::deque<std::pair<DrawList, Color>> recent;
    auto& ui = UiSystem::of(w.engine());
    for (int f = 0; f < 60 * 60 && captions() < 2; ++f) {
        w.engine().step(1.0 / 60);
        recent.emplace_back(ui.buildDrawList(), background());
        if (recent.size() > kReplayed) recent.pop_front();
    }
    ASSERT_GE(captions(), 2) << "two kills within a minute";
    for (size_t i = 0; i < recent.size() && !HasFatalFailure(); ++i) draw(recent[i].first, recent[i].second, false);
    play(12);
}

// The level select grows in from the town, its list is scrolled by the scrollbar from the
// top to the bottom and back a little, the battle team opens over it and closes, and the
// level select closes to the town.
TEST_F(WindowFrames, TheLevelSelectScrolledAndPanelsOpenedAndClosed) {
    LevelSelectWorld t;
    prepare(t.world.engine());
    t.kingdom(257, 2, 0);
    t.seatOneKnight();
    t.enter();
    play(4);
    ui::queueTap(t.world.engine(), UiSystem::of(t.world.engine()).screenRectOf(t.at("HomeCanvas/StartButton")).center());
    play(30);
    ASSERT_TRUE(t.world.shown("HomeCanvas/LevelSelect")) << "the level select opened";
    ASSERT_TRUE(t.at(std::string(LevelSelectWorld::kSelect) + "Scrollbar").activeInHierarchy());
    auto& bar = *t.at(std::string(LevelSelectWorld::kSelect) + "Scrollbar").getComponent<Slider>();
    play(30, [&](int f) { bar.setValue(1.0f - float(f) / 29.0f); });
    play(10, [&](int f) { bar.setValue(float(f) / 30.0f); });
    auto tapOn = [&](const std::string& path) {
        ui::queueTap(t.world.engine(), UiSystem::of(t.world.engine()).screenRectOf(t.at(path)).center());
    };
    tapOn(std::string(LevelSelectWorld::kSelect) + "Seats");
    play(30);
    ASSERT_TRUE(t.world.shown("HomeCanvas/HeroSelect")) << "the battle team opened";
    tapOn("HomeCanvas/HeroSelect/CloseButton");
    play(30);
    ASSERT_FALSE(t.world.shown("HomeCanvas/HeroSelect")) << "the battle team closed";
    tapOn(std::string(LevelSelectWorld::kSelect) + "CloseButton");
    play(30);
    EXPECT_FALSE(t.world.shown("HomeCanvas/LevelSelect")) << "the level select closed";
}
