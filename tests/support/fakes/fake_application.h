#pragma once
// An application service whose state tests set and read directly. Links are recorded, not opened;
// the same links are refused as by the desktop application.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/application.h"
#include "engine/services/external_link.h"

namespace engine::testing {

class FakeApplication : public ApplicationService {
public:
    explicit FakeApplication(std::filesystem::path folder = {}) : dataFolderPath(std::move(folder)) {}

    const std::filesystem::path& dataFolder() const override { return dataFolderPath; }
    void quit() override { quitCalled = true; }
    bool quitRequested() const override { return quitCalled; }
    bool openExternalLink(const std::string& url) override {
        openedLinks.push_back(url);
        return isAllowedExternalLink(url);
    }
    std::string osDescription() const override { return os; }
    ScreenInfo screen() const override { return screenInfo; }
    long systemMemoryMB() const override { return memoryMB; }
    bool isFullScreen() const override { return fullScreen; }
    void setFullScreen(bool value) override {
        fullScreen = value;
        fullScreenRequests.push_back(value);
    }
    bool captureScreen(const std::filesystem::path& file) override {
        captures.push_back(file);
        return captureSucceeds;
    }
    NetworkReachability internetReachability() const override { return reachability; }

    std::filesystem::path dataFolderPath;
    bool quitCalled = false;
    std::vector<std::string> openedLinks;  // every link asked for, refused ones too
    std::string os = "Linux test x86_64";
    ScreenInfo screenInfo{1080, 1920, 96.0f, 60};
    long memoryMB = 8192;
    bool fullScreen = false;
    std::vector<bool> fullScreenRequests;
    std::vector<std::filesystem::path> captures;  // nothing is written to them
    bool captureSucceeds = true;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine::testing
