#pragma once
// The modes in which the values of a server reply are read. A value is a JSON string or number;
// a number is read by its text.
//   strict:      a decimal integer in the signed 32-bit range, optional sign, optional white space
//                around it; anything else (absent, null, "", other text) fails.
//   lenient:     a decimal number (sign, decimal point, exponent), the fraction cut toward zero,
//                saturating at the 32-bit bounds; absent, null or anything not a number reads 0.
//   lenient 64:  as lenient, into 64 bits.
//   text:        a string unchanged; absent or null gives no text.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace net {

enum class ReadMode { strict, lenient, lenient64, text };

// value may be null (the key is absent).
std::optional<std::int32_t> readStrict(const nlohmann::json* value);
std::int32_t readLenient(const nlohmann::json* value);
std::int64_t readLenient64(const nlohmann::json* value);
std::optional<std::string> readText(const nlohmann::json* value);

// The member key of object, or null when object is not an object or has no such member.
const nlohmann::json* member(const nlohmann::json& object, std::string_view key);

}  // namespace net
