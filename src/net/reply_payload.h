#pragma once
// Opening a server reply: the body as JSON, and the enciphered payload in its "user" member.
// Both are read with the save file's limits; a parser's message may quote a secret, so none of
// them is passed on.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// The body's JSON value; nothing when the reader refuses it.
std::optional<nlohmann::json> parseReply(std::string_view body);

// The text up to and with the brace closing the JSON object text begins with (white space
// before it allowed); the whole text when it does not begin with an object or never closes it.
// The reply cipher leaves its padding bytes after that brace.
std::string_view leadingJsonObject(std::string_view text);

// The reply cipher: Base64 text to deciphered text, nothing when it does not decipher.
using PayloadDecipher = std::function<std::optional<std::string>(std::string_view)>;

// The deciphered payload of reply: "user" as text, deciphered, parsed as a JSON object. Nothing
// when any of that fails.
std::optional<nlohmann::json> openPayload(const nlohmann::json& reply, const PayloadDecipher& decipher);

}  // namespace net
