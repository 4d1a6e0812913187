#pragma once
// What the single-player entry and its continue question do to the game: which entries the store
// allows, the resets before the setup of a new game, and the restore of the backup copy. The
// screens only read these and choose the next screen.
class Database;
class Zimo_Handler;

// The entries of the single-player hub that depend on what the store holds.
struct SinglePlayerEntries {
    bool continuePlaying = false;  // a stored game that is not a hot-seat game
    bool loadPlaying = false;      // a backup copy was saved
    bool score = false;            // the high-score table has rows
};
SinglePlayerEntries singlePlayerEntries(Database& db);

// A game of any kind is stored (a new game then asks first whether to continue it).
bool hasStoredGame(Database& db);

// Before the setup of a new single-player game when nothing is stored: no scenario and no
// custom-scenario markers, the seats and sandbox settings cleared, the game tables emptied in
// memory.
void prepareNewSinglePlayerGame(Zimo_Handler& handler, Database& db);

// The player chose a new game over the stored one: the same resets, but the scenario and the
// custom-scenario markers stay as the player left them. The stored game goes from memory only;
// the save file keeps it until the next save.
void discardStoredGameForNewOne(Zimo_Handler& handler, Database& db);

// The stored game is continued: the news of its turn are taken afresh, as after a turn pass, so
// the general news page lists none of another game's items.
void continueStoredGame(Zimo_Handler& handler);

// Makes the backup copy the current game (written to the file) and restores its sandbox
// settings; the settings copied when the backup was saved in this run win over the stored ones,
// custom10 excepted. The main screen recolours the map once the game is entered; the news of its
// turn are taken afresh.
void loadGameFromBackupCopy(Zimo_Handler& handler, Database& db);
