#pragma once
// A single-player game under way in the game scene, built as the loading screen builds it, with
// every text showing its key's name: for the ranks and world missions screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"

namespace newsscreens {

using engine::testing::GameDriver;

inline constexpr int kPlayer = countries::Syria;

struct Game {
    GameDriver game;

    Game() {
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
        newgame::build(handler(), kPlayer, /*difficulty=*/2);
    }

    Zimo_Handler& handler() { return game.handler(); }

    // Hides every screen and opens this one as another screen does: its flag set, then shown.
    void open(ScreenId id) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
    }

    // The shown rows under a list's content.
    std::vector<engine::GameObject*> rows(const std::string& content) {
        std::vector<engine::GameObject*> shown;
        engine::GameObject& c = game.object(content);
        for (std::size_t i = 0; i < c.childCount(); ++i)
            if (c.child(i)->activeSelf() && !c.child(i)->destroyed()) shown.push_back(c.child(i));
        return shown;
    }
};

}  // namespace newsscreens
