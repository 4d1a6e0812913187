#pragma once
// The game's window and its renderer: resizable, HiDPI aware, vsync'd when the driver allows,
// switchable between a window and exclusive full screen.
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/sdl_handles.h"
#include "engine/core/math.h"
#include "engine/services/application.h"

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Kestrion";
    // Window size in desktop points, before it is fitted to the screen.
    int width = 540;
    int height = 960;
    bool fullScreen = false;
    bool hidden = false;
    // The software renderer draws the same pixels on every machine (tests, screenshots).
    bool softwareRenderer = false;
    bool vsync = true;
};

class SdlWindow {
public:
    // The open window, or null with `error` saying why (no display, no renderer).
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

    // Drawable size in pixels (larger than the window's points on HiDPI screens).
    Vec2 outputSize() const;
    // Pixels per window point, per axis: converts mouse positions into pixels.
    Vec2 pixelsPerPoint() const;
    bool vsync() const { return vsync_; }
    bool software() const { return software_; }

    bool isFullScreen() const;
    // Exclusive full screen at the desktop's resolution, or back to the window; returns whether it
    // is full screen afterwards.
    bool setFullScreen(bool fullScreen);
    ScreenInfo screenInfo() const;

private:
    SdlWindow() = default;

    SubsystemGuard video_{SDL_INIT_VIDEO};
    WindowHandle window_;
    RendererHandle renderer_;
    bool vsync_ = false;
    bool software_ = false;
    std::optional<SDL_Rect> windowed_;  // the window's place before full screen
};

// The window size to open with: the wanted size scaled for the screen's density and shrunk
// uniformly to fit the usable desktop area (never below a quarter of the wanted size).
struct WindowFit {
    int width;
    int height;
};
WindowFit fitWindow(int wantedWidth, int wantedHeight, float densityScale, int usableWidth, int usableHeight);

}  // namespace engine::sdl
