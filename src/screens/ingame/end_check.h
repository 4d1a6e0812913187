#pragma once
// The main screen's end check: after every refresh it decides from the playing country (slot X)
// and its relation row (relation slot X) whether the game has ended, and how.
#include <array>
#include <cstdint>

class Zimo_Handler;

struct GameEndDecision {
    int GameEndStatus = 0;  // 0 going on, 1 lost, 2 won
    int GameEndType = 0;    // the reason of a loss (an ownership or loss code), else 0
    bool gameEndChecking = false;
};

// The rules of the check, given what the relation row says (Player::CheckGameEnd's pair) and the
// country's civilians, difficulty and turns played. In the zombies mode an end before the cure
// is lost, and from the cure's turn on the game is won.
GameEndDecision decideGameEnd(std::array<int, 2> relationsEnd, std::int64_t civilians, int difficulty, int turnsPlayed);

// Whether relation slot X holds a whole row of the playing country: a stale row (another
// country's) or a short one says nothing about this game.
bool playerRelationRowFits(const Zimo_Handler& h);

// Runs the check on h's slots, writes GameEndStatus and GameEndType and answers whether the game
// has ended. A row that doesn't fit is not read: only the civilians and the zombies' cure decide
// then. Without a playing country nothing has ended.
bool runGameEndCheck(Zimo_Handler& h);
