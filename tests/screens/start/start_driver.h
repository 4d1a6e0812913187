#pragma once
// Starting the game scene on a save prepared before it loads (the login count so far, a stored
// game, a backup copy) and with links configured in the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "state/save_data.h"
#include "state/save_manager.h"
#include "support/fakes/recording_log.h"
#include "support/game_driver.h"

namespace startscreens {

using engine::testing::GameDriver;

// Writes the save file the scene then reads: a fresh document changed by `edit`.
inline void prepareSave(GameDriver& game, const std::function<void(SaveData&)>& edit) {
    engine::testing::RecordingLog log;
    SaveManager saves(game.fakes().dataFolder(), log);
    edit(saves.saveData());
    ASSERT_TRUE(saves.Save());
}

// Every social page and the English instructions page configured, through the data folder's
// override of the shipped (empty) links.
inline void configureLinks(GameDriver& game) {
    std::ofstream file(game.fakes().dataFolder() / "kestrion.json");
    file << R"({"links.social.facebookApp": "https://social.invalid/fb-app",
                "links.social.facebookWeb": "https://social.invalid/fb",
                "links.social.instagramApp": "https://social.invalid/ig",
                "links.social.instagramWeb": "https://social.invalid/ig",
                "links.social.twitter": "https://social.invalid/tw",
                "links.social.youtube": "https://social.invalid/yt",
                "links.social.tiktok": "https://social.invalid/tt",
                "links.instructions.english": "https://help.invalid/en"})";
}

// Starts with the key names as texts on a save holding `login`, so the first showing counts
// login + 1; `edit` may add a game or a backup first.
inline void startReturning(GameDriver& game, int login, const std::function<void(SaveData&)>& edit = nullptr) {
    prepareSave(game, [&](SaveData& document) {
        document.playerSettings.login = login;
        if (edit) edit(document);
    });
    game.start(GameDriver::Texts::KeyNames);
}

}  // namespace startscreens
