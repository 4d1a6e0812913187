// The unit kinds' slot members are the statistics the country slots load and store for them.
#include <gtest/gtest.h>

#include <cstddef>

#include "state/handler/unit_kind_slots.h"
#include "state/player_data_slots.h"
#include "state/zimo_handler.h"

namespace {

using H = Zimo_Handler;
using S = PlayerDataSlot;
using Field = int H::*;

// The slot's 32-bit statistic at `first` + k: a kind's stock or technology, both in kind order.
Field statisticOf(const H::CountrySlot& slot, S first, std::size_t k) {
    return slot.statistics[index(first) + k].asInt;
}

TEST(UnitKindSlotsTest, EachKindNamesItsOwnStockInSlotsXYAndTAndItsTechnologyInSlotX) {
    for (std::size_t k = 0; k < kUnitKindCount; ++k) {
        SCOPED_TRACE(testing::Message() << "kind " << k);
        const UnitKindSlots& unit = unitSlots(kUnitKinds[k]);
        EXPECT_EQ(unit.kind, kUnitKinds[k]);
        EXPECT_EQ(Field{unit.x}, statisticOf(H::countrySlotX(), S::APCs, k));
        EXPECT_EQ(Field{unit.y}, statisticOf(H::countrySlotY(), S::APCs, k));
        EXPECT_EQ(Field{unit.t}, statisticOf(H::countrySlotT(), S::APCs, k));
        EXPECT_EQ(Field{unit.techX}, statisticOf(H::countrySlotX(), S::TechAPCs, k));
    }
    EXPECT_EQ(index(S::APCs) + kUnitKindCount - 1, index(S::AntiBallisticMissiles));
    EXPECT_EQ(index(S::TechAPCs) + kUnitKindCount - 1, index(S::TechAntiBallistic));
}

}  // namespace
