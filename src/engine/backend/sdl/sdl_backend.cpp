/*
 * Runs the window's side of a frame: SDL events become engine input, the scene's draw list becomes
 * SDL draw calls, and the finished frame can be read back or saved as a PNG. create() opens the
 * window and checks the fonts, and the attach() calls install callbacks that the destructor takes
 * back. present() draws into a texture of the output's size where the renderer allows it, then
 * copies that to the window; snapshot() reads the same texture later. The drawing helpers share
 * the viewport and current clip that present() sets up, so they belong inside a frame.
 */
#include "engine/backend/sdl/sdl_backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/backend/sdl/thread_cpu_clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/services/desktop_application.h"
#include "engine/services/desktop_share_sheet.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace engine::sdl {

namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_FRect pixelRect(const Rect& r, const CanvasScaler& canvas) {
    // Canvas y grows upwards and SDL's downwards, so the top edge gives SDL's corner: for y = 10
    // and height 30 that is canvas height 40.
    Vec2 topLeft = canvas.canvasToWindow({r.x, r.yMax()});
    float k = canvas.scale();
    return {topLeft.x, topLeft.y, r.width * k, r.height * k};
}

// The destination rectangle doesn't carry the sign of the scale, so mirroring has to be passed to
// SDL as a flip.
SDL_RendererFlip flipOf(const Affine2& t) {
    int flip = (t.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    return static_cast<SDL_RendererFlip>(flip);
}

// A picture drawn inside `area` that can't reach the clip, not even by a rounded pixel: a list
// scrolled far or a masked panel queues nothing for it.
bool outOfSight(const Rect& area, const std::optional<Rect>& clip, const CanvasScaler& canvas) {
    if (!clip) return false;
    // One pixel in canvas units, 0.5 at scale 2; a zero scale gets no margin instead of a division
    // by zero.
    float margin = canvas.scale() > 0.0f ? 1.0f / canvas.scale() : 0.0f;
    Rect reach{clip->x - margin, clip->y - margin, clip->width + 2 * margin, clip->height + 2 * margin};
    return reach.intersect(area).empty();
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::create(const BackendOptions& options, std::string& error) {
    auto window = SdlWindow::open(options.window, error);
    if (!window) return nullptr;
    std::unique_ptr<SdlBackend> backend(new SdlBackend(std::move(window), options));
    // The fonts can be checked only once the backend exists; returning null here destroys it along
    // with its window.
    if (!backend->fonts_.ok()) {
        error = "no usable font found (install the Noto fonts: bash tools/setup.sh)";
        return nullptr;
    }
    return backend;
}

// The other members take the renderer or screen info from window_, not from the moved-from
// parameter, so window_ must be declared before them in the class; members are initialised in
// declaration order.
SdlBackend::SdlBackend(std::unique_ptr<SdlWindow> window, const BackendOptions& options)
    : window_(std::move(window)), options_(options),
      textures_(window_->renderer(),
                [this](const std::string& message) {
                    // Checked at each message, since log_ is set only once a scene is presented.
                    if (log_)
                        log_->warning(message);
                    else
                        std::fprintf(stderr, "kestrion: %s\n", message.c_str());
                }),
      text_(window_->renderer(), fonts_), meshes_(window_->renderer()),
      pacer_(window_->screenInfo().refreshRate, window_->vsync()) {
    IMG_Init(IMG_INIT_PNG);
}

// The application's callbacks capture this and must not outlive it. An attached application or
// share sheet therefore has to be still alive here.
SdlBackend::~SdlBackend() {
    if (application_) {
        application_->setScreenCapture({});
        application_->setFullScreenHandler({});
    }
    if (shareSheet_) shareSheet_->setClipboardWriter({});
    // The texture belongs to the window's renderer, so it is released while that still exists.
    frame_.reset();
    IMG_Quit();
}

void SdlBackend::attach(DesktopApplication& application) {
    application_ = &application;
    application.setScreenInfo(window_->screenInfo());
    application.setScreenCapture([this](const std::filesystem::path& file) { return capture(file); });
    application.setFullScreenHandler([this](bool fullScreen) { return window_->setFullScreen(fullScreen); });
    // Full screen wins if either side already has it. The handler is installed first so that this
    // call can reach the window.
    application.setFullScreen(application.isFullScreen() || window_->isFullScreen());
}

void SdlBackend::attach(DesktopShareSheet& shareSheet) {
    shareSheet_ = &shareSheet;
    shareSheet.setClipboardWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
}

// With an application attached the change goes through it, so its own state isn't bypassed. The
// result there is the state after the call, so leaving full screen successfully returns false.
bool SdlBackend::setFullScreen(bool fullScreen) {
    if (application_) {
        application_->setFullScreen(fullScreen);
        return application_->isFullScreen();
    }
    return window_->setFullScreen(fullScreen);
}

void SdlBackend::pollEvents(Input& input, const CanvasScaler& canvas) {
    // Read once, so all events of this poll are converted with the same sizes, even if a resize is
    // among them.
    Vec2 ratio = window_->pixelsPerPoint();
    Vec2 output = window_->outputSize();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            close_ = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) close_ = true;
            if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED && application_)
                application_->setScreenInfo(window_->screenInfo());
            continue;
        }
        // F11 and Alt+Enter switch full screen, as desktop games do.
        if (event.type == SDL_KEYDOWN && !event.key.repeat &&
            (event.key.keysym.sym == SDLK_F11 ||
             ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
              (event.key.keysym.mod & KMOD_ALT)))) {
            // Only the first press switches; without the repeat test a held key would flip the
            // window back and forth. The continue keeps that press from the scene.
            setFullScreen(!isFullScreen());
            continue;
        }
        // translate() appends, so the previous event's results must go first or they would be
        // queued again.
        translated_.clear();
        input_.translate(event, canvas, ratio, output, translated_);
        for (InputEvent& e : translated_) input.queue(std::move(e));
    }
}

