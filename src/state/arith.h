#pragma once
// The integer and rounding arithmetic the rules share. The rules were tuned on 32-bit integers
// that wrap and on conversions that round half to even, so these keep that behaviour exact and
// free of undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>

// a * b on 32 bits, wrapping on overflow (two's complement).
constexpr std::int32_t wrappingMul32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// The low 32 bits of a 64-bit value, as a signed 32-bit value.
constexpr std::int32_t low32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// A 64-bit amount brought into the 32-bit range: values beyond it give its nearest end.
constexpr std::int32_t clampToInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// a + b, saturated to the 64-bit range.
constexpr std::int64_t saturatingAdd64(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) return std::numeric_limits<std::int64_t>::min();
    return a + b;
}

// a * b, saturated to the 64-bit range.
constexpr std::int64_t saturatingMul64(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

// Truncates toward zero; values beyond the 32-bit range give its nearest end, NaN gives 0.
constexpr std::int32_t saturatingToInt32(double value) {
    if (value != value) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Truncates toward zero; values beyond the 64-bit range give its nearest end, NaN gives 0.
constexpr std::int64_t saturatingToInt64(double value) {
    if (value != value) return 0;
    if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// The nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Relies on
// the default rounding mode, which the game never changes.
inline float roundHalfEven(float value) { return std::nearbyint(value); }
inline double roundHalfEven(double value) { return std::nearbyint(value); }

// Rounds half to even, then saturates: the rules' conversion of a product to an amount.
inline std::int32_t roundToInt32(double value) { return saturatingToInt32(std::nearbyint(value)); }
inline std::int64_t roundToInt64(double value) { return saturatingToInt64(std::nearbyint(value)); }
