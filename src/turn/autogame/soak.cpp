/*
 * Plays one AutoGame per seed and turns the first problem into a text that names the seed.
 * seedFault checks the world after each completed turn, while soakFault supplies each game's
 * folder and stops at the first fault.
 */
#include "turn/autogame/soak.h"

#include <system_error>

#include "turn/autogame/auto_game.h"
#include "turn/autogame/world_invariants.h"

namespace {

// One seed's game: its first fault, or an empty text.
std::string seedFault(std::uint32_t seed, int turns, const std::filesystem::path& folder) {
    AutoGame game(AutoGameSettings{seed, static_cast<int>(seed), 0, 1}, folder);
    for (int t = 1; t <= turns; ++t) {
        const std::string at = "seed " + std::to_string(seed) + " turn " + std::to_string(t) + ": ";
        // A stalled turn is reported before the invariants are looked at, since the world may be
        // half updated.
        if (!game.passTurn()) return at + "the turn stopped at progress " + std::to_string(game.lastProgress());
        const std::string fault = worldInvariantFault(game.db());
        if (!fault.empty()) return at + fault;
    }
    return {};
}

}  // namespace

std::string soakFault(const SoakPlan& plan, const std::filesystem::path& scratchFolder) {
    for (std::uint32_t seed = plan.firstSeed; seed <= plan.lastSeed; ++seed) {
        const std::filesystem::path folder = scratchFolder / ("seed-" + std::to_string(seed));
        std::error_code ec;
        std::filesystem::create_directory(folder, ec);
        if (ec) return "seed " + std::to_string(seed) + ": no folder " + folder.string() + " (" + ec.message() + ")";
        const std::string fault = seedFault(seed, plan.turns, folder);
        // The game object is already gone here, and the folder is removed before the fault is
        // returned, so a failing seed is cleaned up too. An error in the removal is ignored.
        std::filesystem::remove_all(folder, ec);
        if (!fault.empty()) return fault;
    }
    return {};
}
