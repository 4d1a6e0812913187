#pragma once
// Reading the handler's per-country arrays for the world rules: an entry the array doesn't have
// (a slot never loaded, a short row) reads as 0 instead of running off the end.
#include <cstddef>

#include "state/shared_array.h"

namespace world {

inline int entry(const IntArray& row, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < row.size() ? row[static_cast<std::size_t>(k)] : 0;
}

}  // namespace world
