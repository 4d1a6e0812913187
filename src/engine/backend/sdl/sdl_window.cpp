#include "engine/backend/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine::sdl {

namespace {

constexpr float kBaseDpi = 96.0f;

// Room left for the desktop's panels and the window's title bar.
constexpr int kDesktopMargin = 48;

float densityScaleOf(int display) {
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0.0f) return 1.0f;
    // Only clearly dense screens get a bigger window; 1.25 stays as it is.
    float scale = ddpi / kBaseDpi;
    return scale >= 1.5f ? std::round(scale * 2.0f) / 2.0f : 1.0f;
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool isInvisibleDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

WindowFit fitWindow(int wantedWidth, int wantedHeight, float densityScale, int usableWidth, int usableHeight) {
    float w = static_cast<float>(wantedWidth) * densityScale;
    float h = static_cast<float>(wantedHeight) * densityScale;
    if (usableWidth > 0 && usableHeight > 0) {
        float shrink = std::min({1.0f, static_cast<float>(usableWidth) / w, static_cast<float>(usableHeight) / h});
        shrink = std::max(shrink, 0.25f / std::max(densityScale, 1.0f));
        w *= shrink;
        h *= shrink;
    }
    return {std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
}

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string& error) {
    // Without any display named there is nothing to try (and the probes would only print noise).
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER")) {
        error = "DISPLAY is not set";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    if (!self->video_.ok()) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL falls back to an invisible window when no display answers; only take one when asked.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && isInvisibleDriver(driver)) {
        const char* wanted = std::getenv("SDL_VIDEODRIVER");
        if (!wanted || SDL_strcasecmp(wanted, driver) != 0) {
            error = "no display answered";
            return nullptr;
        }
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Leaving full screen must not minimise the game when the player switches windows.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    WindowFit fit = fitWindow(options.width, options.height, densityScaleOf(0), usable.w - kDesktopMargin,
                              usable.h - kDesktopMargin);

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    self->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         fit.width, fit.height, flags));
    if (!self->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(self->window_.get(), 180, 320);

    if (!options.softwareRenderer) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        self->renderer_.reset(SDL_CreateRenderer(self->window_.get(), -1, rflags));
    }
    if (!self->renderer_) {
        // The window's own framebuffer, not a GL texture behind it: no GL driver is loaded.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        self->renderer_.reset(SDL_CreateRenderer(self->window_.get(), -1, SDL_RENDERER_SOFTWARE));
        self->software_ = true;
    }
    if (!self->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(self->renderer_.get(), &info) == 0) {
        self->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        self->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    SDL_SetRenderDrawBlendMode(self->renderer_.get(), SDL_BLENDMODE_BLEND);
    if (options.fullScreen) self->setFullScreen(true);
    return self;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();
    window_.reset();
}

Vec2 SdlWindow::outputSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) SDL_GetWindowSize(window_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::pixelsPerPoint() const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph) != 0 || ww <= 0 || wh <= 0) return {1.0f, 1.0f};
    return {static_cast<float>(pw) / static_cast<float>(ww), static_cast<float>(ph) / static_cast<float>(wh)};
}

bool SdlWindow::isFullScreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

bool SdlWindow::setFullScreen(bool fullScreen) {
    SDL_Window* w = window_.get();
    if (fullScreen && !isFullScreen()) {
        SDL_Rect place{};
        SDL_GetWindowPosition(w, &place.x, &place.y);
        SDL_GetWindowSize(w, &place.w, &place.h);
        windowed_ = place;
        int display = std::max(0, SDL_GetWindowDisplayIndex(w));
        SDL_DisplayMode desktop{};
        if (SDL_GetDesktopDisplayMode(display, &desktop) == 0) SDL_SetWindowDisplayMode(w, &desktop);
        // Where no window manager carries the switch out, the window would keep its size while SDL
        // takes it for the display's: it covers the display itself first.
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0) {
            SDL_SetWindowPosition(w, bounds.x, bounds.y);
            SDL_SetWindowSize(w, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN);
    } else if (!fullScreen && isFullScreen()) {
        SDL_SetWindowFullscreen(w, 0);
        // Back to the window's own place, said again: without a window manager SDL would go on
        // taking the window for the display's size.
        if (windowed_) {
            SDL_SetWindowSize(w, windowed_->w, windowed_->h);
            SDL_SetWindowPosition(w, windowed_->x, windowed_->y);
            windowed_.reset();
        }
    }
    return isFullScreen();
}

ScreenInfo SdlWindow::screenInfo() const {
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    ScreenInfo info{0, 0, kBaseDpi, 60};
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        info.width = mode.w;
        info.height = mode.h;
        if (mode.refresh_rate > 0) info.refreshRate = mode.refresh_rate;
    }
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) info.dpi = ddpi;
    return info;
}

}  // namespace engine::sdl
