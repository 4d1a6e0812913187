#pragma once
// A running single-player game in the game scene: the texts show their keys' names, a new game
// for country 5 at difficulty 2 is built as the loading screen builds it, and the main screen can
// be shown as the turn-entry pop-up shows it after a new game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "screens/scene/screen_table.h"
#include "state/random.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "world/start_new_game.h"

namespace ingame {

using engine::testing::GameDriver;

inline constexpr int kCountry = 5;
inline constexpr int kDifficulty = 2;

struct InGame {
    GameDriver game;

    // `beforeStart` sets the fakes up before the scene loads.
    explicit InGame(const std::function<void(engine::testing::FakeServices&)>& beforeStart = {}) {
        if (beforeStart) beforeStart(game.fakes());
        game.start(GameDriver::Texts::KeyNames);
        seedRandomStreams(1);
        Zimo_Handler& h = handler();
        h.typeOfGamePlaying = 1;
        h.selectedCountryDone = kCountry;
        h.selectedDifficultyDone = kDifficulty;
        h.addSandBoxInformation();
        StartNewGame::prepareBuild(h);
        StartNewGame::buildTables(h, gameRandom());
    }

    Zimo_Handler& handler() { return game.handler(); }

    // Hides whatever is shown and shows the screen with its refresh flag set, as opening it does.
    void show(ScreenId id) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
    }

    // After a new or loaded game: the main screen with loadActivated set, and its first frame.
    void showMainScreenAfterLoad() {
        handler().loadActivated = true;
        show(ScreenId::showGameMainScreen);
        game.runFrames(1);
    }

    // The stored relation row of a country, replaced.
    void storeRelationRow(int country, std::vector<int> row) {
        Zimo_Handler& h = handler();
        h.getPlayerRelationDataX(country);
        h.relationsDataX = IntArray(std::move(row));
        h.updatePlayerDiplomacyX(2);
    }
};

}  // namespace ingame
