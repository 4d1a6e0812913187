/*
 * Checks the size and bracket depth of JSON text before the parser may touch it, and turns parser
 * exceptions into an error string.
 */
#include "engine/services/bounded_json.h"

#include <new>

namespace engine {

namespace {

// One pass over the text, outside strings: how deep its brackets nest, at most maxDepth + 1.
bool nestsWithin(std::string_view text, int maxDepth) {
    bool within = true;
    // With a limit of 16, the 17th nested bracket makes within false and ends the walk. An
    // unmatched closing bracket gives a negative depth, which passes here and is left to the
    // parser to reject.
    walkJsonBrackets(text, [&](int depth, std::size_t) { return within = depth <= maxDepth; });
    return within;
}

}  // namespace

std::optional<std::string> jsonLimitExceeded(std::string_view text, const JsonReadLimits& limits) {
    // Tested first, so the walk over the brackets never runs on oversized text.
    if (text.size() > limits.maxBytes) return "the text is larger than " + std::to_string(limits.maxBytes) + " bytes";
    if (!nestsWithin(text, limits.maxDepth))
        return "the text nests deeper than " + std::to_string(limits.maxDepth) + " levels";
    return std::nullopt;
}

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::string& error,
                                               const JsonReadLimits& limits) {
    if (auto exceeded = jsonLimitExceeded(text, limits)) {
        error = std::move(*exceeded);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is not a nlohmann exception, so it needs its own handler.
        error = "out of memory";
    }
    return std::nullopt;
}

}  // namespace engine
