// The window itself: its size on the screen, the application hooks (screen capture, screen
// info, full screen), the share sheet's clipboard and the refusal without a display.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/backend/window_fixture.h"
#include "engine/services/desktop_application.h"
#include "engine/services/desktop_share_sheet.h"
#include "engine/ui/image.h"
#include "support/fakes/recording_log.h"
#include "support/x11_window_size.h"

namespace engine {
namespace {

TEST(FitWindow, KeepsTheWantedSizeScaledForDensityAndShrinksToTheScreen) {
    struct Case {
        float density;
        int usableW, usableH;
        int w, h;
    };
    const Case cases[] = {
        {1.0f, 1920, 1032, 540, 960},    // fits
        {2.0f, 3840, 2112, 1080, 1920},  // a dense screen gets a bigger window
        {1.0f, 1366, 720, 405, 720},     // a small laptop: shrunk uniformly
        {1.0f, 0, 0, 540, 960},          // unknown desktop: as wanted
    };
    for (const Case& c : cases) {
        auto fit = sdl::fitWindow(540, 960, c.density, c.usableW, c.usableH);
        EXPECT_EQ(fit.width, c.w) << c.usableW;
        EXPECT_EQ(fit.height, c.h) << c.usableW;
    }
}

class Window : public testing::WindowTest {};

TEST_F(Window, OpensAtTheDefaultPortraitSize) {
    int w = 0, h = 0;
    SDL_GetWindowSize(backend_->window().window(), &w, &h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_TRUE(SDL_GetWindowFlags(backend_->window().window()) & SDL_WINDOW_RESIZABLE);
    EXPECT_FLOAT_EQ(engine_->canvas().scale(), 0.5f);
}

TEST_F(Window, TheApplicationCapturesTheScreenAndSwitchesFullScreenThroughTheWindow) {
    testing::RecordingLog log;
    DesktopApplication app(fakes_.dataFolder(), log, [](const std::vector<std::string>&) { return true; });
    EXPECT_FALSE(app.captureScreen(fakes_.dataFolder() / "none.png")) << "no window yet";
    backend_->attach(app);
    EXPECT_GT(app.screen().width, 0);
    EXPECT_GT(app.screen().height, 0);

    load([](Scene& s) {
        GameObject& o = s.root().createChild("Fill");
        o.rect().stretch();
        o.addComponent<Image>().color = Color::rgb8(10, 200, 30);
    });
    frame();
    std::filesystem::path shot = fakes_.dataFolder() / "screenshot0.png";
    ASSERT_TRUE(app.captureScreen(shot));
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr);
    SDL_FreeSurface(png);
    EXPECT_FALSE(app.captureScreen(fakes_.dataFolder() / "no" / "such" / "folder.png"));

    app.setFullScreen(true);
    frame();
    EXPECT_EQ(app.isFullScreen(), backend_->isFullScreen());
    app.setFullScreen(false);
    frame();
    EXPECT_FALSE(app.isFullScreen());
    EXPECT_FALSE(backend_->isFullScreen());
    engine_.reset();  // the window goes before the application it is plugged into
}

// Full screen from the settings (through the application) and F11, both ways, with no window
// manager to carry the switch out: the window the X server shows takes the size the frame is
// drawn for, and the frame of the switch fits the canvas to it, the picture reaching the canvas's
// four corners.
TEST_F(Window, ThePictureFollowsTheWindowThroughEverySwitchOfFullScreen) {
    testing::RecordingLog log;
    DesktopApplication app(fakes_.dataFolder(), log, [](const std::vector<std::string>&) { return true; });
    backend_->attach(app);
    load([](Scene& s) {
        GameObject& o = s.root().createChild("Fill");
        o.rect().stretch();
        o.addComponent<Image>().color = Color::rgb8(10, 200, 30);
    });
    frame();
    const auto settings = [&](bool fullScreen) {
        return [&app, this, fullScreen] {
            app.setFullScreen(fullScreen);
            frame();
        };
    };
    const auto pressF11 = [this] {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F11;
        key.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&key);
        frame();  // the frame that reads the key draws the picture too
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool fullScreen;
    };
    const Step steps[] = {
        {"settings: full screen", settings(true), true},
        {"F11: back to the window", pressF11, false},
        {"F11: full screen", pressF11, true},
        {"settings: back to the window", settings(false), false},
    };
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    const SDL_Color fill{10, 200, 30, 255};
    constexpr float kInset = 3.0f;  // canvas units inside each edge
    const Vec2 size = CanvasScaler::referenceSize;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        ASSERT_EQ(backend_->isFullScreen(), step.fullScreen);
        const std::optional<testing::WindowSize> shown = testing::x11WindowSize(backend_->window().window());
        ASSERT_TRUE(shown) << "the X server did not say";
        const testing::WindowSize expected =
            step.fullScreen ? testing::WindowSize{display.w, display.h} : testing::WindowSize{540, 960};
        EXPECT_EQ(*shown, expected);
        EXPECT_EQ(engine_->canvas().windowSize(),
                  (Vec2{static_cast<float>(shown->width), static_cast<float>(shown->height)}));
        sdl::SurfaceHandle drawn = backend_->snapshot();
        ASSERT_TRUE(drawn);
        EXPECT_EQ((testing::WindowSize{drawn->w, drawn->h}), *shown);
        for (Vec2 corner : {Vec2{kInset, kInset}, Vec2{size.x - kInset, kInset}, Vec2{kInset, size.y - kInset},
                            Vec2{size.x - kInset, size.y - kInset}}) {
            SCOPED_TRACE("corner " + std::to_string(corner.x) + ", " + std::to_string(corner.y));
            EXPECT_TRUE(testing::near(at(corner), fill));
        }
    }
    engine_.reset();  // the window goes before the application it is plugged into
}

TEST_F(Window, TheShareSheetPutsTheTextAndLinkOnTheClipboard) {
    testing::RecordingLog log;
    DesktopShareSheet sheet(log);
    backend_->attach(sheet);
    std::optional<bool> answer;
    sheet.share("Join me", "https://example.org/", {}, [&](bool shared) { answer = shared; });
    EXPECT_EQ(answer, true);
    char* text = SDL_GetClipboardText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), "Join me\nhttps://example.org/");
    SDL_free(text);
    engine_.reset();  // the window unplugs its clipboard as it goes
    answer.reset();
    sheet.share("Join me", "", {}, [&](bool shared) { answer = shared; });
    EXPECT_EQ(answer, false);
}

TEST(WindowWithoutDisplay, RefusesWithAReason) {
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    auto backend = sdl::SdlBackend::create({}, error);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
    EXPECT_EQ(backend, nullptr);
    EXPECT_NE(error.find("DISPLAY"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
