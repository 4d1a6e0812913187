#include "net/read_modes.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace net {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The text a value is read by: a string's own text, a number's JSON text; nothing for the rest.
std::optional<std::string> valueText(const nlohmann::json* value) {
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number()) return value->dump();
    return std::nullopt;
}

// A decimal number: optional sign, digits with at most one point (at least one digit), an
// optional exponent. No "inf", "nan", hexadecimal or anything trailing.
std::optional<double> decimalNumber(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !(text.front() == '.' || (text.front() >= '0' && text.front() <= '9'))) return std::nullopt;
    double number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::general);
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the number as it was: tell a vanishing number from a huge one.
        const auto exponent = text.find_first_of("eE");
        const bool vanishing =
            exponent != std::string_view::npos && exponent + 1 < text.size() && text[exponent + 1] == '-';
        number = vanishing ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc{}) {
        return std::nullopt;
    }
    return negative ? -number : number;
}

template <typename Int>
Int cutToward0Saturating(double number) {
    constexpr auto lowest = static_cast<double>(std::numeric_limits<Int>::lowest());
    constexpr auto highest = static_cast<double>(std::numeric_limits<Int>::max());
    const double cut = std::trunc(number);
    if (cut <= lowest) return std::numeric_limits<Int>::lowest();
    if (cut >= highest) return std::numeric_limits<Int>::max();
    return static_cast<Int>(cut);
}

}  // namespace

namespace {

// A whole decimal number with an optional sign and white space around it, exactly.
template <typename Int>
std::optional<Int> wholeNumber(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    Int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 10);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::optional<std::int32_t> readStrict(const nlohmann::json* value) {
    const auto text = valueText(value);
    return text ? wholeNumber<std::int32_t>(*text) : std::nullopt;
}

std::int32_t readLenient(const nlohmann::json* value) {
    const auto text = valueText(value);
    const auto number = text ? decimalNumber(*text) : std::nullopt;
    return number ? cutToward0Saturating<std::int32_t>(*number) : 0;
}

std::int64_t readLenient64(const nlohmann::json* value) {
    const auto text = valueText(value);
    if (!text) return 0;
    // Whole numbers are read exactly: a double holds only 53 bits.
    if (const auto whole = wholeNumber<std::int64_t>(*text)) return *whole;
    const auto number = decimalNumber(*text);
    return number ? cutToward0Saturating<std::int64_t>(*number) : 0;
}

std::optional<std::string> readText(const nlohmann::json* value) { return valueText(value); }

const nlohmann::json* member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

}  // namespace net
