#include "net/reply_keys.h"

namespace net {

namespace {

std::optional<ReadValue> accepted(std::int32_t number, AcceptsValue accepts) {
    if (accepts && !accepts(number)) return std::nullopt;
    return ReadValue{number};
}

}  // namespace

std::optional<ReadValue> readValue(const nlohmann::json& object, std::string_view key, ReadMode mode,
                                   AcceptsValue accepts) {
    const nlohmann::json* value = member(object, key);
    switch (mode) {
        case ReadMode::strict:
            if (auto number = readStrict(value)) return accepted(*number, accepts);
            return std::nullopt;
        case ReadMode::lenient: return accepted(readLenient(value), accepts);
        case ReadMode::lenient64: return ReadValue{readLenient64(value)};
        case ReadMode::text: return ReadValue{readText(value).value_or(std::string())};
    }
    return std::nullopt;
}

}  // namespace net
