#pragma once
// The state document: the player's settings, the account tables, the running game and the backup
// copy. A fresh document holds the values below; the save file is its JSON form.
#include <array>
#include <string>

#include "state/game_state.h"
#include "state/record_field.h"
#include "state/records/account_records.h"
#include "state/table.h"

struct PlayerSettingsData {
    bool sound = true;
    int langID = 1;  // 1 is English
    int login = 1;   // start-screen activations; 2 or less means first run
    int review = 0;
    int like = 0;
    int googlePlus = 0;
    int buy = 0;  // 1 while interstitial adverts are held back
    int win = 0;
    std::string referrerID = "0";
    std::string referrerData = "Velkorn";
    int gameParametersAdded = 9;  // first-run marker: 10 once the first-run steps have run
    bool gameHelp = false;
    bool runOnceForGeneralNews = false;

    static const auto& fields() {
        using P = PlayerSettingsData;
        static const std::array<RecordField<P>, 13> list{{{"sound", &P::sound},
                                                          {"langID", &P::langID},
                                                          {"login", &P::login},
                                                          {"review", &P::review},
                                                          {"like", &P::like},
                                                          {"googlePlus", &P::googlePlus},
                                                          {"buy", &P::buy},
                                                          {"win", &P::win},
                                                          {"referrerID", &P::referrerID},
                                                          {"referrerData", &P::referrerData},
                                                          {"gameParametersAdded", &P::gameParametersAdded},
                                                          {"gameHelp", &P::gameHelp},
                                                          {"runOnceForGeneralNews", &P::runOnceForGeneralNews}}};
        return list;
    }
    friend bool operator==(const PlayerSettingsData&, const PlayerSettingsData&) = default;
};

struct SaveData {
    PlayerSettingsData playerSettings;
    Table<TblAchievements> tblAchievements;
    Table<TblHighScore> tblHighScore;
    GameStateData gameState;
    GameStateData backupGameState;  // no country rows: there is no backup
    Table<TblCustomScenario> tblCustomScenario;
};
