#pragma once
// The desktop backend: the game in a real window. Draws the scene's draw list (images, panels,
// text, meshes, clipped by masks and letterboxed into the window), feeds keyboard, mouse, wheel
// and touch into the engine, captures the screen and switches full screen.
//
//   std::string error;
//   auto backend = sdl::SdlBackend::create({}, error);   // null with `error` when no display
//   backend->attach(desktopApplication);                 // capture, screen info, full screen
//   backend->attach(desktopShareSheet);                  // the clipboard
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/font_library.h"
#include "engine/backend/sdl/frame_pacer.h"
#include "engine/backend/sdl/input_translation.h"
#include "engine/backend/sdl/mesh_renderer.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/backend/sdl/text_renderer.h"
#include "engine/backend/sdl/texture_cache.h"
#include "engine/core/backend.h"

namespace engine {
class DebugLog;
class DesktopApplication;
class DesktopShareSheet;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace engine::sdl {

struct BackendOptions {
    WindowOptions window;
    // Waits out frames that vsync doesn't; tests and benchmarks measure unpaced frames.
    bool framePacing = true;
    // Caret on and off time; 0 keeps the caret always shown.
    double caretBlinkSeconds = 0.53;
};

// Main-thread CPU time of the last presented frame, split where our drawing hands the queued
// commands to the renderer: `renderSeconds` is the renderer flushing, rasterising (a software
// renderer does it here) and presenting; everything else in the frame is ours.
struct FrameCost {
    double renderSeconds = 0.0;
};

class SdlBackend final : public Backend {
public:
    // Null with `error` set when the window can't be opened (no display, no renderer).
    static std::unique_ptr<SdlBackend> create(const BackendOptions& options, std::string& error);
    ~SdlBackend() override;

    Vec2 windowSize() const override { return window_->outputSize(); }
    void pollEvents(Input& input, const CanvasScaler& canvas) override;
    void present(const Scene* scene, const CanvasScaler& canvas) override;
    bool closeRequested() const override { return close_; }

    // Plugs the window into the application service and applies its full-screen wish.
    void attach(DesktopApplication& application);
    // Gives the share sheet the window's clipboard.
    void attach(DesktopShareSheet& shareSheet);
    // The last presented frame as a PNG file; false when it couldn't be written.
    bool capture(const std::filesystem::path& file);
    // The last presented frame (ARGB8888), or null without a frame to read.
    SurfaceHandle snapshot();
    // The last presented frame's pixel at a window position.
    std::optional<SDL_Color> pixelAt(int x, int y);
    static std::optional<SDL_Color> pixelOf(const SDL_Surface* frame, int x, int y);
    bool setFullScreen(bool fullScreen);
    bool isFullScreen() const { return window_->isFullScreen(); }

    SdlWindow& window() { return *window_; }
    FontLibrary& fonts() { return fonts_; }
    TextRenderer& textRenderer() { return text_; }
    std::uint64_t framesPresented() const { return frames_; }
    const FrameCost& lastFrameCost() const { return cost_; }

private:
    SdlBackend(std::unique_ptr<SdlWindow> window, const BackendOptions& options);
    void drawItem(const DrawItem& item, const CanvasScaler& canvas, Resources& resources);
    void drawImage(const Image& image, const DrawItem& item, const CanvasScaler& canvas);
    void drawRawImage(const RawImage& image, const DrawItem& item, const CanvasScaler& canvas);
    void drawText(const Text& text, const DrawItem& item, const CanvasScaler& canvas, Resources& resources);
    void fillRect(const Rect& canvasRect, Color color, const CanvasScaler& canvas);
    bool ensureFrameTarget();
    bool setClip(std::optional<Rect> clip, const CanvasScaler& canvas);

    std::unique_ptr<SdlWindow> window_;
    BackendOptions options_;
    SubsystemGuard events_{SDL_INIT_EVENTS};
    FontLibrary fonts_;
    TextureCache textures_;
    TextRenderer text_;
    MeshRenderer meshes_;
    InputTranslator input_;
    FramePacer pacer_;
    TextureHandle frame_;  // the scene is drawn here, so the last frame can always be read back
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    SDL_Rect viewport_{};
    std::optional<SDL_Rect> currentClip_;
    DesktopApplication* application_ = nullptr;
    DesktopShareSheet* shareSheet_ = nullptr;
    DebugLog* log_ = nullptr;  // the running engine's, known once a scene is drawn
    std::vector<InputEvent> translated_;
    std::vector<DrawItem> drawList_;  // kept between frames for its storage
    FrameCost cost_;
    bool close_ = false;
    std::uint64_t frames_ = 0;
    // Caret blinking restarts whenever the caret moves.
    const void* caretField_ = nullptr;
    std::size_t caretIndex_ = 0;
    std::string caretText_;
    std::uint64_t caretSince_ = 0;
};

}  // namespace engine::sdl
