/*
 * Turns a reply body into JSON and unwraps its enciphered member in a chain: take the text,
 * decipher it, cut it at the closing brace, parse it, and require an object. A step that yields
 * nothing ends the chain with nothing.
 */
#include "net/reply_payload.h"

#include <string>

#include "engine/services/bounded_json.h"
#include "net/read_modes.h"
#include "state/zimo_handler.h"

namespace net {

std::optional<nlohmann::json> parseReply(std::string_view body) {
    std::string unquoted;  // the parser's message is dropped unread
    return engine::parseBoundedJson(body, unquoted);
}

std::string_view leadingJsonObject(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] != '{') return text;
    std::string_view object = text;
    engine::walkJsonBrackets(text, [&](int depth, std::size_t at) {
        if (depth > 0) return true;
        // The cut starts at 0, so leading white space stays. In {"a":{}} the brace at 6 leaves
        // depth 1 and the walk goes on; the one at 7 ends it, keeping 8 characters.
        object = text.substr(0, at + 1);
        return false;
    });
    return object;
}

std::optional<nlohmann::json> openPayload(const nlohmann::json& reply, const PayloadDecipher& decipher) {
    const auto user = readText(member(reply, Zimo_Handler::TAG_USER));
    if (!user) return std::nullopt;
    const auto deciphered = decipher ? decipher(*user) : std::nullopt;
    if (!deciphered) return std::nullopt;
    auto payload = parseReply(leadingJsonObject(*deciphered));
    if (!payload || !payload->is_object()) return std::nullopt;
    return payload;
}

}  // namespace net
