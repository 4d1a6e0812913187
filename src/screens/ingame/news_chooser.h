#pragma once
// The news chooser's decisions: the first opening after a turn started, and where each of its
// options leads.
#include "screens/ingame/menu_choice.h"

class Database;
class Zimo_Handler;
struct PlayerSettingsData;

namespace NewsOption {
enum : int { BackToGame = 1, General = 2, Economy = 3, Relations = 4, Spy = 5, War = 6 };
}

// When a turn has raised loadNews: clears it and makes verifyGeneralNews a new all-zero list, one
// entry per general news row of the playing country (slot X). The first time in the life of the
// save file it also marks runOnceForGeneralNews and tells the general news page to clear the rows
// it shows (GeneralNewsPageFlags::clearData).
void takeNewTurnNews(Zimo_Handler& h, Database& db, PlayerSettingsData& settings);

// Writes what the option writes (showScreenNumber, the filters) and says what it opens.
MenuChoice chooseNewsOption(Zimo_Handler& h, int option);
