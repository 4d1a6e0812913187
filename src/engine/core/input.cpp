/*
 * Turns the raw events queued since the last frame into state that can be polled. beginFrame()
 * wipes the one-frame edges, takes over the queue and replays it in order, while held keys, the
 * pointer position and touches carry over between frames. Key state and key names are both looked
 * up by the numeric value of Key.
 */
#include "engine/core/input.h"

#include <algorithm>

#include "engine/core/overloaded.h"

namespace engine {

namespace {
// Entry i names the Key whose value is i, so a key must be inserted at the same place in both
// lists: Key::A is 16 and "A" is entry 16.
constexpr const char* keyNames[] = {
    "Unknown", "Escape", "Return", "KeypadEnter", "Backspace",   "Delete", "Tab", "Space", "Left", "Right", "Up",
    "Down",    "Home",   "End",    "KeypadPlus",  "KeypadMinus", "A",      "B",   "C",     "D",    "E",     "F",
    "G",       "H",      "I",      "J",           "K",           "L",      "M",   "N",     "O",    "P",     "Q",
    "R",       "S",      "T",      "U",           "V",           "W",      "X",   "Y",     "Z",    "0",     "1",
    "2",       "3",      "4",      "5",           "6",           "7",      "8",   "9",     "F1",   "F2",    "F3",
    "F4",      "F5",     "F6",     "F7",          "F8",          "F9",     "F10", "F11",   "F12",
};
// Catches a key added to only one of the lists, but not names in the wrong order.
static_assert(std::size(keyNames) == static_cast<std::size_t>(Key::Count));

}  // namespace

// Relies on A to Z being consecutive in Key: 'c' lies 2 past 'a', so it gives 16 + 2 = 18, which
// is Key::C.
Key letterKey(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    return Key::Unknown;
}

// Key::Count and larger values fall past the table and read as "Unknown".
const char* keyName(Key key) {
    auto i = static_cast<std::size_t>(key);
    return i < std::size(keyNames) ? keyNames[i] : "Unknown";
}

// Looks at fresh presses only; a key that is merely still held doesn't count.
bool Input::anyKeyDown() const {
    return std::any_of(down_.begin(), down_.end(), [](bool b) { return b; });
}

const std::vector<InputEvent>& Input::beginFrame() {
    // held_ is left alone: it must outlast the frame to tell a new press from a repeated one.
    down_.fill(false);
    up_.fill(false);
    pointerDown_ = false;
    pointerUp_ = false;
    wheel_ = 0.0f;
    text_.clear();
    for (auto& t : touches_) t.delta = {};
    touchStart_.clear();
    for (const auto& t : touches_) touchStart_.push_back(t.position);

    // After the swap pending_ holds the previous frame's events, which are dropped. Events queued
    // from here on wait for the next frame.
    applied_.swap(pending_);
    pending_.clear();
    for (const InputEvent& ev : applied_) {
        std::visit(Overloaded{
                       [&](const input_event::KeyDown& e) {
                           if (!held_[index(e.key)]) down_[index(e.key)] = true;  // no auto-repeat edges
                           held_[index(e.key)] = true;
                       },
                       [&](const input_event::KeyUp& e) {
                           // A release without a known press gives no edge. A press and release
                           // within one frame set both edges and leave held_ false, so a quick tap
                           // is still seen.
                           if (held_[index(e.key)]) up_[index(e.key)] = true;
                           held_[index(e.key)] = false;
                       },
                       [&](const input_event::TextTyped& e) { text_ += e.utf8; },
                       [&](const input_event::PointerMove& e) { pointer_ = e.position; },
                       [&](const input_event::PointerDown& e) {
                           pointer_ = e.position;
                           pointerDown_ = true;
                           pointerHeld_ = true;
                       },
                       [&](const input_event::PointerUp& e) {
                           pointer_ = e.position;
                           pointerUp_ = true;
                           pointerHeld_ = false;
                       },
                       [&](const input_event::Wheel& e) { wheel_ += e.delta; },
                       [&](const input_event::TouchDown& e) {
                           std::erase_if(touches_, [&](const Touch& t) { return t.id == e.id; });
                           touches_.push_back({e.id, e.position, {}});
                           touchStart_.resize(touches_.size());
                           touchStart_.back() = e.position;
                       },
                       [&](const input_event::TouchMove& e) {
                           for (std::size_t i = 0; i < touches_.size(); ++i)
                               if (touches_[i].id == e.id) touches_[i].position = e.position;
                       },
                       [&](const input_event::TouchUp& e) {
                           for (std::size_t i = 0; i < touches_.size(); ++i) {
                               if (touches_[i].id == e.id) {
                                   touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
                                   // Both vectors drop the same index, because the delta loop
                                   // below pairs them by position.
                                   touchStart_.erase(touchStart_.begin() + static_cast<std::ptrdiff_t>(i));
                                   break;
                               }
                           }
                       },
                   },
                   ev);
    }
    // Measures the whole frame, not the last event: from (100, 200) through (130, 200) to (150,
    // 190) gives (50, -10).
    for (std::size_t i = 0; i < touches_.size(); ++i) touches_[i].delta = touches_[i].position - touchStart_[i];
    return applied_;
}

}  // namespace engine
