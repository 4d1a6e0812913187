/*
 * Turns one SDL event at a time into at most one engine event, appended to the caller's list. Keys
 * go through a stateless lookup, pointer positions through the canvas scaler, and fingers through
 * a table kept between calls that pairs SDL's finger ids with small integers. That table ties the
 * calls together: a finger's down event adds its entry, motion and up events only look it up, and
 * up removes it, so events have to arrive in the order SDL delivers them.
 */
#include "engine/backend/sdl/input_translation.h"

namespace engine::sdl {

// Letters, digits and F1 to F12 are mapped by offset, so each run must be contiguous and in the
// same order in Key: SDLK_c is SDLK_a + 2 and becomes Key::A + 2. Key::Unknown makes translate()
// drop the key.
Key keyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_RETURN2: return Key::Return;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_KP_PLUS:
        case SDLK_PLUS:
        // SDL names the key without its Shift, so where plus is Shift and equals, the press
        // arrives as SDLK_EQUALS.
        case SDLK_EQUALS: return Key::KeypadPlus;
        case SDLK_KP_MINUS:
        case SDLK_MINUS: return Key::KeypadMinus;
        default: return Key::Unknown;
    }
}

// For an unknown finger, create decides between a new id and -1, which motion and up events take
// as a touch to ignore.
int InputTranslator::touchId(SDL_FingerID finger, bool create) {
    auto it = touches_.find(finger);
    if (it != touches_.end()) return it->second;
    if (!create) return -1;
    // Small ids, reused once every finger is up, as touch screens number their touches.
    if (touches_.empty()) nextTouch_ = 0;
    // If finger 0 lifts while finger 1 stays down, the next finger gets 2, not 0.
    int id = nextTouch_++;
    touches_.emplace(finger, id);
    return id;
}

void InputTranslator::translate(const SDL_Event& event, const CanvasScaler& canvas, Vec2 pixelsPerPoint,
                                Vec2 outputSize, std::vector<InputEvent>& out) {
    auto mouse = [&](int x, int y) {
        return canvas.windowToCanvas(
            {static_cast<float>(x) * pixelsPerPoint.x, static_cast<float>(y) * pixelsPerPoint.y});
    };
    auto finger = [&](float x, float y) { return canvas.windowToCanvas({x * outputSize.x, y * outputSize.y}); };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = keyFromSdl(event.key.keysym.sym);
            if (key == Key::Unknown) break;
            if (event.type == SDL_KEYDOWN)
                out.push_back(input_event::KeyDown{key});
            else
                out.push_back(input_event::KeyUp{key});
            break;
        }
        case SDL_TEXTINPUT: out.push_back(input_event::TextTyped{event.text.text}); break;
        case SDL_MOUSEMOTION: out.push_back(input_event::PointerMove{mouse(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT) {
                Vec2 p = mouse(event.button.x, event.button.y);
                if (down)
                    out.push_back(input_event::PointerDown{p});
                else
                    out.push_back(input_event::PointerUp{p});
            } else if (event.button.button == SDL_BUTTON_X1) {
                if (down)
                    out.push_back(input_event::KeyDown{Key::Escape});
                else
                    out.push_back(input_event::KeyUp{Key::Escape});
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            float delta = event.wheel.preciseY;
            // A flipped direction means the system has reversed the value, so negating it gives
            // the wheel's own direction again.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            if (delta != 0.0f) out.push_back(input_event::Wheel{delta});
            break;
        }
        case SDL_FINGERDOWN:
            out.push_back(input_event::TouchDown{touchId(event.tfinger.fingerId, true),
                                                 finger(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_FINGERMOTION:
            if (int id = touchId(event.tfinger.fingerId, false); id >= 0)
                out.push_back(input_event::TouchMove{id, finger(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_FINGERUP:
            if (int id = touchId(event.tfinger.fingerId, false); id >= 0) {
                out.push_back(input_event::TouchUp{id});
                // Without this the table would never empty and the ids would keep growing.
                touches_.erase(event.tfinger.fingerId);
            }
            break;
        default: break;
    }
}

}  // namespace engine::sdl
