#include "screens/maintenance/screenshot_manager.h"

#include "engine/core/engine.h"
#include "engine/core/event_handlers.h"
#include "engine/services/screen_capture.h"
#include "state/config_keys.h"
#include "state/configuration.h"

std::filesystem::path takeNumberedScreenshot(engine::ApplicationService& application, engine::Preferences& preferences,
                                             const std::string& folder) {
    const int CurrentScreenshot = preferences.getInt(ScreenShotManager::counterKey, 0);
    const std::string name =
        ScreenShotManager::fileName + std::to_string(CurrentScreenshot) + ScreenShotManager::fileType;
    std::filesystem::path file = engine::captureScreenInDataFolder(application, folder, name);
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
    const std::filesystem::path file = takeNumberedScreenshot(
        eng.services().application(), eng.services().preferences(), config_->text(ConfigKeys::screenshotFolder));
    // The name only: the data folder's path may name the player.
    if (!file.empty()) eng.log().info("saved the screenshot " + file.filename().string());
}
