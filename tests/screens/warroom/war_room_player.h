#pragma once
// The country every war room test plays, for the fixtures that set up its games.
#include "state/countries.h"

namespace warroom_test {

inline constexpr int kPlayer = countries::Syria;

}  // namespace warroom_test
