#pragma once
// A real game window for the backend tests: an engine with the SDL backend (software renderer,
// unpaced frames, a steady caret), assets in a temporary folder (the shipped fonts and pictures
// made by the test), and a private Xvfb when the tests run without a display.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "support/fakes/fake_services.h"
#include "support/fakes/temp_folder.h"

namespace engine::testing {

// Starts Xvfb once per test process when DISPLAY is not set, and stops it at exit.
class PrivateDisplay {
public:
    static bool ensure() {
        static PrivateDisplay display;
        return display.ready_;
    }
    ~PrivateDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    PrivateDisplay() {
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            ready_ = true;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x2000x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        ready_ = true;
    }

    pid_t pid_ = -1;
    bool ready_ = false;
};

// Writes a PNG of w×h pixels, each coloured by `colour(x, y)` as 0xRRGGBBAA.
inline void writePng(const std::filesystem::path& file, int w, int h, const std::function<Uint32(int, int)>& colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = colour(x, y);
    std::filesystem::create_directories(file.parent_path());
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PrivateDisplay::ensure()) << "no display and Xvfb could not be started";
        std::filesystem::path shipped = KESTRION_SOURCE_ASSETS;
        std::filesystem::create_directories(assets_ / "fonts");
        for (const char* font : {"NotoSansArabic-Regular.ttf", "NotoSansThai-Regular.ttf"})
            std::filesystem::copy_file(shipped / "fonts" / font, assets_ / "fonts" / font);
        // Left half red, right half green.
        writePng(assets_ / "sprites" / "halves.png", 8, 4,
                 [](int x, int) { return x < 4 ? 0xFF0000FFu : 0x00FF00FFu; });

        sdl::BackendOptions options;
        options.window.softwareRenderer = true;
        options.framePacing = false;
        options.caretBlinkSeconds = 0;
        std::string error;
        auto backend = sdl::SdlBackend::create(options, error);
        ASSERT_TRUE(backend) << error;
        backend_ = backend.get();
        engine_ = std::make_unique<Engine>(fakes_.take(), std::move(backend), std::make_unique<FixedFrameClock>(),
                                           assets_.path());
    }
    void TearDown() override {
        lastFrame_.reset();
        engine_.reset();
    }

    Scene& load(std::function<void(Scene&)> build) {
        engine_->registerScene(0, "Fixture", std::move(build));
        engine_->loadScene(0);
        return *engine_->scene();
    }
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine_->runFrame();
        lastFrame_.reset();
    }
    // The window pixel of a canvas point in the last frame.
    SDL_Color at(Vec2 canvasPoint) {
        if (!lastFrame_) lastFrame_ = backend_->snapshot();
        Vec2 p = engine_->canvas().canvasToWindow(canvasPoint);
        auto c = sdl::SdlBackend::pixelOf(lastFrame_.get(), static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_TRUE(c.has_value());
        return c.value_or(SDL_Color{1, 2, 3, 4});
    }

    FakeServices fakes_;
    TempFolder assets_;
    sdl::SdlBackend* backend_ = nullptr;
    std::unique_ptr<Engine> engine_;
    sdl::SurfaceHandle lastFrame_;
};

// Channels equal within a small tolerance (filtering and blending round differently).
inline ::testing::AssertionResult near(SDL_Color actual, SDL_Color expected, int tolerance = 6) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(actual.r, expected.r) <= tolerance && d(actual.g, expected.g) <= tolerance &&
        d(actual.b, expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ") is not near (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ")";
}

}  // namespace engine::testing
