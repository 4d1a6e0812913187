#pragma once
// Amounts of the turn engine: sums and products are taken in 64 bits and brought back into the
// field's range, so a large sandbox share or a corrupt stored value never wraps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "state/arith.h"
#include "state/shared_array.h"

namespace turn_amounts {

using ::clampToInt32;
using ::saturatingAdd64;

// Entry id of a per-country array; 0 for an id outside the array (a missing or short stored
// row must not be read past its end).
inline int entryOf(const IntArray& array, std::int64_t id) {
    if (id < 0 || static_cast<std::uint64_t>(id) >= array.size()) return 0;
    return array[static_cast<std::size_t>(id)];
}

// Sets entry id when the array has it.
inline void setEntry(const IntArray& array, std::int64_t id, int value) {
    if (id < 0 || static_cast<std::uint64_t>(id) >= array.size()) return;
    array[static_cast<std::size_t>(id)] = value;
}

}  // namespace turn_amounts
