/*
 * Opens the window, feeds its events to the engine and shows a frame per pass until the engine
 * asks to quit or the frame limit is reached. Each pass of runWindow polls SDL through translate,
 * which queues input on the toolkit, then steps the engine by the measured time and hands the new
 * draw list to a WindowPainter. The painter's logical size and the toolkit's screen size come from
 * the same value, so pointer positions and layout share one coordinate space.
 */
#include "platform/sdl/sdl_window.h"

#include "platform/engine/engine.h"
#include "platform/engine/quit_signal.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"

#include <SDL.h>

#include <string_view>

namespace platform::sdl {
namespace {
// Letters, digits and F-keys map by offset, so Key must keep each of these groups consecutive and
// in SDL's order: SDLK_c is SDLK_a + 2 and gives Key::A + 2. The back button is tested by scancode
// first, whatever keycode comes with it.
Key keyOf(SDL_Keycode k, SDL_Scancode sc) {
    if (sc == SDL_SCANCODE_AC_BACK) return Key::Back;
    if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return Key(int(Key::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    default:
        return Key::Unknown;
    }
}

// `minimised` belongs to the caller and lives across calls, so that a restore can be matched with
// an earlier minimise. An event with no case here is dropped.
void translate(const SDL_Event& e, Engine& engine, Input& in, bool& minimised) {
    using T = InputEvent::Type;
    switch (e.type) {
    case SDL_QUIT:
        quitRun(engine);  // the close button: the game saves as on a pause, then ends
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A mouse's back button is the desktop's other back key.
        if (e.button.button == SDL_BUTTON_X1)
            in.queue(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::keyDown(Key::Back)
                                                   : InputEvent::keyUp(Key::Back));
        // SDL maps button and motion positions through the renderer's logical size before they
        // arrive, so they are queued unscaled. That needs WindowPainter to have set the size
        // before events are polled.
        if (e.button.button == SDL_BUTTON_LEFT)
            in.queue(InputEvent::pointer(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                                         {float(e.button.x), float(e.button.y)}));
        break;
    case SDL_MOUSEMOTION:
        in.queue(InputEvent::pointer(T::PointerMove, {float(e.motion.x), float(e.motion.y)}));
        break;
    case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        // SDL turns the sign round under flipped scrolling and this undoes it: a y of -2 marked
        // flipped is queued as 2.
        float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        // The wheel reports window pixels; the pointer position is already logical.
        in.queue(InputEvent::wheelAt(in.mousePosition(), {float(e.wheel.x) * dir, float(e.wheel.y) * dir}));
        break;
    }
    case SDL_KEYDOWN:
        // Repeats are dropped so that a held key counts as one press; Backspace is let through so
        // that holding it goes on deleting.
        if (!e.key.repeat || e.key.keysym.sym == SDLK_BACKSPACE)
            in.queue(InputEvent::keyDown(keyOf(e.key.keysym.sym, e.key.keysym.scancode)));
        break;
    case SDL_KEYUP:
        in.queue(InputEvent::keyUp(keyOf(e.key.keysym.sym, e.key.keysym.scancode)));
        break;
    case SDL_TEXTINPUT:
        in.queue(InputEvent::typed(e.text.text));
        break;
    case SDL_WINDOWEVENT: {
        InputEvent ev;
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            ev.type = T::Focus;
            ev.flag = true;
            in.queue(ev);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ev.type = T::Focus;
            ev.flag = false;
            in.queue(ev);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            ev.type = T::Pause;
            ev.flag = true;
            in.queue(ev);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // SDL also sends a restore when a maximised window returns to its size. Without the
            // flag that would queue an unpause with no pause before it.
            if (minimised) {
                minimised = false;
                ev.type = T::Pause;
                ev.flag = false;
                in.queue(ev);
            }
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}
} // namespace

WindowPainter::WindowPainter(SDL_Renderer* renderer, Media& media, Vec2 logical)
    : r_(renderer), renderer_(renderer, media) {
    SDL_RenderSetLogicalSize(r_, int(logical.x), int(logical.y)); // letterboxed portrait
}

// The back buffer holds nothing certain from earlier frames, and the letterbox bars lie
// outside every command: the whole window is cleared before each frame, even when the
// list's first box covers the game's screen.
void WindowPainter::draw(const DrawList& list, Color background) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    renderer_.draw(list, background);
}

// The software renderer is asked for without vsync, so a caller must read the flags back, as
// runWindow does, before relying on presents to pace it.
SDL_Renderer* windowRenderer(SDL_Window* window) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool runWindow(Engine& engine, const WindowOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logInfo("no window can be opened: ", SDL_GetError());
        return false;
    }
    // Drivers that show nothing mean there is no display to play on.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        logInfo("no display (video driver ", driver, ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_Window* window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          o.width, o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        logInfo("no window can be opened: ", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_Renderer* r = windowRenderer(window);
    if (!r) {
        logError("the window has no renderer: ", SDL_GetError());
        SDL_DestroyWindow(window);
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    // `info` starts zeroed, so if the query fails this is false and the loop below paces itself.
    bool vsync = info.flags & SDL_RENDERER_PRESENTVSYNC;
    Vec2 logical = Canvas::kReferenceSize;
    auto& ui = UiSystem::of(engine);
    ui.setScreenSize(logical);
    auto media = mediaFor(engine);
    // When no mixer opens, the engine keeps the backend it has and the game still runs.
    if (auto mixer = MixerAudio::open()) Audio::of(engine).setBackend(std::move(mixer));
    SDL_StartTextInput();
    {
        // The inner block ends the painter's life before SDL_DestroyRenderer below, since its
        // Renderer holds textures that belong to `r`.
        WindowPainter painter(r, *media, logical);
        Uint64 freq = SDL_GetPerformanceFrequency(), last = SDL_GetPerformanceCounter();
        bool minimised = false;
        for (int frame = 0; !engine.quitRequested() && (o.frames < 0 || frame < o.frames); ++frame) {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                translate(e, engine, ui.input(), minimised);
            // A quit found among the events ends the loop with no further step or frame.
            if (engine.quitRequested()) break;
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = double(now - last) / double(freq);
            last = now;
            engine.step(dt);
            Color background = Color::black();
            if (auto* cam = Camera::main(engine)) background = cam->background;
            painter.draw(ui.buildDrawList(), background);
            painter.present();
            // Without vsync, or while minimised, a present may return at once and the loop would
            // spin. The rest of a sixtieth of a second is slept instead, cut to whole
            // milliseconds: 4 ms spent leaves 12.67, so it sleeps 12.
            if (!vsync || minimised) {
                double spent = double(SDL_GetPerformanceCounter() - now) / double(freq);
                if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
            }
        }
    }
    Audio::of(engine).setBackend(nullptr);
    SDL_StopTextInput();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return true;
}

} // namespace platform::sdl
