#include "state/json_form.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace {

using OrderedJson = nlohmann::ordered_json;

// ---- writing --------------------------------------------------------------------------------
// Written straight to text: a tree of nodes for a whole document costs more than the write.

void appendValue(std::string& out, std::int64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendValue(std::string& out, int value) { appendValue(out, static_cast<std::int64_t>(value)); }

void appendValue(std::string& out, bool value) { out += value ? "true" : "false"; }

void appendValue(std::string& out, const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80) {
            // Non-ASCII text: the library's escaping, which also replaces invalid UTF-8 instead of
            // failing the save.
            out += OrderedJson(text).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
            return;
        }
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

// An absent array is written as an empty list.
template <class N>
void appendValue(std::string& out, const SharedArray<N>& values) {
    out += '[';
    bool first = true;
    for (N value : values) {
        if (!first) out += ',';
        first = false;
        appendValue(out, value);
    }
    out += ']';
}

void appendKey(std::string& out, std::string_view key, bool& first) {
    out += first ? "\"" : ",\"";
    first = false;
    out += key;
    out += "\":";
}

template <Record R>
void appendRecord(std::string& out, const R& record) {
    out += '{';
    bool first = true;
    for (const auto& field : R::fields()) {
        appendKey(out, field.key, first);
        std::visit([&](auto member) { appendValue(out, record.*member); }, field.member);
    }
    out += '}';
}

template <Record R>
void appendTable(std::string& out, const Table<R>& rows) {
    out += '[';
    bool first = true;
    for (const auto& row : rows) {
        if (!first) out += ',';
        first = false;
        appendRecord(out, *row);
    }
    out += ']';
}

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

// ---- reading --------------------------------------------------------------------------------
// Into the library's sorted-map form: finding a key costs log n, where the insertion-ordered form
// costs n for each key the parser adds, n * n for one object.

using Json = nlohmann::json;
using JsonObject = Json::object_t;

// A value that does not fit its field, with where it lies in the document.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
    void prepend(std::string_view segment) { path_.insert(0, segment); }
    std::string describe() const { return (path_.empty() ? std::string("document") : path_) + ": " + what(); }

private:
    std::string path_;
};

template <class Int>
Int readInteger(const Json& json) {
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            throw FormatError("integer out of range");
        return static_cast<Int>(value);
    }
    if (json.is_number_integer()) {
        auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
            throw FormatError("integer out of range");
        }
        return static_cast<Int>(value);
    }
    throw FormatError("expected an integer");
}

template <class ReadOne>
void readList(const Json& json, ReadOne readOne) {
    if (!json.is_array()) throw FormatError("expected a list");
    std::size_t index = 0;
    for (const auto& element : json) {
        try {
            readOne(element);
        } catch (FormatError& error) {
            error.prepend("[" + std::to_string(index) + "]");
            throw;
        }
        ++index;
    }
}

void readValue(const Json& json, int& out) { out = readInteger<int>(json); }

void readValue(const Json& json, std::int64_t& out) { out = readInteger<std::int64_t>(json); }

void readValue(const Json& json, bool& out) {
    if (!json.is_boolean()) throw FormatError("expected true or false");
    out = json.get<bool>();
}

void readValue(const Json& json, std::string& out) {
    if (!json.is_string()) throw FormatError("expected a text");
    out = json.get_ref<const std::string&>();
}

template <class N>
void readValue(const Json& json, SharedArray<N>& out) {
    std::vector<N> values;
    if (json.is_array()) values.reserve(json.size());
    readList(json, [&](const Json& element) { values.push_back(readInteger<N>(element)); });
    out = SharedArray<N>(std::move(values));
}

const JsonObject& objectOf(const Json& json) {
    if (!json.is_object()) throw FormatError("expected an object");
    return json.get_ref<const Json::object_t&>();
}

// The value under key, or nothing when it is missing or null.
const Json* valueAt(const JsonObject& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() || it->second.is_null() ? nullptr : &it->second;
}

// Reads the value under key into out, naming the key in any error.
template <class T, class Read>
void readMember(const JsonObject& object, std::string_view key, T& out, Read read) {
    const Json* value = valueAt(object, key);
    if (value == nullptr) return;
    try {
        read(*value, out);
    } catch (FormatError& error) {
        error.prepend("." + std::string(key));
        throw;
    }
}

template <Record R>
void readRecord(const Json& json, R& record) {
    const JsonObject& object = objectOf(json);
    for (const auto& field : R::fields()) {
        std::visit(
            [&](auto member) {
                readMember(object, field.key, record.*member, [](const Json& v, auto& out) { readValue(v, out); });
            },
            field.member);
    }
}

template <Record R>
void readTable(const Json& json, Table<R>& out) {
    Table<R> rows;
    if (json.is_array()) rows.reserve(json.size());
    readList(json, [&](const Json& element) {
        auto row = std::make_shared<R>();
        readRecord(element, *row);
        rows.push_back(std::move(row));
    });
    out = std::move(rows);
}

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

template <class Document, class Read>
bool parseDocument(std::string_view text, Document& out, std::string& error, const JsonReadLimits& limits, Read read) {
    std::optional<Json> json = engine::parseBoundedJson(text, error, limits);
    if (!json) return false;
    try {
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
