#pragma once
// How large a window really is, asked of the X server, for the window tests. SDL, the backend and
// its frame all go by the size SDL takes the window to be; only the server knows the size the
// window has on the screen.
#include <SDL.h>

#include <optional>

namespace engine::testing {

struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// None when the window is not an X window or the server does not answer.
std::optional<WindowSize> x11WindowSize(SDL_Window* window);

}  // namespace engine::testing
