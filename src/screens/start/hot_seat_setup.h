#pragma once
// What the multiplayer entry, its continue question, the hot-seat setup and the player-count menu
// do to the game: the resets before a new hot-seat game, the setup's checks and the start of the
// seats' country selection, and the choice of how many people play. The screens show and call
// these; they touch only the handler and the record store.
#include <optional>

#include "screens/base/screen_id.h"
#include "state/codes/error_message_code.h"

class Database;
class Zimo_Handler;

// The multiplayer entry shows its links and instructions button from this many logins on.
bool showsMultiplayerLinks(int login);

// A hot-seat game is stored (the hot-seat button then asks whether to continue it).
bool hasStoredHotSeatGame(Database& db);

// The hot-seat button with no hot-seat game stored: a hot-seat game with no scenario, no
// custom-scenario markers, no seats or custom-game settings, and the game tables emptied in
// memory. A stored single-player game is kept aside until the hot-seat game starts (the start
// screen puts it back).
void prepareNewHotSeatGame(Zimo_Handler& handler, Database& db);

// The continue question's No: the stored hot-seat game is erased and a new one is set up from no
// players and no difficulty; the scenario stays as it was.
void discardStoredHotSeatGame(Zimo_Handler& handler, Database& db);

// The online button: the running game's tables are emptied before the online hub, the stored
// game kept aside until an online game takes its place (the start screen puts it back).
void leaveForOnlineHub(const Zimo_Handler& handler, Database& db);

// The setup's first showing of a run starts from no difficulty, no scenario and no custom-game
// settings (the stored settings come back when it loads them).
void clearHotSeatSetupChoices(Zimo_Handler& handler);

// Each showing of the setup: a hot-seat game with the picker choosing the seats' countries; the
// custom-game settings as stored (a zero row is stored first when there is none).
void prepareHotSeatSetup(Zimo_Handler& handler, Database& db);

// The start button's checks in order: the players first, then the difficulty. The message code
// of the refusal, or none when the game may start.
std::optional<int> checkHotSeatSetup(const Zimo_Handler& handler);

// An accepted start: no seat has a country yet, the game tables are emptied, a fresh hot-seat
// record (seat 1 on turn, turn 1) is stored for the seats, and whatever a cancelled online game
// left behind is forgotten so the new game is never uploaded under a stale world.
void startHotSeatGame(Zimo_Handler& handler, Database& db);

// The player-count menu's first showing of a run: no counts chosen.
void clearPlayerCounts(Zimo_Handler& handler);

// A row of the player-count menu, n people. The count and the computer countries that fill the
// rest of the map are stored, no seat has joined, and the screen to go back to is named: the
// hot-seat setup or the online create-world form. Any other kind of game stays on the menu. In
// the online search by player count the count is searched for instead and the menu stays.
std::optional<ScreenId> choosePlayerCount(Zimo_Handler& handler, int players);

// Where the player-count menu goes back to: the hot-seat setup, the create-world form, or the
// worlds lobby while it searches worlds by player count; nothing for another kind of game.
std::optional<ScreenId> playerCountMenuParent(const Zimo_Handler& handler);
