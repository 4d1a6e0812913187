#include "engine/services/desktop_application.h"

#include <utility>

#include "engine/services/detached_process.h"
#include "engine/services/external_link.h"
#include "engine/services/system_info.h"

namespace engine {

DesktopApplication::DesktopApplication(std::filesystem::path dataFolder, DebugLog& log, Launcher launcher)
    : dataFolder_(std::move(dataFolder)), log_(log), launcher_(std::move(launcher)) {
    if (!launcher_) launcher_ = spawnDetached;
}

bool DesktopApplication::openExternalLink(const std::string& url) {
    // The link itself stays out of the log: it may carry an address or a token.
    if (!isAllowedExternalLink(url)) {
        log_.warning("refused to open a link that is not an http, https or mailto link");
        return false;
    }
    if (!launcher_({"xdg-open", url})) {
        log_.warning("can't start xdg-open to open a link");
        return false;
    }
    return true;
}

std::string DesktopApplication::osDescription() const { return operatingSystemDescription(); }

long DesktopApplication::systemMemoryMB() const { return physicalMemoryMB(); }

void DesktopApplication::setFullScreen(bool fullScreen) {
    fullScreen_ = fullScreenHandler_ ? fullScreenHandler_(fullScreen) : fullScreen;
}

NetworkReachability DesktopApplication::internetReachability() const { return reachabilityOf(networkInterfaces()); }

bool DesktopApplication::captureScreen(const std::filesystem::path& file) {
    if (!capture_) {
        log_.info("screen capture needs a window");
        return false;
    }
    return capture_(file);
}

}  // namespace engine
