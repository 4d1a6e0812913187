// The outside power an attack on rebels turned against the attacker, by the war rules' code.
#include "screens/news/rebel_attack_names.h"

#include <gtest/gtest.h>

#include "world/map.h"

namespace {

TEST(RebelAttackNames, EachCodeNamesItsOutsidePower) {
    EXPECT_EQ(rebelAttackPowerName(1), Map::CountryText(55));
    EXPECT_EQ(rebelAttackPowerName(3), Map::CountryText(56));
    EXPECT_EQ(rebelAttackPowerName(4), Map::CountryText(57));
    EXPECT_EQ(rebelAttackPowerName(5), Map::CountryText(58));
    EXPECT_NE(Map::CountryText(55), Map::CountryText(58));
    for (int none : {0, 2, 6}) EXPECT_EQ(rebelAttackPowerName(none), Map::CountryText(0)) << none;
}

}  // namespace
