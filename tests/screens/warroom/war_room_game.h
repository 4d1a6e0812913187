#pragma once
// A new game of Syria with the war room's screens driven as a player meets them; forces are
// written into the player's stored row, which the screens load.
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "screens/scene/screen_table.h"
#include "screens/warroom/war_room_player.h"
#include "screens/warroom/war_room_window.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/player_data_slots.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"

namespace warroom_test {

using engine::testing::GameDriver;

struct WarRoomGame {
    GameDriver game;

    WarRoomGame() {
        game.start(GameDriver::Texts::KeyNames);
        newgame::build(handler(), kPlayer, /*difficulty=*/2);
        handler().getPlayingCountryData();
    }

    Zimo_Handler& handler() { return game.handler(); }
    Database& db() { return *game.context().db; }

    void setForce(PlayerDataSlot slot, std::int64_t value) {
        db().getPlayerDataID(kPlayer).at(0)->PlayerData[static_cast<std::size_t>(slot)] = value;
    }
    // Hides every screen and opens this one as its opener does: its flag set, then shown.
    void open(ScreenId id) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
        game.runFrames();
    }
    // The war room after its first showing, on a window.
    void openWarRoom(int window) {
        open(ScreenId::showGameWarRoom);
        handler().windowType = window;
        open(ScreenId::showGameWarRoom);
    }
    // The missile menu, opened from the war room as the player does.
    void openMissileMenu() {
        openWarRoom(WarRoomWindow::BallisticMissiles);
        open(ScreenId::menuSelectQuantityBallistic);
    }
    std::string text(const std::string& name) { return game.textOf("showGameWarRoom/" + name); }
};

}  // namespace warroom_test
