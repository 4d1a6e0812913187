#pragma once
// The settings screen's game-data repair: puts right what a running game can leave inconsistent
// in its border, blockade, sea-invasion and relation rows. It works on the stored game through
// the handler's slots; the save file takes the result at the next save of the game.
class Zimo_Handler;

// The whole repair for the country of the seat to play, in this order: its border forces come
// home (and its sea invasions, which those forces were for, are called off), every blockade is
// lifted, every pair of countries is given one relation level, and every country's border flags
// are rebuilt. Nothing happens, and false is returned, while no game is stored.
// rowChanged is the relation pass's mark of the row it is working on.
bool repairGameData(Zimo_Handler& h, bool& rowChanged);

// Blockades lifted, and every pair of countries at two different levels (1 to 10) given the
// larger, friendlier one in both rows. Other entries (a country's own 100, the "held by" and loss
// codes) mean something else than a level and are never copied across.
void updateAllRelations(Zimo_Handler& h, bool& rowChanged);

// Every country's border flags rebuilt from its relation row (its own land borders and those of
// the countries it holds), the forces at each border kept.
void rebuildAllBorders(Zimo_Handler& h);
