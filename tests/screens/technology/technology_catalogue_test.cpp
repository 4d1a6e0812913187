// The technology catalogue: every row as the game's rules give it (level field, price position,
// pricing, cap, score, texts), one price position per row, buy-id lookup, and the level fields
// kept by the stored country record.
#include "screens/technology/technology_catalogue.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string_view>

#include "rules/economy/technology.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"

namespace {

using H = Zimo_Handler;
using L = LanguageData;
using P = TechnologyPricing;
using S = TechnologyLevelShown;
// A short name for the missing cap, which the stock rows at the end of the table use.
constexpr int kNone = kNoTechnologyCap;

// One field for each field of a catalogue row, in the form the rules give it. The test compares
// the two tables position by position, so the order of the rows matters as well.
struct ExpectedRow {
    int id;
    std::string_view rowName;
    // A pointer to a member names the level field without an object. With a handler h, h.*level
    // reads the field or writes it.
    int H::*level;
    // The position in the price table, which does not follow the id: row 2 takes its price from
    // position 22, while row 6 takes position 1.
    std::size_t costIndex;
    P pricing;
    // The highest level that can be bought: 1 for something owned once, 90 or 999 for long
    // ladders, and kNone for stock that can be bought again and again.
    int cap;
    // The points for a purchase. For Science, with 7, five levels bought together add 35.
    int score;
    // Keys point to a place in the language data and not to a text, so the table holds for every
    // language.
    LanguageData::Place nameKey;
    LanguageData::Place informationKey;
    S levelShown;
};

// Written out from the rules' own table, not from the catalogue.
const ExpectedRow kExpected[] = {
    {1, "Education", &H::TechEducationX, 0, P::Stepped, 999, 5, &L::_GAMEDETX4, &L::_GAMEDETX5, S::OutOfCap},
    {2, "Agriculture", &H::TechAgricultureX, 22, P::Stepped, 999, 3, &L::_GAMEDETX566, &L::_GAMEDETX567, S::BirthRate},
    {3, "Energy", &H::TechEnergyX, 23, P::Energy, 3, 500, &L::_GAMEDETX568, &L::_GAMEDETX569, S::EnergyStep},
    {4, "Robotics", &H::TechRoboticsX, 24, P::Flat, 25, 200, &L::_GAMEDETX570, &L::_GAMEDETX571,
     S::OutOfCapDashesAtCap},
    {5, "Space", &H::TechSpaceX, 25, P::Flat, 15, 100, &L::_GAMEDETX572, &L::_GAMEDETX573, S::OutOfCapDashesAtCap},
    {6, "Science", &H::TechScienceX, 1, P::Stepped, 90, 7, &L::_GAMEDETX6, &L::_GAMEDETX7, S::OutOfCap},
    {7, "Industry", &H::TechIndustryX, 2, P::Stepped, 90, 6, &L::_GAMEDETX8, &L::_GAMEDETX9, S::OutOfCap},
    {8, "Welfare", &H::TechWelfareX, 4, P::Single, 999, 3, &L::_GAMEDETX12, &L::_GAMEDETX13, S::OutOfCap},
    {9, "Banks", &H::TechBanksX, 5, P::Single, 1, 50, &L::_GAMEDETX14, &L::_GAMEDETX15, S::OutOfCap},
    {10, "MilitaryIndustry", &H::TechMilitaryIndustryX, 6, P::Stepped, 999, 10, &L::_GAMEDETX16, &L::_GAMEDETX17,
     S::OutOfCap},
    {11, "SeaInvasion", &H::TechSeaInvasionOptionX, 26, P::Stepped, 90, 15, &L::_GAMEDETX574, &L::_GAMEDETX575,
     S::OutOfCapDashesAtCap},
    {12, "Troops", &H::TechTroopsX, 10, P::Stepped, 90, 1, &L::_GAMEDETX24, &L::_game_instructions160, S::OutOfCap},
    {13, "APCs", &H::TechAPCsX, 27, P::Stepped, 90, 2, &L::_GAMEDETX576, &L::_GAMEDETX577, S::OutOfCap},
    {14, "Tanks", &H::TechTanksX, 11, P::Stepped, 90, 4, &L::_GAMEDETX26, &L::_game_instructions161, S::OutOfCap},
    {15, "Robots", &H::TechRobotsX, 28, P::Stepped, 90, 5, &L::_GAMEDETX578, &L::_GAMEDETX687, S::OutOfCap},
    {16, "Artillery", &H::TechArtilleryX, 13, P::Stepped, 90, 3, &L::_GAMEDETX30, &L::_game_instructions590,
     S::OutOfCap},
    {17, "AntiAir", &H::TechAntiAirX, 12, P::Stepped, 90, 7, &L::_GAMEDETX28, &L::_game_instructions163, S::OutOfCap},
    {18, "Helicopters", &H::TechHelicoptersX, 15, P::Stepped, 90, 5, &L::_GAMEDETX34, &L::_game_instructions591,
     S::OutOfCap},
    {19, "UAVs", &H::TechUAVsX, 29, P::Stepped, 90, 4, &L::_GAMEDETX580, &L::_GAMEDETX581, S::OutOfCap},
    {20, "Jets", &H::TechJetsX, 14, P::Stepped, 90, 8, &L::_GAMEDETX32, &L::_game_instructions162, S::OutOfCap},
    {21, "Ships", &H::TechShipsX, 16, P::Stepped, 90, 10, &L::_GAMEDETX36, &L::_game_instructions164, S::OutOfCap},
    {22, "Submarines", &H::TechSubmarinesX, 17, P::Stepped, 90, 12, &L::_GAMEDETX38, &L::_game_instructions589,
     S::OutOfCap},
    {23, "AircraftCarriers", &H::TechAircraftCarriersX, 30, P::Stepped, 90, 25, &L::_GAMEDETX582, &L::_GAMEDETX583,
     S::OutOfCap},
    {24, "Spy", &H::TechEspionageX, 20, P::Stepped, 90, 10, &L::_GAMEDETX44, &L::_game_instructions166, S::OutOfCap},
    {25, "AntiSpy", &H::TechCounterEspionageX, 21, P::Stepped, 90, 15, &L::_GAMEDETX46, &L::_game_instructions168,
     S::OutOfCap},
    {26, "Ballistic", &H::TechBallisticX, 18, P::Flat, 90, 10, &L::_ballistic, &L::_GAMEDETX41, S::OutOfCap},
    {27, "AntiBallistic", &H::TechAntiBallisticX, 19, P::Flat, 90, 15, &L::_antiballistic, &L::_GAMEDETX43,
     S::OutOfCap},
    {28, "NuclearWarHead", &H::TechNuclearWarHeadX, 7, P::Flat, 50, 250, &L::_GAMEDETX18, &L::_GAMEDETX19,
     S::OutOfCapCompletedAtCap},
    {29, "BiologicalWarHead", &H::TechBiologicalWarHeadX, 8, P::Flat, 35, 75, &L::_GAMEDETX20, &L::_GAMEDETX21,
     S::OutOfCapCompletedAtCap},
    {30, "ChemicalWarHead", &H::TechChemicalWarHeadX, 9, P::Flat, 25, 50, &L::_GAMEDETX22, &L::_GAMEDETX23,
     S::OutOfCapCompletedAtCap},
    {31, "ArmyUpkeep", &H::TechArmyUpkeepX, 3, P::Stepped, 90, 8, &L::_GAMENEW6, &L::_GAMENEW7, S::OutOfCap},
    {32, "InternationalRelations", &H::TechInternationalRelationsX, 31, P::Single, 1, 70, &L::_GAMEDETX10,
     &L::_GAMEDETX11, S::Dashes},
    {33, "Blackout", &H::TechBlackoutX, 32, P::Stock, kNone, 2, &L::_GAMEUPDATE1012, &L::_GAMEUPDATE1013, S::Dashes},
    {34, "GasMasks", &H::TechGasMasksX, 33, P::Stock, kNone, 2, &L::_GAMEUPDATE1014, &L::_GAMEUPDATE1015, S::Dashes},
    {35, "NuclearShelters", &H::TechNuclearSheltersX, 34, P::Stock, kNone, 3, &L::_GAMEUPDATE1019, &L::_GAMEUPDATE1020,
     S::Dashes},
    {36, "UzbekGuards", &H::TechUzbekGuardsX, 35, P::Stock, kNone, 1, &L::_GAMEUPDATE1021, &L::_GAMEUPDATE1022,
     S::Dashes},
    {37, "SafeBank", &H::TechSafeBankX, 36, P::Stock, kNone, 1, &L::_GAMEUPDATE1023, &L::_GAMEUPDATE1024, S::Dashes},
};

TEST(TechnologyCatalogue, EveryRowIsTheRulesRow) {
    const auto catalogue = technologyCatalogue();
    // The sizes must agree before the loop starts, because one index is used for both tables and a
    // longer catalogue would read past the end of the expected rows.
    ASSERT_EQ(catalogue.size(), std::size(kExpected));
    for (std::size_t k = 0; k < catalogue.size(); ++k) {
        const TechnologyRow& row = catalogue[k];
        const ExpectedRow& e = kExpected[k];
        SCOPED_TRACE(e.rowName);
        EXPECT_EQ(row.id, e.id);
        EXPECT_EQ(row.rowName, e.rowName);
        // Member pointers have no readable printed form, so they are compared with == inside
        // EXPECT_TRUE. The row's name in the trace tells where a difference lies.
        EXPECT_TRUE(row.level == e.level);
        EXPECT_EQ(row.costIndex, e.costIndex);
        EXPECT_EQ(row.pricing, e.pricing);
        EXPECT_EQ(row.cap, e.cap);
        EXPECT_EQ(row.score, e.score);
        EXPECT_TRUE(row.nameKey == e.nameKey);
        EXPECT_TRUE(row.informationKey == e.informationKey);
        EXPECT_EQ(row.levelShown, e.levelShown);
    }
}

TEST(TechnologyCatalogue, EachRowHasItsOwnPriceAndLevel) {
    // A set drops duplicates, so its size falls below the number of rows as soon as two rows share
    // a price position or a name.
    std::set<std::size_t> prices;
    std::set<std::string_view> names;
    Zimo_Handler h;
    for (const TechnologyRow& row : technologyCatalogue()) {
        prices.insert(row.costIndex);
        names.insert(row.rowName);
        // Writes each row's id into its level field. If two rows shared a field, the later id
        // would replace the earlier one, and the loop at the end would find the wrong number.
        h.*row.level = row.id;
    }
    EXPECT_EQ(prices.size(), TechnologyCostIndex::Count);
    // Count different positions of which the largest is Count - 1 must be exactly 0 to Count - 1.
    // With 37 rows that is 0 to 36, with no gap and none used twice.
    EXPECT_EQ(*prices.rbegin(), TechnologyCostIndex::Count - 1);
    EXPECT_EQ(names.size(), std::size(kExpected));
    // No two rows share a level field: each still holds its own id.
    for (const TechnologyRow& row : technologyCatalogue()) EXPECT_EQ(h.*row.level, row.id) << row.rowName;
}

TEST(TechnologyCatalogue, BuyIDsOutsideTheCatalogueHaveNoRow) {
    // The catalogue's ids run from 1 to 37, so 0 and 38 lie just outside it on either side; -1 and
    // 1000 lie further off.
    for (int id : {0, -1, 38, 1000}) EXPECT_EQ(technologyRow(id), nullptr) << id;
    for (int id = TechnologyBuyID::First; id <= TechnologyBuyID::Last; ++id) {
        // The pointer is asserted before it is used, as the lookup answers null for an id it does
        // not have.
        ASSERT_NE(technologyRow(id), nullptr);
        EXPECT_EQ(technologyRow(id)->id, id);
    }
}

TEST(TechnologyCatalogue, EveryLevelIsKeptByTheStoredCountry) {
    engine::testing::GameDriver game;
    game.start(engine::testing::GameDriver::Texts::KeyNames);
    Zimo_Handler& h = game.handler();
    newgame::build(h, countries::Syria, /*difficulty=*/2);
    // Loads the country into the handler's X fields first, so that the later store writes back a
    // whole country and changes just the levels.
    h.getPlayingCountryData();
    // Each row gets a number of its own that is not zero, row 5 for example 105, so a level stored
    // in another row's place shows up as well as one that is lost.
    for (const TechnologyRow& row : technologyCatalogue()) h.*row.level = 100 + row.id;
    h.updatePlayerCountryDataX();
    // Clearing the fields between the store and the load means that the numbers read at the end
    // can come only from the stored record.
    for (const TechnologyRow& row : technologyCatalogue()) h.*row.level = 0;
    h.getPlayingCountryData();
    for (const TechnologyRow& row : technologyCatalogue()) EXPECT_EQ(h.*row.level, 100 + row.id) << row.rowName;
}

}  // namespace
