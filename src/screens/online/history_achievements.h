#pragma once
// The two achievements of won online worlds: 9 for a won four-seat world, 10 for a won eight-seat
// world. The award is stored in the account's achievements row at once; reporting it to the game
// services is the caller's.
class Database;
class Zimo_Handler;
struct TblMultiplayerHistory;

namespace WonWorldAchievement {
inline constexpr int FourSeats = 9;
inline constexpr int EightSeats = 10;
}  // namespace WonWorldAchievement

// Examines one history row: creates the achievements row when the account has none, loads it, and
// awards 9 or 10 when the player (uID) won that world and has not got it yet and nothing was
// awarded since recordAchievement was last reset. Returns the achievement awarded, 0 when none.
int examineWonWorldAchievements(Zimo_Handler& h, Database& db, const TblMultiplayerHistory& row);
