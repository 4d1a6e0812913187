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
    for (const PinnedGame& pinned : {PinnedGame{1, "4893515a896f40c8a7ae0e8ff95e3cd13ea9bdf038257674095fe1b42d9b7012"},
                                     PinnedGame{2, "1b61194cf351d8081910c2cdb6dfa8f6de659e79a789361e1ac581f656d5deb7"}})
        EXPECT_EQ(finalHash(pinned.seed), pinned.hash) << "seed " << pinned.seed;
}

}  // namespace
