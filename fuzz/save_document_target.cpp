#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "state/game_state_validation.h"
#include "state/json_form.h"

// A read document writes a text that reads back to the same text.
void fuzzSaveDocument(const std::uint8_t* data, std::size_t size) {
    SaveData document;
    std::string error;
    if (!parseSaveData(fuzzText(data, size), document, error)) return;
    findUnusableGameState(document.gameState);
    findUnusableGameState(document.backupGameState);
    const std::string written = toJsonText(document);
    SaveData again;
    fuzzCheck(parseSaveData(written, again, error), "a written document reads");
    fuzzCheck(toJsonText(again) == written, "a document reads back as written");
}
