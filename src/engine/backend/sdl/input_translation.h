#pragma once
// SDL events → the engine's input events, in canvas units. Mouse positions come in window
// points and touches as fractions of the window; both are turned into drawable pixels first.
//
// Escape is Back; the Android-style Back key and the mouse's back button count as Escape too.
// The main row's plus and minus stand in for the keypad's, for keyboards without one.
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/core/input.h"

namespace engine::sdl {

Key keyFromSdl(SDL_Keycode key);

class InputTranslator {
public:
    // Appends the engine events of one SDL event.
    void translate(const SDL_Event& event, const CanvasScaler& canvas, Vec2 pixelsPerPoint, Vec2 outputSize,
                   std::vector<InputEvent>& out);

private:
    int touchId(SDL_FingerID finger, bool create);

    std::map<SDL_FingerID, int> touches_;
    int nextTouch_ = 0;
};

}  // namespace engine::sdl
