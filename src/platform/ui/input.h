#pragma once
// Raw input of one run: the backend queues events, the event system applies them at the
// start of each frame, and game code reads the frame's state (a press this frame, the
// back key, typed text). Positions are screen pixels, y down.
#include "platform/engine/transform.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// clang-format off
enum class Key {
    Unknown, Escape, Back, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12
};
// clang-format on

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, TextInput, Focus, Pause };
    Type type = Type::PointerDown;
    Vec2 position;
    Vec2 wheel; // wheel steps; y > 0 scrolls up
    Key key = Key::Unknown;
    std::string text;  // TextInput: UTF-8
    bool flag = false; // Focus: focused; Pause: paused

    static InputEvent pointer(Type t, Vec2 at) {
        InputEvent e;
        e.type = t;
        e.position = at;
        return e;
    }
    static InputEvent keyDown(Key k) { return keyEvent(Type::KeyDown, k); }
    static InputEvent keyUp(Key k) { return keyEvent(Type::KeyUp, k); }
    static InputEvent typed(std::string text) {
        InputEvent e;
        e.type = Type::TextInput;
        e.text = std::move(text);
        return e;
    }
    static InputEvent wheelAt(Vec2 at, Vec2 steps) {
        InputEvent e = pointer(Type::Wheel, at);
        e.wheel = steps;
        return e;
    }

  private:
    static InputEvent keyEvent(Type t, Key k) {
        InputEvent e;
        e.type = t;
        e.key = k;
        return e;
    }
};

class Input {
  public:
    void queue(InputEvent e) { pending_.push_back(std::move(e)); }
    std::vector<InputEvent> takePending() { return std::exchange(pending_, {}); }

    // The frame's state, as a frame-based engine reports it.
    bool getMouseButtonDown(int button = 0) const { return button == 0 && down_; }
    bool getMouseButton(int button = 0) const { return button == 0 && held_; }
    bool getMouseButtonUp(int button = 0) const { return button == 0 && up_; }
    Vec2 mousePosition() const { return position_; }
    Vec2 mouseScrollDelta() const { return wheel_; }
    bool getKeyDown(Key k) const { return keysDown_.count(k) > 0; }
    bool getKey(Key k) const { return keysHeld_.count(k) > 0; }
    bool getKeyUp(Key k) const { return keysUp_.count(k) > 0; }
    bool anyKeyDown() const { return !keysDown_.empty() || down_; }
    // The back key: Escape on the desktop, the Android back key where there is one.
    bool backKeyDown() const { return getKeyDown(Key::Escape) || getKeyDown(Key::Back); }
    const std::string& textThisFrame() const { return text_; }

    // The event system's bookkeeping.
    void beginFrame() {
        down_ = up_ = false;
        wheel_ = {};
        keysDown_.clear();
        keysUp_.clear();
        text_.clear();
    }
    void apply(const InputEvent& e);

  private:
    std::vector<InputEvent> pending_;
    bool down_ = false, held_ = false, up_ = false;
    Vec2 position_, wheel_;
    std::set<Key> keysDown_, keysHeld_, keysUp_;
    std::string text_;
};

inline void Input::apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::PointerDown:
        down_ = held_ = true;
        position_ = e.position;
        break;
    case T::PointerMove:
        position_ = e.position;
        break;
    case T::PointerUp:
        up_ = true;
        held_ = false;
        position_ = e.position;
        break;
    case T::Wheel:
        wheel_ = wheel_ + e.wheel;
        break;
    case T::KeyDown:
        keysDown_.insert(e.key);
        keysHeld_.insert(e.key);
        break;
    case T::KeyUp:
        keysUp_.insert(e.key);
        keysHeld_.erase(e.key);
        break;
    case T::TextInput:
        text_ += e.text;
        break;
    case T::Focus:
    case T::Pause:
        break;
    }
}

} // namespace platform
