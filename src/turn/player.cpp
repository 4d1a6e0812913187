/*
 * Works out whose turn follows in a game of two to eight seats, whether the world turn is due, and
 * whether a country has lost or won. The seat functions depend only on their arguments, and their
 * eight-integer overloads pack the statuses into an array and forward to the array versions. The
 * end check reads the relation row currently loaded in the handler, so the caller must load the
 * right one first.
 */
#include "turn/player.h"

#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kMinSeats = 2;
constexpr int kMaxSeats = 8;
constexpr int kPlaying = 0;
constexpr int kLost = 1;

// Seats count from 1 and the array from 0; callers check the seat range beforehand, since nothing
// is checked here.
int statusOf(const Player::SeatStatuses& statuses, int seat) { return statuses[static_cast<std::size_t>(seat - 1)]; }

}  // namespace

int Player::getPlayingPlayer(int playersPlaying, int playerTurn, const SeatStatuses& statuses) {
    if (playersPlaying < kMinSeats || playersPlaying > kMaxSeats) return 0;
    if (playerTurn < 1 || playerTurn > playersPlaying) return 0;
    for (int step = 1; step < playersPlaying; ++step) {
        // Wraps past the last seat: with 4 playing and seat 3 on turn, the steps give 4, 1, 2.
        const int seat = (playerTurn - 1 + step) % playersPlaying + 1;
        const int status = statusOf(statuses, seat);
        if (status == kLost) continue;
        if (status == kPlaying) return seat;
    }
    // No other seat is playing, so the turn stays put, whatever this seat's own status.
    return playerTurn;
}

bool Player::checkRunAI(int playersPlaying, int playerTurn, const SeatStatuses& statuses) {
    if (playersPlaying < kMinSeats || playersPlaying > kMaxSeats) return false;
    if (playerTurn < 1 || playerTurn > playersPlaying) return false;
    if (statusOf(statuses, playerTurn) != kPlaying) return false;
    // Only the last seat still playing gets true: with statuses 0, 0, 1 that is seat 2.
    for (int seat = playerTurn + 1; seat <= playersPlaying; ++seat)
        if (statusOf(statuses, seat) == kPlaying) return false;
    return true;
}

int Player::getPlayingPlayer(int playersPlaying, int playerTurn, int s1, int s2, int s3, int s4, int s5, int s6, int s7,
                             int s8) {
    return getPlayingPlayer(playersPlaying, playerTurn, SeatStatuses{s1, s2, s3, s4, s5, s6, s7, s8});
}

bool Player::checkRunAI(int playersPlaying, int playerTurn, int s1, int s2, int s3, int s4, int s5, int s6, int s7,
                        int s8) {
    return checkRunAI(playersPlaying, playerTurn, SeatStatuses{s1, s2, s3, s4, s5, s6, s7, s8});
}

bool Player::checkIfHuman(int playerID, int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8) {
    for (int c : {c1, c2, c3, c4, c5, c6, c7, c8})
        if (playerID == c) return true;
    return false;
}

std::array<int, 2> Player::CheckGameEnd(const Zimo_Handler& h, int playerID) {
    const IntArray& row = h.relationsIDX;
    auto entry = [&](int k) {
        return k >= 0 && static_cast<std::size_t>(k) < row.size() ? row[static_cast<std::size_t>(k)] : 0;
    };
    const int own = entry(playerID);
    // Loss is tested before victory, and the relation code is passed back as the second value.
    if (own > RelationEntry::Independent) return {1, own};
    // The player's own entry is left out, so victory needs 16 of the 17 countries taken.
    int takenOthers = 0;
    for (int k : countries::all())
        if (k != playerID && entry(k) > RelationEntry::Independent) ++takenOthers;
    // Every other country of the map taken: the player has won.
    if (own != 0 && takenOthers == countries::kCountryCount - 1) return {2, 0};
    return {0, 0};
}
