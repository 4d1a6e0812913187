#pragma once
// The win condition of an online world (worldWinConditions), with the figure each win code asks
// for. Codes 13 to 15 are known to the server but set no rule: such a world has no winner.
#include <array>
#include <cstddef>
#include <optional>

namespace WinCondition {
enum : int {
    FirstConquest = 1,
    LastConquest = 6,
    FirstBestScore = 7,
    LastBestScore = 11,
    LastSeatInPlay = 12,
    LastCode = 15,
};

constexpr bool isCode(int code) { return code >= FirstConquest && code <= LastCode; }

// Codes 1 to 6: the conquests a seat must reach (16, every other country, for code 6).
inline constexpr std::array<int, 6> kConquestsToWin{3, 5, 7, 10, 15, 16};
// Codes 7 to 11: the turn whose arrival names the best score the winner.
inline constexpr std::array<int, 5> kScoreTurns{24, 36, 48, 60, 72};

constexpr std::optional<int> conquestsToWin(int code) {
    if (code < FirstConquest || code > LastConquest) return std::nullopt;
    return kConquestsToWin[static_cast<std::size_t>(code - FirstConquest)];
}
constexpr std::optional<int> scoreTurn(int code) {
    if (code < FirstBestScore || code > LastBestScore) return std::nullopt;
    return kScoreTurns[static_cast<std::size_t>(code - FirstBestScore)];
}
}  // namespace WinCondition
