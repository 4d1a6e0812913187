#pragma once
// The one saved game of the in-game menu: the backup game state kept in the save file beside the
// running one. Saving and loading copy the whole state; the sandbox values of the last save of
// this run ride along in the handler's customBackup fields, since the backup's own sandbox row
// may predate a change made after the save.
class Database;
class Zimo_Handler;

// The backup holds a game to load.
bool hasBackupGame(Database& db);

// Replaces the backup by a copy of the running game (the file is written) and keeps the
// sandbox values and scenario number in customBackup1 to customBackup15.
void saveGameToBackup(Zimo_Handler& handler, Database& db);

// Replaces the running game by the backup (the file is written), puts back the sandbox values
// kept by a save of this run (custom10 stays as the backup's row has it), stores them as the
// sandbox row and sets loadActivated. False, and nothing changed, when the backup holds no game.
bool loadGameFromBackup(Zimo_Handler& handler, Database& db);
