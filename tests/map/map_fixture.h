#pragma once
// A scene with the handler holding a loaded relation row and zombie flags, ready for a map.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "map/generate_ui_mesh.h"
#include "state/zimo_handler.h"
#include "support/test_driver.h"

struct MapScene {
    engine::testing::TestDriver driver;
    Zimo_Handler* handler = nullptr;
    GenerateUIMesh* map = nullptr;

    // Every country independent (100), no zombies; `adjust` may change the arrays first.
    explicit MapScene(bool withGame = true) {
        driver.loadScene([&](engine::Scene& s) {
            handler = &s.root().createChild("Handler").addComponent<Zimo_Handler>();
            if (withGame) {
                handler->relationsIDX = IntArray(std::vector<int>(18, 100));
                handler->zombiesID = IntArray::zeros(18);
            }
        });
    }
    GenerateUIMesh& createMap() {
        map = &driver.scene().root().createChild("Map").addComponent<GenerateUIMesh>(*handler);
        return *map;
    }
};
