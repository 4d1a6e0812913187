#pragma once
// Starting a helper program (such as xdg-open) that the game doesn't wait for.
#include <string>
#include <vector>

namespace engine {

// Runs argv[0], looked up on PATH, with argv as its arguments: no shell is involved, so nothing
// in the arguments is interpreted. Returns at once; a background thread reaps the process so no
// zombie is left. False when argv is empty or the program couldn't be started.
bool spawnDetached(const std::vector<std::string>& argv);

}  // namespace engine
