#pragma once
// The seats of a hot-seat or online game (playerTurn, playersPlaying) and the status of each
// (playerStatus1 to playerStatus8).
namespace Seat {
inline constexpr int kFirst = 1;
inline constexpr int kLast = 8;
// A game of seats is played by two at least.
inline constexpr int kFewestPlaying = 2;

constexpr bool isSeat(int seat) { return seat >= kFirst && seat <= kLast; }
constexpr bool isSeatCount(int seats) { return seats >= kFewestPlaying && seats <= kLast; }
}  // namespace Seat

namespace SeatStatus {
enum : int {
    InPlay = 0,
    Lost = 1,  // the country has no civilians left, or the player surrendered
    Out = 2,   // put out of the world by the server
    Winner = 3,
    Draw = 4,
};
constexpr bool isOut(int status) { return status == Lost || status == Out; }
constexpr bool isStatus(int status) { return status >= InPlay && status <= Draw; }
}  // namespace SeatStatus
