// The final state of two seeded autogames, as written values: any change of a rule, of the order or
// range of a draw, or of what the turn stores shows here.
//
// These hashes change only on purpose: in the commit that changes a rule, with the reason in its
// message. A refactor that moves one of them has changed the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/fakes/temp_folder.h"
#include "turn/autogame/auto_game.h"

namespace {

struct PinnedGame {
    std::uint32_t seed;
    const char* hash;  // kestrion-autogame --seed S --turns 100 prints the same
};

constexpr int kTurns = 100;

std::string finalHash(std::uint32_t seed) {
    engine::testing::TempFolder folder;
    AutoGame game(AutoGameSettings{seed, 2, 0, 1}, folder.path());
    for (int t = 0; t < kTurns; ++t) {
        if (!game.passTurn()) return "stopped at turn " + std::to_string(t + 1);
    }
    return game.stateHash();
}

TEST(AutoGamePinnedHash, TwoSeededGamesEndInTheirWrittenState) {
    for (const PinnedGame& pinned : {PinnedGame{1, "6592bde33e0d14d4582894750a373fb747ec406d344983379df66d2d9af540a4"},
                                     PinnedGame{2, "7b57a55a09853c3818ea16e5787fbbc6e21877a5dfa845805e2d7bcea5bdb4ba"}})
        EXPECT_EQ(finalHash(pinned.seed), pinned.hash) << "seed " << pinned.seed;
}

}  // namespace
