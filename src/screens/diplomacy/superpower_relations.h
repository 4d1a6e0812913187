#pragma once
// The trade relations of the player's country with the four outside powers, and the one level a
// purchase of International Relations lets the player add with the power of his choice.
#include <array>

#include "text/language_data.h"

class Zimo_Handler;

struct SuperpowerRow {
    int code;  // the power's id, passed by its row's button
    LanguageText LanguageData::*label;
    int Zimo_Handler::*level;  // in country slot X
    const char* rowName;
    const char* textName;
};

// The highest trade level; a power there has no row.
inline constexpr int kHighestTradeLevel = 10;

// USA, Russia, Europe, China.
const std::array<SuperpowerRow, 4>& superpowerRows();

// Uses up the pending choice and raises the level with the power of the code (another code
// raises nothing), then stores slot X, which holds the player's country.
void improveSuperpowerRelations(Zimo_Handler& handler, int superpowerID);
