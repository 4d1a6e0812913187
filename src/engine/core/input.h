#pragma once
// Keyboard, pointer, wheel and touch state of the current frame.
//
// Backends (and the test driver) queue raw events; at the start of each frame the engine applies
// them in order. A key-down or pointer edge is seen only by the frame in which it happened.
// Positions are in canvas units (1080×1920, y up).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key : std::uint8_t {
    Unknown,
    Escape,
    Return,
    KeypadEnter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    KeypadPlus,
    KeypadMinus,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// Key for a letter 'a'..'z' / 'A'..'Z'; Key::Unknown otherwise.
Key letterKey(char c);
const char* keyName(Key key);

namespace input_event {
struct KeyDown {
    Key key;
};
struct KeyUp {
    Key key;
};
struct TextTyped {
    std::string utf8;
};
struct PointerMove {
    Vec2 position;
};
struct PointerDown {
    Vec2 position;
};
struct PointerUp {
    Vec2 position;
};
struct Wheel {
    float delta;
};  // > 0 away from the player (zoom in / scroll up)
struct TouchDown {
    int id;
    Vec2 position;
};
struct TouchMove {
    int id;
    Vec2 position;
};
struct TouchUp {
    int id;
};
}  // namespace input_event

using InputEvent =
    std::variant<input_event::KeyDown, input_event::KeyUp, input_event::TextTyped, input_event::PointerMove,
                 input_event::PointerDown, input_event::PointerUp, input_event::Wheel, input_event::TouchDown,
                 input_event::TouchMove, input_event::TouchUp>;

struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;  // movement since the last frame
};

class Input {
public:
    // Events wait here until the next frame begins.
    void queue(InputEvent event) { pending_.push_back(std::move(event)); }

    // Clears the edges of the last frame, then applies the queued events in order. Returns the
    // applied events so the UI event system can route pointer and text input.
    const std::vector<InputEvent>& beginFrame();

    bool getKeyDown(Key k) const { return down_[index(k)]; }
    bool getKey(Key k) const { return held_[index(k)]; }
    bool getKeyUp(Key k) const { return up_[index(k)]; }
    bool anyKeyDown() const;

    Vec2 pointerPosition() const { return pointer_; }
    bool pointerDown() const { return pointerDown_; }  // pressed this frame
    bool pointerUp() const { return pointerUp_; }      // released this frame
    bool pointerHeld() const { return pointerHeld_; }

    float wheel() const { return wheel_; }
    std::string_view textTyped() const { return text_; }
    const std::vector<Touch>& touches() const { return touches_; }

private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Count);

    std::vector<InputEvent> pending_;
    std::vector<InputEvent> applied_;
    std::array<bool, keyCount> down_{};
    std::array<bool, keyCount> held_{};
    std::array<bool, keyCount> up_{};
    Vec2 pointer_;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    bool pointerHeld_ = false;
    float wheel_ = 0.0f;
    std::string text_;
    std::vector<Touch> touches_;
    std::vector<Vec2> touchStart_;  // position of each touch at the start of this frame
};

}  // namespace engine
