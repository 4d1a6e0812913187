/*
 * Turns the whole save, or a single game state, into JSON text and back. Writing appends to one
 * string from the outer object inwards. Reading first parses the text into a Json tree within the
 * given limits, then fills a fresh object from it by key. Both directions walk the game's tables
 * through forEachTable, so they use the same keys.
 */
#include "state/json_form.h"

#include <new>
#include <optional>

#include "state/json_form/read.h"
#include "state/json_form/write.h"

// The readers and writers of the records and their tables are in state/json_form/, spread over
// several files so that none of them takes long to compile; this file puts a document together.
namespace {

using namespace json_form_detail;

void appendGame(std::string& out, const GameStateData& game) {
    out += '{';
    bool first = true;
    // The generic lambda is instantiated for each table type, so a table that forEachTable visits
    // is written here with no further change.
    forEachTable(game, [&](std::string_view key, const auto& table) {
        appendKey(out, key, first);
        appendTable(out, table);
    });
    out += '}';
}

// The keys must match those in readDocument letter for letter. Both game states go through
// appendGame and so have the same layout.
void appendDocument(std::string& out, const SaveData& document) {
    bool first = true;
    out += '{';
    appendKey(out, "playerSettings", first);
    appendRecord(out, document.playerSettings);
    appendKey(out, "tblAchievements", first);
    appendTable(out, document.tblAchievements);
    appendKey(out, "tblHighScore", first);
    appendTable(out, document.tblHighScore);
    appendKey(out, "gameState", first);
    appendGame(out, document.gameState);
    appendKey(out, "backupGameState", first);
    appendGame(out, document.backupGameState);
    appendKey(out, "tblCustomScenario", first);
    appendTable(out, document.tblCustomScenario);
    out += '}';
}

// Wraps readTable in one object that accepts any table type, because an overloaded or template
// function name cannot be passed on for deduction.
auto readTableOf = [](const Json& v, auto& table) { readTable(v, table); };

void readGame(const Json& json, GameStateData& game) {
    const JsonObject& object = objectOf(json);
    forEachTable(game, [&](std::string_view key, auto& table) { readMember(object, key, table, readTableOf); });
}

void readDocument(const Json& json, SaveData& document) {
    const JsonObject& object = objectOf(json);
    readMember(object, "playerSettings", document.playerSettings,
               [](const Json& v, PlayerSettingsData& out) { readRecord(v, out); });
    readMember(object, "tblAchievements", document.tblAchievements, readTableOf);
    readMember(object, "tblHighScore", document.tblHighScore, readTableOf);
    readMember(object, "gameState", document.gameState, readGame);
    readMember(object, "backupGameState", document.backupGameState, readGame);
    readMember(object, "tblCustomScenario", document.tblCustomScenario, readTableOf);
}

// On failure it returns false. Text that does not parse leaves out untouched, but an error while
// reading can leave it partly filled.
template <class Document, class Read>
bool parseDocument(std::string_view text, Document& out, std::string& error, const JsonReadLimits& limits, Read read) {
    std::optional<Json> json = engine::parseBoundedJson(text, error, limits);
    if (!json) return false;
    try {
        // Starts from default values, so nothing from the caller's earlier object mixes with the
        // new data.
        out = Document();
        read(*json, out);
        return true;
    } catch (const FormatError& e) {
        error = e.describe();
    } catch (const std::bad_alloc&) {
        error = "out of memory";
    }
    return false;
}

}  // namespace

std::string toJsonText(const SaveData& document) {
    std::string out;
    appendDocument(out, document);
    return out;
}

std::string toJsonText(const GameStateData& game) {
    std::string out;
    appendGame(out, game);
    return out;
}

bool parseSaveData(std::string_view text, SaveData& out, std::string& error, const JsonReadLimits& limits) {
    return parseDocument(text, out, error, limits, readDocument);
}

bool parseGameState(std::string_view text, GameStateData& out, std::string& error, const JsonReadLimits& limits) {
    return parseDocument(text, out, error, limits, readGame);
}
