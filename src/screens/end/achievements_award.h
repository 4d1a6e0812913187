#pragma once
// Awarding achievements from the results recorded in the account's high-score table. One pass
// awards at most one achievement: the first whose test passes on the newest result that passes
// any test. The award is stored in the account's achievements row at once; reporting it to the
// game services is the caller's.
class Database;
class Zimo_Handler;

// The achievements a pass can award, in the order it tests them (6 is never awarded here; 9 and
// 10 come from the online history).
inline constexpr int kAwardedAchievements[] = {1, 2, 3, 4, 5, 7, 8};
// Achievement 8 needs this many conquest wins.
inline constexpr int kConquestWinsForVeteran = 25;

// Whether the pass may run: signed in to the game services, at least one recorded result and
// the player's account number known (uID > 0).
bool mayAwardAchievements(bool signedIn, Zimo_Handler& h, Database& db);

// Runs the pass when mayAwardAchievements holds: adds the achievements row for uID when the
// account has none, loads it, tests the high-score rows newest first and stores an award.
// Returns the achievement awarded, 0 when none. h.recordAchievement stays 2 after an award, so a
// second pass before it is reset to 0 (the next showing) awards nothing.
int awardAchievements(bool signedIn, Zimo_Handler& h, Database& db);
