#pragma once
// What the end screen does to the game: how the ended game counts (the conquests of a win, the
// zombies mode's survival) and the one high-score row it records for it.
#include <cstdint>
#include <optional>

#include "state/records/account_records.h"

class Zimo_Handler;

// The conquests a result shows and records: a won game's countries held (itself included) and
// land (its own and every held country's start land); 0 and 0 for any other end.
struct EndFigures {
    int owned = 0;
    int land = 0;
};
EndFigures conquestFigures(const Zimo_Handler& h, int GameEndStatus, int PlayerIDX);

// The zombies mode counts as won only once the cure's turn is reached with civilians left.
bool zombiesSurvived(int GameEndStatus, int TurnPassX, std::int64_t CiviliansX);

// The row the ended game writes (its HSID left 0), from the playing country's slot X and the end
// check's status; none when nothing is recorded for such a game: unlimited money with all 16
// countries held. Impossible games before achievement 7, zombies games and scenario 24 keep only
// their end status as score (scenario 24 also its marker land), so their rows mark the result.
std::optional<TblHighScore> highScoreRowFor(const Zimo_Handler& h, EndFigures figures);

// Adds that row unless the account already holds the same result (country, land, countries held,
// turns and score as written; the difficulty isn't compared), so reopening the end screen of the
// same game records it once. Answers whether a row was added (the account file is then saved).
bool recordHighScore(Zimo_Handler& h, EndFigures figures);
