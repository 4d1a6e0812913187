#pragma once
// A single-player game under way in the game scene, every text showing its key's name, for the
// spy mission menu and the spy results: the player's country and a target, with ways to set
// their stored records and relation rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/player_data_slots.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "text/language.h"

namespace spyresults {

using engine::testing::GameDriver;
using S = PlayerDataSlot;

inline constexpr int kPlayer = countries::Syria;
inline constexpr int kTarget = countries::Turkey;

struct SpyGame {
    GameDriver game;

    explicit SpyGame(int difficulty = 2) {
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
        game.context().saves->PlayerSettings().gameHelp = false;
        newgame::build(handler(), kPlayer, difficulty);
    }

    Zimo_Handler& handler() { return game.handler(); }
    Database& db() { return *handler().db; }

    // Hides every screen and opens this one as another screen does: its flag set, then shown.
    void open(ScreenId id) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
    }

    void setStat(int id, S s, std::int64_t value) {
        db().getPlayerDataID(id).at(0)->PlayerData[static_cast<std::size_t>(s)] = value;
    }
    void setRelation(int a, int b, int level) {
        db().getRelationsDataID(a).at(0)->RelationsCountryData[static_cast<std::size_t>(b)] = level;
    }
    // Every entry of a's row at one level.
    void setRelations(int a, int level) {
        for (int b : countries::all())
            if (b != a) setRelation(a, b, level);
    }
};

// A text as the screens show it in the current language.
inline std::string shown(const std::string& text) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
}

}  // namespace spyresults
