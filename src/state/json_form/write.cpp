/*
 * Appends JSON text piece by piece to one growing string, with no tree in between. appendRecord in
 * the header calls appendKey, then the appendValue overload that fits the member's type.
 */
#include "state/json_form/write.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace json_form_detail {

using OrderedJson = nlohmann::ordered_json;

void appendValue(std::string& out, std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars always has room
    // and its error code needs no check.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendValue(std::string& out, int value) { appendValue(out, static_cast<std::int64_t>(value)); }

void appendValue(std::string& out, bool value) { out += value ? "true" : "false"; }

void appendValue(std::string& out, const std::string& text) {
    for (unsigned char c : text) {
        // One such byte hands over the whole text. The scan runs before anything is appended, so
        // out never holds half a string.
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

void appendKey(std::string& out, std::string_view key, bool& first) {
    out += first ? "\"" : ",\"";
    first = false;
    // Keys are copied unescaped, so they must hold no quote, backslash or control character.
    out += key;
    out += "\":";
}

}  // namespace json_form_detail
