#pragma once
// The game of a started world: its envelope (the game state as the devices upload it, kept as
// given), the seat on turn and its clock, the seats' statuses, and the end of the world. Every
// function runs under the store's lock (Store::locked).
#include <sqlite3.h>

#include <array>
#include <string>

#include "../../src/multiplayer/multiplayer_codes.h"
#include "world_store.h"

namespace test_server {

// Check game answers this when the world has no game stored yet.
inline constexpr int kNoGameStored = 2;

// Refusals of the game requests (the game screens act on 1 alone).
namespace game_refusal {
inline constexpr int kNoSuchWorld = 3;
inline constexpr int kNotMember = 4;
inline constexpr int kNotCreator = 5;
inline constexpr int kAlreadyStarted = 6;
inline constexpr int kNotStarted = 7;
inline constexpr int kSeatsNotReady = 8;  // a seat is empty or has no country
inline constexpr int kNotOnTurn = 9;
inline constexpr int kNoGameData = 10;
inline constexpr int kNoSuchPlayer = 11;
inline constexpr int kNoSuchStatus = 12;
}  // namespace game_refusal

// The winner id of a world that ended in a draw: the mark no account gets.
inline constexpr int kDrawMark = 4;

struct UploadedTurn {
    std::array<int, kSeatCount> statuses{};
    std::string gameData;
};

struct StatusReport {
    int player = 0;
    int status = 0;
    int conquests = 0;
};

// The seconds a turn of the world's turn-time code lasts.
int turnSeconds(int turnTimeCode);

Outcome checkGame(sqlite3* db, int account, int worldId);
Outcome createGame(sqlite3* db, int account, int worldId, const std::string& gameData);
Outcome getGameData(sqlite3* db, int account, int worldId);
Outcome updateGameData(sqlite3* db, int account, int worldId, const UploadedTurn& turn);
Outcome updatePlayerStatus(sqlite3* db, int account, int worldId, const StatusReport& report);

// Moves the server's clock on; a seat whose turn runs out meanwhile is skipped when its world is
// next asked for.
void advanceClock(sqlite3* db, int seconds);

}  // namespace test_server
