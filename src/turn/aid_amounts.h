#pragma once
// Forces and money the aid acts move between two countries: taken in 64 bits and saturated to
// the field's range, so a corrupt or huge stored count never wraps.
#include <cstdint>
#include <limits>

#include "turn/turn_amounts.h"

namespace aid_amounts {

// count + amount for a 32-bit count.
inline int plus(int count, std::int64_t amount) {
    return turn_amounts::clampToInt32(static_cast<std::int64_t>(count) + amount);
}

// count - amount for a 32-bit count.
inline int minus(int count, std::int64_t amount) {
    return turn_amounts::clampToInt32(static_cast<std::int64_t>(count) - amount);
}

// a >= 2 x b without overflowing 64 bits.
inline bool atLeastTwice(std::int64_t a, std::int64_t b) {
    if (b > std::numeric_limits<std::int64_t>::max() / 2) return false;
    if (b < std::numeric_limits<std::int64_t>::min() / 2) return true;
    return a >= 2 * b;
}

}  // namespace aid_amounts
