// When a world has reached its end, how many seats still play, and when a full world may start.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "multiplayer/multiplayer.h"
#include "multiplayer_fixture.h"

namespace {

using Eight = std::array<int, 8>;

// Three static rules about seats are run through tables of cases: whether a world has reached its
// end, how many seats still play, and whether a full world may start. The first reads its seats
// from the handler, so its test needs the fixture; the other two take plain numbers. All three
// treat a world of one or nine seats as no world.
struct DrawCase {
    const char* name;
    int playersPlaying;
    Eight statuses;
    Eight ids;
    bool expected;
};

// The expected values follow two paths. Status 3 on any of the eight seats ends the world, even on
// seat 7 of a two-seat world. Otherwise at most one of the first playersPlaying seats may have a
// status other than 1 or 2. With statuses 1, 1, 0, 0 in a four-seat world, two seats are left and
// the answer is false, although seat 4 has no player id.
const std::vector<DrawCase> kDrawCases{
    {"three seats all out", 3, {1, 2, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, true},
    {"one seat in play, the others out", 4, {1, 1, 0, 1, 0, 0, 0, 0}, {11, 12, 13, 14, 0, 0, 0, 0}, true},
    {"a seat in play without a player", 4, {1, 1, 0, 0, 0, 0, 0, 0}, {11, 12, 13, 0, 0, 0, 0, 0}, false},
    {"two seats in play", 3, {0, 1, 0, 0, 0, 0, 0, 0}, {11, 12, 13, 0, 0, 0, 0, 0}, false},
    {"a seat in a draw", 3, {0, 4, 1, 0, 0, 0, 0, 0}, {11, 12, 13, 0, 0, 0, 0, 0}, false},
    {"a winner outside the world's seats", 2, {0, 0, 0, 0, 0, 0, 3, 0}, {11, 12, 0, 0, 0, 0, 0, 0}, true},
    {"a winner and seats in play", 4, {0, 3, 0, 0, 0, 0, 0, 0}, {11, 12, 13, 14, 0, 0, 0, 0}, true},
    {"only the world's seats count", 2, {0, 1, 0, 0, 0, 0, 0, 0}, {11, 12, 13, 0, 0, 0, 0, 0}, true},
    {"one seat is no world", 1, {1, 0, 0, 0, 0, 0, 0, 0}, {11, 0, 0, 0, 0, 0, 0, 0}, false},
    {"nine seats are no world", 9, {1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0}, false},
    {"eight seats all out", 8, {1, 1, 1, 1, 2, 2, 2, 2}, {0, 0, 0, 0, 0, 0, 0, 0}, true},
};

class MultiplayerDrawOption : public MultiplayerFixture {};

TEST_F(MultiplayerDrawOption, TellsWhenTheWorldHasReachedItsEnd) {
    for (const DrawCase& c : kDrawCases) {
        SCOPED_TRACE(c.name);
        handler.playersPlaying = c.playersPlaying;
        // One handler serves every case, so all eight seats are rewritten each round and no status
        // or id leaks into the next case.
        for (int n = 1; n <= 8; ++n) {
            handler.*multiplayer::seat(n).playerStatus = c.statuses[static_cast<std::size_t>(n - 1)];
            handler.*multiplayer::seat(n).playerID = c.ids[static_cast<std::size_t>(n - 1)];
        }
        EXPECT_EQ(Multiplayer::checkForDrawOption(handler), c.expected);
    }
}

struct ActiveCase {
    const char* name;
    int playersPlaying;
    Eight ids;
    Eight statuses;
    int expected;
};

// Seats with status 1 or 2 are taken off playersPlaying, but only where they have a player id. The
// first case gives 5 - 2 = 3, because seat 6 is subtracted too; the hot-seat case stays at 4 with
// three seats out.
const std::vector<ActiveCase> kActiveCases{
    {"seat 6 outside a five-seat world still counts", 5, {1, 2, 3, 4, 5, 6, 0, 0}, {0, 1, 0, 0, 0, 2, 0, 0}, 3},
    {"hot-seat seats have no player ids", 4, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 2, 0, 0, 0, 0, 0}, 4},
    {"winners and draws still count", 3, {1, 2, 3, 0, 0, 0, 0, 0}, {3, 4, 0, 0, 0, 0, 0, 0}, 3},
    {"every seat out", 2, {1, 2, 0, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0, 0}, 0},
    {"one seat", 1, {1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {"nine seats", 9, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {"eight seats", 8, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 0, 0, 0, 0, 0, 1}, 7},
};

TEST(MultiplayerActiveSeats, CountsTheSeatsStillPlaying) {
    for (const ActiveCase& c : kActiveCases) {
        SCOPED_TRACE(c.name);
        const Eight& i = c.ids;
        const Eight& s = c.statuses;
        // Ids come before statuses, and all are ints, so swapping the two groups would still
        // compile.
        EXPECT_EQ(Multiplayer::totalActivePlaying(c.playersPlaying, i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7],
                                                  s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]),
                  c.expected);
    }
}

struct SelectedCase {
    int playersTotal;
    int playersJoined;
    Eight countries;
    bool expected;
};

// A country must be above 0 to count as chosen, so -2 blocks the start just as 0 does.
const std::vector<SelectedCase> kSelectedCases{
    {4, 4, {5, 9, 0, 12, 0, 0, 0, 0}, false},  // seat 3 has no country
    {4, 3, {5, 9, 3, 12, 0, 0, 0, 0}, false},  // not full
    {8, 8, {1, 2, 3, 4, 5, 6, 7, 8}, true},
    {2, 2, {1, 2, 0, 0, 0, 0, 0, 0}, true},  // the seats after the world's are not looked at
    {1, 1, {1, 0, 0, 0, 0, 0, 0, 0}, false},
    {9, 9, {1, 2, 3, 4, 5, 6, 7, 8}, false},
    {3, 3, {1, -2, 3, 0, 0, 0, 0, 0}, false},
};

TEST(MultiplayerSelectedCountries, AFullWorldWithACountryOnEverySeat) {
    for (const SelectedCase& c : kSelectedCases) {
        SCOPED_TRACE(::testing::Message() << c.playersTotal << " seats, " << c.playersJoined << " joined");
        const Eight& k = c.countries;
        EXPECT_EQ(Multiplayer::checkIfAllSelectedCountries(c.playersTotal, c.playersJoined, k[0], k[1], k[2], k[3],
                                                           k[4], k[5], k[6], k[7]),
                  c.expected);
    }
}

}  // namespace
