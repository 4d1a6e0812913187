#pragma once
// Drives the game's one scene headlessly, as a player would, on an empty data folder (or on a
// save file copied in first).
//
//   GameDriver game;
//   game.start();                      // the scene loads; its first frame shows the start screen
//   EXPECT_TRUE(game.shows(ScreenId::menuSelectLanguage));
//   game.pressButton("menuSelectLanguage/English");
//
// With Texts::KeyNames every language shows each key's own name ("MULTIPL1"), so a test reads
// which key a text came from.
#include <filesystem>

#include "screens/base/screen_context.h"
#include "screens/base/screen_id.h"
#include "screens/scene/game_scene.h"
#include "support/test_driver.h"

class RecordingServerRequests;
class Zimo_Handler;

namespace engine::testing {

class GameDriver : public TestDriver {
public:
    enum class Texts { Shipped, KeyNames };

    GameDriver();

    // Copies a save file into the data folder before the scene loads.
    void useSaveFile(const std::filesystem::path& file);
    std::filesystem::path saveFile();
    // Loads the scene and runs its first frame.
    void start(Texts texts = Texts::Shipped);

    GameScene& game();
    ScreenContext& context() { return game().context(); }
    Zimo_Handler& handler() { return *context().handler; }
    RecordingServerRequests& server();
    GameObject& screenObject(ScreenId id) { return *context().object(id); }
    bool shows(ScreenId id) { return screenObject(id).activeInHierarchy(); }
    template <class T>
    T& screen(ScreenId id) {
        return *screenObject(id).getComponent<T>();
    }
    // The screens shown now, in table order.
    std::vector<ScreenId> shownScreens();
};

}  // namespace engine::testing
