#include "net/reply_keys.h"

namespace net {

std::optional<ReadValue> readValue(const nlohmann::json& object, std::string_view key, ReadMode mode) {
    const nlohmann::json* value = member(object, key);
    switch (mode) {
        case ReadMode::strict:
            if (auto number = readStrict(value)) return ReadValue{*number};
            return std::nullopt;
        case ReadMode::lenient: return ReadValue{readLenient(value)};
        case ReadMode::lenient64: return ReadValue{readLenient64(value)};
        case ReadMode::text: return ReadValue{readText(value).value_or(std::string())};
    }
    return std::nullopt;
}

}  // namespace net
