#pragma once
// Entering a turn: what it changes in the game each time the turn-entry pop-up shows, and the
// greeting the pop-up composes from the game as it then stands (the instructions on the first
// turn, a summary of the player's situation on every later one).
#include <optional>
#include <string>

#include "text/language_data.h"

class Database;
class Zimo_Handler;
struct PlayerSettingsData;

// The treasury of unlimited money, refilled on every entry into a turn.
inline constexpr int kUnlimitedMoney = 999'999'999;

struct TurnEntry {
    bool firstTurn = false;
    // An interstitial advert is due (later turns only).
    bool advertDue = false;
};

// Loads the playing seat's country and relation row into slots X, the zombies row and the
// custom-game settings; refills unlimited money; has the map recolour. On the first turn it
// rebuilds CheckActivePlayer (1 for each independent country with civilians) and
// WarBallisticCID, leaving slot X on country 17; on a later turn it says whether an advert is due.
TurnEntry enterTurn(Zimo_Handler& handler, const PlayerSettingsData& settings);

struct TurnEntryGreeting {
    LanguageText LanguageData::*title = nullptr;
    std::string message;  // before the display preparation
    std::string picture;  // resource name
    // The message's line spacing, set on the first turn only.
    std::optional<float> lineSpacing;
};

// The greeting for slot X and relation slot X as entering the turn left them, in the texts of
// `language`. The counts read the map's queries over the scene's handler.
TurnEntryGreeting turnEntryGreeting(const Zimo_Handler& handler, Database& db, const LanguageData& texts, int language);
