#include "state/json_form.h"

#include <new>

#include "state/json_form/read.h"
#include "state/json_form/write.h"

// The readers and writers of the records and their tables are in state/json_form/, spread over
// several files so that none of them takes long to compile; this file puts a document together.
namespace {

using namespace json_form_detail;

void appendGame(std::string& out, const GameStateData& game) {
    out += '{';
    bool first = true;
    forEachTable(game, [&](std::string_view key, const auto& table) {
        appendKey(out, key, first);
        appendTable(out, table);
    });
    out += '}';
}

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

auto readTableOf = [](const OrderedJson& v, auto& table) { readTable(v, table); };

void readGame(const OrderedJson& json, GameStateData& game) {
    const JsonObject& object = objectOf(json);
    std::size_t cursor = 0;
    forEachTable(game, [&](std::string_view key, auto& table) { readMember(object, cursor, key, table, readTableOf); });
}

void readDocument(const OrderedJson& json, SaveData& document) {
    const JsonObject& object = objectOf(json);
    std::size_t cursor = 0;
    readMember(object, cursor, "playerSettings", document.playerSettings,
               [](const OrderedJson& v, PlayerSettingsData& out) { readRecord(v, out); });
    readMember(object, cursor, "tblAchievements", document.tblAchievements, readTableOf);
    readMember(object, cursor, "tblHighScore", document.tblHighScore, readTableOf);
    readMember(object, cursor, "gameState", document.gameState, readGame);
    readMember(object, cursor, "backupGameState", document.backupGameState, readGame);
    readMember(object, cursor, "tblCustomScenario", document.tblCustomScenario, readTableOf);
}

// Deeper nesting than any document has is refused before the parser sees it.
bool nestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

template <class Document, class Read>
bool parseDocument(std::string_view text, Document& out, std::string& error, const JsonReadLimits& limits, Read read) {
    if (text.size() > limits.maxBytes) {
        error = "the text is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    if (!nestsWithin(text, limits.maxDepth)) {
        error = "the text nests deeper than " + std::to_string(limits.maxDepth) + " levels";
        return false;
    }
    try {
        OrderedJson json = OrderedJson::parse(text);
        out = Document();
        read(json, out);
        return true;
    } catch (const FormatError& e) {
        error = e.describe();
    } catch (const OrderedJson::exception& e) {
        error = e.what();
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
