#pragma once
// Reading JSON text the game did not write itself (files of the data folder, shipped lists, the
// server's answers) within bounds, so that no text can exhaust the stack, the memory or the time:
// a size limit, a nesting limit checked before the parser sees the text, and objects read into a
// sorted map, so an object of n keys costs n log n (an insertion-ordered object costs n * n).
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonReadLimits {
    std::size_t maxBytes = 64u << 20;
    int maxDepth = 16;  // the deepest text the game reads, the state document, nests five levels
};

// Walks the brackets of JSON text outside its strings, in order: step(depth, offset) after each
// opening bracket (the depth it opens) and each closing one (the depth it returns to). The walk
// stops when step answers false.
template <typename Step>
void walkJsonBrackets(std::string_view text, Step step) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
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
            if (!step(++depth, at)) return;
        } else if (c == '}' || c == ']') {
            if (!step(--depth, at)) return;
        }
    }
}

// Why text is beyond limits (too large, nested too deep), or nothing when it is within them.
std::optional<std::string> jsonLimitExceeded(std::string_view text, const JsonReadLimits& limits = {});

// The JSON value of text, or nothing with why in error. A repeated key keeps its last value.
// The parser's message may quote the text: callers reading secrets must not log it.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::string& error,
                                               const JsonReadLimits& limits = {});

}  // namespace engine
