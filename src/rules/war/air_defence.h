#pragma once
// The target's anti-air defence against raids, drones and helicopters.
#include <cstdint>

// units × technology raised by the defending general, then thinned out over a large country
// (from threshold on). 0 when the units or the technology are below 1.
std::int32_t antiAirDefence(std::int32_t units, std::int32_t technology, std::int32_t general, std::int32_t landMass,
                            std::int32_t threshold);
