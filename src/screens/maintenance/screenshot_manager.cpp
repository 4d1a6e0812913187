/*
 * Each frame the component polls the C key and, unless a text field has the focus, passes the
 * engine's services to a free function that does the work. That function reads the stored counter,
 * captures the screen under that number and stores the next one. The counter moves on only after a
 * capture that gave back a path.
 */
#include "screens/maintenance/screenshot_manager.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/event_handlers.h"
#include "engine/services/debug_log.h"
#include "engine/services/screen_capture.h"
#include "state/config_keys.h"
#include "state/configuration.h"

namespace {

// Lies outside the valid range, so one test for a negative value catches absent and unusable
// counters alike.
constexpr int kNoCounter = -1;
constexpr int kLastCounter = std::numeric_limits<int>::max();

}  // namespace

std::filesystem::path takeNumberedScreenshot(engine::ApplicationService& application, engine::Preferences& preferences,
                                             const std::string& folder, engine::DebugLog& log) {
    // A value of another type, beyond int or negative reads as kNoCounter.
    int CurrentScreenshot = preferences.getInt(ScreenShotManager::counterKey, kNoCounter);
    if (CurrentScreenshot < 0) {
        // An absent key is simply the first screenshot, so only a key that is present but unusable
        // is worth a warning.
        if (preferences.hasKey(ScreenShotManager::counterKey))
            log.warning(std::string("the stored screenshot counter (\"") + ScreenShotManager::counterKey +
                        "\") is not a number from 0 to " + std::to_string(kLastCounter) + "; counting from 0");
        CurrentScreenshot = 0;
    }
    // The check comes before the capture because the + 1 below would overflow int here.
    if (CurrentScreenshot == kLastCounter) {
        log.warning("the screenshot counter is at its end (" + std::to_string(kLastCounter) +
                    "); no screenshot is taken");
        return {};
    }
    // A stored 7 gives "screenshot7.png" and leaves 8 for the next one.
    const std::string name =
        ScreenShotManager::fileName + std::to_string(CurrentScreenshot) + ScreenShotManager::fileType;
    std::filesystem::path file = engine::captureScreenInDataFolder(application, folder, name);
    // Leaving before setInt keeps the number free, so the next press tries the same name again.
    if (file.empty()) return file;
    preferences.setInt(ScreenShotManager::counterKey, CurrentScreenshot + 1);
    preferences.save();
    return file;
}

void ScreenShotManager::onUpdate() {
    engine::Engine& eng = engine();
    if (!eng.input().getKeyDown(engine::Key::C)) return;
    // A C typed into a name or a password is a letter, not a screenshot.
    if (dynamic_cast<engine::TextInputHandler*>(eng.events().focused())) return;
    const std::filesystem::path file =
        takeNumberedScreenshot(eng.services().application(), eng.services().preferences(),
                               config_->text(ConfigKeys::screenshotFolder), eng.log());
    // The name only: the data folder's path may name the player.
    if (!file.empty()) eng.log().info("saved the screenshot " + file.filename().string());
}
