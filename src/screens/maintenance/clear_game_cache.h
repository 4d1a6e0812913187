#pragma once
// What the settings screen's "clear game cache" erases.
class Database;
class SaveManager;

// Empties every table of the running game and deletes the saved custom scenarios, then writes
// the save file once: both are gone from it together, so quitting at once can't bring the
// scenarios back. The backup game, the achievements, the high scores and the player's settings
// stay. False when the file couldn't be written (the change stays in memory).
bool clearGameCache(Database& db, SaveManager& saves);
