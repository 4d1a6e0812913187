#pragma once
// What a showing of the start screen does to the game: it counts the login, records the device's
// identifier for the server requests and, for a returning player coming back from an online
// game, drops that game's tables from memory. The first showing of a run also clears the run's
// flags.
#include <string>

class Database;
class SaveManager;
class Zimo_Handler;

// The login count of a fresh settings record is 1, so the first showing ever counts 2; every
// later showing counts a returning player.
inline constexpr int kLastFirstRunLogin = 2;
// The link panel and the instructions button wait until the player has come this often.
inline constexpr int kLoginsBeforeLinks = 10;

inline bool isReturningPlayer(int login) { return login > kLastFirstRunLogin; }
inline bool showsLinks(int login) { return login > kLoginsBeforeLinks; }

// Each showing: a stored game kept aside by a look at hot-seat or online play back in place, no
// advert pending, the login counted and saved, the device id recorded; a
// returning player's online game is emptied from memory. Returns whether the player returns.
bool recordStartScreenShowing(Zimo_Handler& handler, SaveManager& saves, Database& db, std::string deviceId);

// The first showing of a run: the run's flags cleared, the Back count reset, the screen-reader
// mirror cleared while the reader is off, no country or difficulty chosen yet.
void startRunAtStartScreen(Zimo_Handler& handler, SaveManager& saves, bool screenReaderOn);
