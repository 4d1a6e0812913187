// The window itself: its size on the screen, the application hooks (screen capture, screen
// info, full screen), the share sheet's clipboard and the refusal without a display.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/backend/window_fixture.h"
#include "engine/services/desktop_application.h"
#include "engine/services/desktop_share_sheet.h"
#include "engine/ui/image.h"
#include "support/fakes/recording_log.h"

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
