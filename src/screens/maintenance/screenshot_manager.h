#pragma once
// The screenshot key: C, in any screen while no text field has the keyboard focus, saves what
// the screen shows as "screenshot" + a counter + ".png" in the configured screenshots folder of
// the data folder. The counter lives in the stored preferences ("ScreenShot"), so the numbering
// goes on after a restart.
#include <filesystem>
#include <string>

#include "engine/core/component.h"

namespace engine {
class ApplicationService;
class DebugLog;
class Preferences;
}  // namespace engine
class Configuration;

// Saves the next numbered screenshot in folder and counts it (the preferences are saved at once).
// The file's path; empty, and nothing counted, when it couldn't be saved. A stored counter that
// is no number from 0 up (a hand-edited file) counts from 0, as an absent one does; one at the
// end of the range takes no more screenshots, since the next number could not be stored. Both
// are logged.
std::filesystem::path takeNumberedScreenshot(engine::ApplicationService& application, engine::Preferences& preferences,
                                             const std::string& folder, engine::DebugLog& log);

class ScreenShotManager : public engine::ComponentOf<ScreenShotManager> {
public:
    static constexpr const char* fileName = "screenshot";
    static constexpr const char* fileType = ".png";
    static constexpr const char* counterKey = "ScreenShot";

    explicit ScreenShotManager(const Configuration& config) : config_(&config) {}

    void onUpdate() override;

private:
    const Configuration* config_;
};