// On false, present() draws straight to the window and snapshot() has nothing to read. A failed
// creation leaves frame_ null, so the next frame tries again.
bool SdlBackend::ensureFrameTarget() {
    Vec2 size = window_->outputSize();
    // A texture can't have a zero side, so an empty output still asks for 1 by 1.
    int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
    if (frame_ && w == frameWidth_ && h == frameHeight_) return true;
    frame_.reset();
    if (!SDL_RenderTargetSupported(window_->renderer())) return false;
    frame_.reset(SDL_CreateTexture(window_->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    frameWidth_ = w;
    frameHeight_ = h;
    return frame_ != nullptr;
}

// Limits drawing to the part of the clip inside the viewport, or to the whole viewport without a
// clip. False means nothing could show, and present() skips the item.
bool SdlBackend::setClip(std::optional<Rect> clip, const CanvasScaler& canvas) {
    SDL_Rect wanted = viewport_;
    if (clip) {
        SDL_FRect f = pixelRect(*clip, canvas);
        // Edges are rounded and the size is their difference, so rectangles sharing an edge still
        // meet. For x = 10.4 and width 5.3 the edges are 10 and 16, giving 6, where rounding the
        // width alone would give 5.
        SDL_Rect c{static_cast<int>(std::lround(f.x)), static_cast<int>(std::lround(f.y)), 0, 0};
        c.w = static_cast<int>(std::lround(f.x + f.w)) - c.x;
        c.h = static_cast<int>(std::lround(f.y + f.h)) - c.y;
        if (!SDL_IntersectRect(&viewport_, &c, &wanted)) return false;
    }
    // An unchanged clip isn't sent again. present() resets currentClip_, so the first item drawn
    // in a frame sends its own.
    if (!currentClip_ || !sameRect(*currentClip_, wanted)) {
        SDL_RenderSetClipRect(window_->renderer(), &wanted);
        currentClip_ = wanted;
    }
    return true;
}

void SdlBackend::fillRect(const Rect& canvasRect, Color color, const CanvasScaler& canvas) {
    if (color.a <= 0.0f) return;
    SDL_FRect r = pixelRect(canvasRect, canvas);
    SDL_SetRenderDrawColor(window_->renderer(), channel(color.r), channel(color.g), channel(color.b), channel(color.a));
    SDL_RenderFillRectF(window_->renderer(), &r);
}

void SdlBackend::drawImage(const Image& image, const DrawItem& item, const CanvasScaler& canvas) {
    if (image.color.a <= 0.0f) return;
    auto texture = image.texture();
    SDL_Texture* t = texture ? textures_.get(texture->file) : nullptr;
    Rect area = image.drawRect(item.rect);
    if (outOfSight(area, item.clip, canvas)) return;
    if (!t) {
        fillRect(area, image.color, canvas);
        return;
    }
    // These settings stay on the texture, which several images may share, so they are set before
    // each copy.
    SDL_SetTextureColorMod(t, channel(image.color.r), channel(image.color.g), channel(image.color.b));
    SDL_SetTextureAlphaMod(t, channel(image.color.a));
    SDL_FRect dst = pixelRect(area, canvas);
    SDL_RenderCopyExF(window_->renderer(), t, nullptr, &dst, 0.0, nullptr, flipOf(item.transform));
}

void SdlBackend::drawRawImage(const RawImage& image, const DrawItem& item, const CanvasScaler& canvas) {
    if (image.color.a <= 0.0f) return;
    const auto& texture = image.texture();
    if (outOfSight(item.rect, item.clip, canvas)) return;
    // Looked up after the sight test, so a picture out of sight doesn't ask for its texture.
    SDL_Texture* t = texture ? textures_.get(texture->file) : nullptr;
    if (!t) {
        fillRect(item.rect, image.color, canvas);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    // uvRect counts v up from the bottom; texture rows count down from the top.
    const Rect& uv = image.uvRect;
    // For a texture 256 rows high, uv.y = 0 and height 0.25 start at row (1 - 0 - 0.25) * 256 =
    // 192 and take 64 rows, the bottom quarter.
    SDL_Rect src{static_cast<int>(std::lround(uv.x * static_cast<float>(w))),
                 static_cast<int>(std::lround((1.0f - uv.y - uv.height) * static_cast<float>(h))),
                 static_cast<int>(std::lround(uv.width * static_cast<float>(w))),
                 static_cast<int>(std::lround(uv.height * static_cast<float>(h)))};
    SDL_Rect whole{0, 0, w, h};
    SDL_Rect shown{};
    // A uvRect reaching past the texture is cut to it, and the remainder fills the whole
    // destination; one entirely outside draws nothing.
    if (!SDL_IntersectRect(&src, &whole, &shown)) return;
    SDL_SetTextureColorMod(t, channel(image.color.r), channel(image.color.g), channel(image.color.b));
    SDL_SetTextureAlphaMod(t, channel(image.color.a));
    SDL_FRect dst = pixelRect(item.rect, canvas);
    SDL_RenderCopyExF(window_->renderer(), t, &shown, &dst, 0.0, nullptr, flipOf(item.transform));
}

void SdlBackend::drawText(const Text& text, const DrawItem& item, const CanvasScaler& canvas, Resources& resources) {
    std::optional<Caret> caret;
    const GameObject* parent = text.gameObject().parent();
    const InputField* field = parent ? parent->getComponent<InputField>() : nullptr;
    // The caret goes only to the text that the focused field itself shows, not to another text
    // under the same parent.
    if (field && field->textComponent() == &text && field->focused()) {
        std::uint64_t now = SDL_GetTicks64();
        // A change of field, position or text restarts the blink, so the caret is visible right
        // after typing or moving.
        if (caretField_ != field || caretIndex_ != field->caretPosition() || caretText_ != field->text()) {
            caretField_ = field;
            caretIndex_ = field->caretPosition();
            caretText_ = field->text();
            caretSince_ = now;
        }
        double period = options_.caretBlinkSeconds;
        // With a period of 0.5 seconds the caret shows for 0 to 499 ms and hides for 500 to 999,
        // so a full cycle is twice the period. Zero or less keeps it on.
        bool on = period <= 0.0 ||
                  static_cast<std::uint64_t>(static_cast<double>(now - caretSince_) / (period * 1000.0)) % 2 == 0;
        if (on) caret = Caret{field->caretPosition()};
    }
    text_.draw(text, item, canvas, resources, caret);
}

// The first matching type wins, so a class derived from one of these must be tested before it.
// Other graphics draw nothing.
void SdlBackend::drawItem(const DrawItem& item, const CanvasScaler& canvas, Resources& resources) {
    const Graphic* g = item.graphic;
    if (auto* text = dynamic_cast<const Text*>(g)) {
        drawText(*text, item, canvas, resources);
    } else if (auto* image = dynamic_cast<const Image*>(g)) {
        drawImage(*image, item, canvas);
    } else if (auto* raw = dynamic_cast<const RawImage*>(g)) {
        drawRawImage(*raw, item, canvas);
    } else if (auto* mesh = dynamic_cast<const MeshGraphic*>(g)) {
        meshes_.draw(*mesh, item, canvas);
    }
}

// A null scene still presents a black frame and counts as one.
void SdlBackend::present(const Scene* scene, const CanvasScaler& canvas) {
    SDL_Renderer* r = window_->renderer();
    bool target = ensureFrameTarget();
    if (target) SDL_SetRenderTarget(r, frame_.get());
    SDL_RenderSetClipRect(r, nullptr);
    currentClip_.reset();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);

    Rect v = canvas.viewport();
    viewport_ = {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)), 0, 0};
    viewport_.w = static_cast<int>(std::lround(v.x + v.width)) - viewport_.x;
    viewport_.h = static_cast<int>(std::lround(v.y + v.height)) - viewport_.y;

    if (scene) {
        // Kept after the frame for texture warnings and capture(), so the engine has to outlive
        // those uses.
        log_ = &scene->engine().log();
        Resources& resources = scene->engine().resources();
        collectDrawList(*scene, drawList_);
        for (const DrawItem& item : drawList_)
            if (setClip(item.clip, canvas)) drawItem(item, canvas, resources);
        drawList_.clear();  // no pointers into the scene kept past the frame
    }
    SDL_RenderSetClipRect(r, nullptr);
    double renderStart = threadCpuSeconds();
    // SDL may only have queued the calls so far; flushing after the clock is read counts their
    // execution as render cost.
    SDL_RenderFlush(r);
    if (target) {
        // The target goes back to the window first, since a texture can't be copied onto itself.
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, frame_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(r);
    cost_.renderSeconds = threadCpuSeconds() - renderStart;
    ++frames_;
    text_.endFrame();
    meshes_.endFrame();
    // Comes after the cost is taken, so the pacer's wait isn't counted as rendering.
    if (options_.framePacing) pacer_.afterPresent();
}

// Reads the frame texture because the window's own contents aren't defined after a present.
SurfaceHandle SdlBackend::snapshot() {
    if (!frame_) return nullptr;
    SDL_Renderer* r = window_->renderer();
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, frameWidth_, frameHeight_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, frame_.get());
    int rc = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    // Put back before the result is checked, so a failed read leaves the caller's target unchanged
    // too.
    SDL_SetRenderTarget(r, previous);
    if (rc != 0) return nullptr;
    return surface;
}

bool SdlBackend::capture(const std::filesystem::path& file) {
    SurfaceHandle surface = snapshot();
    if (!surface) return false;
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        if (log_) log_->warning("can't write the screenshot " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// Reads back the whole frame for one pixel; for several, one snapshot() with pixelOf() costs far
// less.
std::optional<SDL_Color> SdlBackend::pixelAt(int x, int y) {
    SurfaceHandle surface = snapshot();
    return surface ? pixelOf(surface.get(), x, y) : std::nullopt;
}

// Expects four bytes per pixel, as in the surfaces snapshot() makes. Positions outside the frame
// give nullopt.
std::optional<SDL_Color> SdlBackend::pixelOf(const SDL_Surface* frame, int x, int y) {
    if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return std::nullopt;
    // Rows are pitch bytes apart, which may be more than the width needs, so the offset is added
    // in bytes before the cast to pixels.
    auto* row = static_cast<const Uint8*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c{};
    SDL_GetRGBA(pixel, frame->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace engine::sdl
