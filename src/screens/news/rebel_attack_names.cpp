#include "screens/news/rebel_attack_names.h"

#include <array>
#include <utility>

#include "state/codes/super_power.h"
#include "world/map.h"

namespace {
// The ids under which the map names the outside powers.
namespace PowerCountry {
constexpr int USA = 55, Russia = 56, Europe = 57, China = 58;
}
constexpr std::array<std::pair<int, int>, 4> kPowers{{
    {SuperPower::USA, PowerCountry::USA},
    {SuperPower::Russia, PowerCountry::Russia},
    {SuperPower::Europe, PowerCountry::Europe},
    {SuperPower::China, PowerCountry::China},
}};
// An id the map names as an unknown country.
constexpr int kNoPower = 0;
}  // namespace

std::string rebelAttackPowerName(int superPowerSelect) {
    for (const auto& [code, country] : kPowers)
        if (code == superPowerSelect) return Map::CountryText(country);
    return Map::CountryText(kNoPower);
}
