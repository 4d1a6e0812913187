#pragma once
// A single-player game under way in the game scene with every text showing its key's name, for
// the weapons hub and the supplier list.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"

namespace hubscreens {

using engine::testing::GameDriver;
using Shown = std::vector<ScreenId>;

struct Game {
    GameDriver game;

    explicit Game(int country = countries::Syria) {
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;
        newgame::build(handler(), country, /*difficulty=*/2);
    }

    Zimo_Handler& handler() { return game.handler(); }

    // Changes the playing country's stored record.
    void storeCountry(const std::function<void(Zimo_Handler&)>& change) {
        Zimo_Handler& h = handler();
        h.getPlayingCountryData();
        change(h);
        h.updatePlayerCountryDataX();
    }

    // Sets the playing country's stored relation entries for other countries.
    void storeRelations(const std::vector<std::pair<int, int>>& entries) {
        Zimo_Handler& h = handler();
        h.getPlayingCountryData();
        h.getPlayerRelationDataX(h.PlayerIDX);
        for (auto [country, level] : entries) h.relationsDataX[static_cast<std::size_t>(country)] = level;
        h.updatePlayerDiplomacyX(2);
    }

    // Hides every screen and opens this one as its opener does: its flag set, then shown.
    void open(ScreenId id) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
    }
};

}  // namespace hubscreens
