#pragma once
// What the war news page shows of the item the war news loader read last: the title sentence
// (shared with the war report, which chooses other arguments) and the row record.
#include <string>

#include "screens/rows/game_news_war_item.h"

class Zimo_Handler;

// The war title of the loaded item from both countries' names, the defender's capital and the
// given technology kind, blockades and winning level; the outcome and framed country are the
// item's. Raw text (escapes resolved, not yet prepared for display).
std::string warNewsTitle(const Zimo_Handler& h, int technologyType, int blockadeX, int blockadeY, int levelWinning);

// The title a row shows: a victory that annexes the defender needs no blockade sentence, and a
// cyber attack names the technology it hit and the levels it removed.
std::string warNewsRowTitle(const Zimo_Handler& h);

// The row record of the loaded item: its id, code, battle data length, both sides' portraits
// and " " + the row title, ready to show.
GameNewsWarData warNewsRecord(const Zimo_Handler& h);
