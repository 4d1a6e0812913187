#pragma once
// The application service of the Linux desktop build. Headless until a window backend plugs in
// its hooks: screen capture, screen info and the full-screen switch.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/application.h"
#include "engine/services/debug_log.h"

namespace engine {

class DesktopApplication : public ApplicationService {
public:
    // Starts a program with the given arguments without waiting; false when it couldn't start.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    using ScreenCapture = std::function<bool(const std::filesystem::path& file)>;
    // Switches the window; returns whether it is full screen afterwards.
    using FullScreenHandler = std::function<bool(bool fullScreen)>;

    // launcher defaults to spawnDetached; tests pass their own to see what would be started.
    DesktopApplication(std::filesystem::path dataFolder, DebugLog& log, Launcher launcher = {});

    const std::filesystem::path& dataFolder() const override { return dataFolder_; }
    void quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }
    bool openExternalLink(const std::string& url) override;
    std::string osDescription() const override;
    ScreenInfo screen() const override { return screen_; }
    long systemMemoryMB() const override;
    bool isFullScreen() const override { return fullScreen_; }
    // Without a handler the wish is only kept, for the window to read when it opens.
    void setFullScreen(bool fullScreen) override;
    bool captureScreen(const std::filesystem::path& file) override;
    // Asks the system each time: a cable or a network can come and go while the game runs.
    NetworkReachability internetReachability() const override;

    void setScreenCapture(ScreenCapture capture) { capture_ = std::move(capture); }
    void setScreenInfo(const ScreenInfo& info) { screen_ = info; }
    void setFullScreenHandler(FullScreenHandler handler) { fullScreenHandler_ = std::move(handler); }

    // The reference canvas, until a window reports the real screen.
    static constexpr ScreenInfo kHeadlessScreen{1080, 1920, 96.0f, 60};

private:
    std::filesystem::path dataFolder_;
    DebugLog& log_;
    Launcher launcher_;
    ScreenCapture capture_;
    FullScreenHandler fullScreenHandler_;
    ScreenInfo screen_ = kHeadlessScreen;
    bool quitRequested_ = false;
    bool fullScreen_ = false;
};

}  // namespace engine
