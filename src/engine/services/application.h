#pragma once
// The application as the platform sees it: its data folder, quitting, the screen, links out.
#include <filesystem>
#include <string>

namespace engine {

struct ScreenInfo {
    int width = 0;
    int height = 0;
    float dpi = 0.0f;
    int refreshRate = 0;
    friend bool operator==(const ScreenInfo&, const ScreenInfo&) = default;
};

// Whether and how the network can be reached, as the device reports it (not whether a server
// answers).
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};
// The state's name as the engine writes it ("ReachableViaLocalAreaNetwork").
const char* reachabilityName(NetworkReachability reachability);

class ApplicationService {
public:
    virtual ~ApplicationService() = default;

    // Where preferences, saves and the log live; empty when there is none (nothing persists).
    virtual const std::filesystem::path& dataFolder() const = 0;
    // Asks the main loop to end after the current frame.
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
    // Opens a web or mail link in the desktop's handler; false when refused or it couldn't start.
    virtual bool openExternalLink(const std::string& url) = 0;
    // Operating system name, version and machine, for bug reports.
    virtual std::string osDescription() const = 0;
    virtual ScreenInfo screen() const = 0;
    // Physical memory; 0 when unknown.
    virtual long systemMemoryMB() const = 0;
    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    // Saves what the screen shows as a PNG file; false when it couldn't.
    virtual bool captureScreen(const std::filesystem::path& file) = 0;
    virtual NetworkReachability internetReachability() const = 0;
};

}  // namespace engine
