#pragma once
// The player's switches kept in the save file: each change is written at once.
class Database;
class SaveManager;

// Flips the sound / the help cards, writes the file and gives the new value.
bool switchSound(SaveManager& saves);
bool switchGameHelp(SaveManager& saves);

// The repair of the stored game is offered: a game is stored and it is not a hot-seat game.
bool offersGameRepair(Database& db);
