#pragma once
// What a country given back its independence starts with, wherever it is freed: its technology
// levels, and the people who leave its liberator with it.
#include <array>
#include <cstdint>

#include "state/zimo_handler.h"

namespace freed_country {

// The technology levels of country slot Y that a freed country starts at 1, and those it starts
// at 0.
const std::array<int Zimo_Handler::*, 18>& techAtLevelOne();
const std::array<int Zimo_Handler::*, 13>& techAtLevelZero();

// People who leave with the freed country: 70 of each hundred of its start population when the
// liberator has more people than that, else a share by the liberator's size.
std::int64_t peopleLeaving(std::int64_t liberatorCivilians, int freed);

}  // namespace freed_country
