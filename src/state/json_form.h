#pragma once
// The JSON form of the state document and of a game state: compact, keys in declaration order,
// never null, 64-bit integers exact. Reading accepts any key order, keeps a field's default when
// its key is missing or null, and refuses values of the wrong type or out of range.
#include <string>
#include <string_view>

#include "engine/services/bounded_json.h"
#include "state/game_state.h"
#include "state/save_data.h"

// Bounds on any JSON text read into a document, from the file or from the server.
using JsonReadLimits = engine::JsonReadLimits;

std::string toJsonText(const SaveData& document);
std::string toJsonText(const GameStateData& game);

// On failure returns false, leaves out in an unspecified state and says why in error.
bool parseSaveData(std::string_view text, SaveData& out, std::string& error, const JsonReadLimits& limits = {});
bool parseGameState(std::string_view text, GameStateData& out, std::string& error, const JsonReadLimits& limits = {});
