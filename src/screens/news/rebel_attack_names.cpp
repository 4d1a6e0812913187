#include "screens/news/rebel_attack_names.h"

#include <array>
#include <utility>

#include "world/map.h"

namespace {
// The war rules' codes of SuperPowerSelect.
namespace PowerCode {
constexpr int USA = 1, Russia = 3, Europe = 4, China = 5;
}
// The ids under which the map names the outside powers.
namespace PowerCountry {
constexpr int USA = 55, Russia = 56, Europe = 57, China = 58;
}
constexpr std::array<std::pair<int, int>, 4> kPowers{{
    {PowerCode::USA, PowerCountry::USA},
    {PowerCode::Russia, PowerCountry::Russia},
    {PowerCode::Europe, PowerCountry::Europe},
    {PowerCode::China, PowerCountry::China},
}};
// An id the map names as an unknown country.
constexpr int kNoPower = 0;
}  // namespace

std::string rebelAttackPowerName(int superPowerSelect) {
    for (const auto& [code, country] : kPowers)
        if (code == superPowerSelect) return Map::CountryText(country);
    return Map::CountryText(kNoPower);
}
