// libFuzzer entry point; the body is in saved_game_turn_target.cpp. Only the inputs that reach
// the turn count, so the run ends by saying how many did.
#include <cstdio>
#include <cstdlib>

#include "fuzz_targets.h"

namespace {

void reportTurnsReached() {
    std::fprintf(stderr, "saved_game_turn: %zu inputs reached the turn\n", savedGameTurnsReached());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(reportTurnsReached);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzSavedGameTurn(data, size);
    return 0;
}
