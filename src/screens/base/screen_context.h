#pragma once
// What every screen of the game scene reaches: the handler, the language manager, the save
// manager and record store, the configuration, the screen table and the error pop-up, and the
// scene object of every screen by its id.
// One per scene, owned by the scene (game_scene.h); screens keep a reference for their life.
#include <array>

#include "screens/base/error_popup_link.h"
#include "screens/base/screen_id.h"
#include "screens/base/screen_row.h"

namespace engine {
class GameObject;
}
class Configuration;
class Database;
class Language;
class SaveManager;
class Zimo_Handler;

struct ScreenContext {
    Zimo_Handler* handler = nullptr;
    Language* language = nullptr;
    SaveManager* saves = nullptr;
    Database* db = nullptr;
    const Configuration* config = nullptr;
    // The screen table (the scene's, screens/scene/screen_table.h) and the error pop-up.
    const ScreenRows* rows = nullptr;
    ErrorPopupLink errorPopup;
    // The scene object of each screen, by ScreenId; set as the scene is built.
    std::array<engine::GameObject*, kScreenCount> objects{};
    // The map beneath the main screen; null in scenes without one.
    engine::GameObject* map = nullptr;

    engine::GameObject* object(ScreenId id) const { return objects[indexOf(id)]; }
    const ScreenRow& row(ScreenId id) const { return (*rows)[indexOf(id)]; }
};
