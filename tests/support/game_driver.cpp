/*
 * Loads the game scene for a test and gives access to its save file, server double and visible
 * screens. A save file has to be copied in before start(). The accessors reach into the loaded
 * scene, so they come after it.
 */
#include "support/game_driver.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "state/save_manager.h"
#include "state/server_requests.h"
#include "support/key_name_tables.h"
#include "text/language.h"

namespace engine::testing {

GameDriver::GameDriver() : TestDriver(KESTRION_SOURCE_ASSETS) {}

void GameDriver::useSaveFile(const std::filesystem::path& file) {
    std::filesystem::copy_file(file, saveFile(), std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path GameDriver::saveFile() { return fakes().dataFolder() / SaveManager::kFileName; }

void GameDriver::start(Texts texts) {
    loadScene([texts](Scene& scene) {
        buildGameScene(scene);
        if (texts == Texts::KeyNames) {
            // Read in place of the shipped tables when the manager is created.
            Language& language = *scene.find("Language")->getComponent<Language>();
            for (LanguageContainer& container : language.languageContainers) container.xmlTextAsset.clear();
        }
    });
    if (texts == Texts::KeyNames) {
        Language& language = *scene().find("Language")->getComponent<Language>();
        const std::string xml = texttables::keyNameTableXml();
        // Each language gets the same XML, so the key names show whichever one is picked.
        language.readTables(std::vector<std::optional<std::string>>(language.languageContainers.size(), xml));
    }
    // Runs after the tables are swapped, so the first frame already sees the key names.
    runFrames(1);
}

GameScene& GameDriver::game() { return *gameSceneOf(scene()); }

// Throws std::bad_cast if the scene's server is of another type.
RecordingServerRequests& GameDriver::server() { return dynamic_cast<RecordingServerRequests&>(game().server()); }

std::vector<ScreenId> GameDriver::shownScreens() {
    std::vector<ScreenId> shown;
    // Empty slots are skipped, and a screen under an inactive parent does not count as shown.
    for (std::size_t i = 0; i < kScreenCount; ++i)
        if (context().objects[i] && context().objects[i]->activeInHierarchy())
            shown.push_back(static_cast<ScreenId>(i));
    return shown;
}

}  // namespace engine::testing
