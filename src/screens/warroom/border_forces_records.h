#pragma once
// The rows of a border forces list: one per neighbouring country that a country keeps forces
// against, read from the border, sea-invasion and relation rows last loaded into the handler.
#include <vector>

#include "screens/rows/game_borders_row.h"

class Zimo_Handler;

// Loads the border row, the sea-invasion row and relation row Z of pid; answers whether all three
// were found.
bool loadBorderForcesOf(Zimo_Handler& h, int pid);

// In ascending country id, each country pid borders by land or sea-invades while it is still
// independent of pid (relation 10 or less; pid's own entry is 100, an annexed one above 1000).
std::vector<GameBordersData> borderForcesRecords(const Zimo_Handler& h);
