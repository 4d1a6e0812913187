/*
 * Asks the X server itself for a window's size and gives nothing unless SDL runs the window on
 * X11.
 */
#include "support/x11_window_size.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace engine::testing {

std::optional<WindowSize> x11WindowSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    Display* display = info.info.x11.display;
    // Waits until the server has handled this connection's earlier requests, a resize among them.
    XSync(display, False);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return std::nullopt;
    return WindowSize{attributes.width, attributes.height};
}

}  // namespace engine::testing
