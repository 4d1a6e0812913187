#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "state/game_state_validation.h"
#include "state/json_form.h"

// A received game state that reads writes a text that reads back to the same text.
void fuzzOnlineState(const std::uint8_t* data, std::size_t size) {
    GameStateData game;
    std::string error;
    if (!parseGameState(fuzzText(data, size), game, error)) return;
    findUnusableGameState(game);
    const std::string written = toJsonText(game);
    GameStateData again;
    fuzzCheck(parseGameState(written, again, error), "a written game state reads");
    fuzzCheck(toJsonText(again) == written, "a game state reads back as written");
}
