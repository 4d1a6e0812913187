#pragma once
// A single-player game of Syria at its end in the game scene, with every text showing its key's
// name: the playing country's slot and relation row loaded as the main screen leaves them, for
// the end screen and the high-score table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/scene/screen_table.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "text/language.h"

namespace endscreens {

using engine::testing::GameDriver;

inline constexpr int kPlayer = countries::Syria;

struct Game {
    GameDriver game;

    Game() {
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
        newgame::build(handler(), kPlayer, /*difficulty=*/2);
        handler().getPlayingCountryData();
        handler().getPlayerRelationDataX(kPlayer);
    }

    Zimo_Handler& handler() { return game.handler(); }
    Database& db() { return *game.context().db; }

    // The player's relation row holding the first `held` other countries.
    void holdCountries(int held) {
        int given = 0;
        for (int c : countries::all()) {
            if (c == kPlayer || given == held) continue;
            handler().relationsIDX[static_cast<std::size_t>(c)] = RelationEntry::ownershipCode(kPlayer);
            ++given;
        }
    }

    // Hides every screen and opens this one as another screen does: its flag set, then shown.
    void open(ScreenId id) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
    }

    // A text as the screens show it in the current language.
    static std::string shown(const std::string& text) {
        return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
    }
};

}  // namespace endscreens
