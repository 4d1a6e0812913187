// The country table's shape: one row per country in id order, the range every loop and
// per-country array uses, the map colours of the named constants, and the white-label countries.
#include "state/countries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "state/constants.h"

namespace {

using namespace countries;

// The place in this list gives the id: Egypt is at index 0 and has id 1, Cyprus is at index 16 and
// has id 17.
TEST(CountryTable, SeventeenRowsInIdOrderWithTheirNames) {
    const std::vector<std::string_view> names{"Egypt",
                                              "Palestine",
                                              "Iran",
                                              "Lebanon",
                                              "Syria",
                                              "Turkey",
                                              "Jordan",
                                              "Iraq",
                                              "Kuwait",
                                              "Saudi Arabia",
                                              "United Arab Emirates",
                                              "Yemen",
                                              "Oman",
                                              "Qatar",
                                              "Israel",
                                              "Bahrain",
                                              "Cyprus"};
    // Has to stop the test when it fails, because the loop below indexes the table by the length
    // of the list.
    ASSERT_EQ(table().size(), names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        const CountryEntry& row = table()[k];
        EXPECT_EQ(row.id, static_cast<int>(k) + 1);
        EXPECT_EQ(row.name, names[k]);
        // Compares addresses, so of() must return the row in the table itself and not a copy of
        // it.
        EXPECT_EQ(&of(row.id), &row);
    }
    // The number of countries is kept in two places, which have to change together.
    EXPECT_EQ(kCountryCount, Constants::gameTotalCountries);
}

TEST(CountryTable, TheRangeIsOneToSeventeenAndArraysHaveASlotPerId) {
    std::vector<int> ids;
    for (int id : all()) ids.push_back(id);
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(kCountryCount));
    EXPECT_EQ(ids.front(), kFirstCountry);
    EXPECT_EQ(ids.back(), kLastCountry);
    // Each id is one more than the last, so the range has no gaps and no repeats.
    for (std::size_t k = 1; k < ids.size(); ++k) EXPECT_EQ(ids[k], ids[k - 1] + 1);
    std::vector<int> reversed;
    for (int id : allReversed()) reversed.push_back(id);
    EXPECT_EQ(reversed, std::vector<int>(ids.rbegin(), ids.rend()));
    // Seventeen ids and slot 0, which belongs to no country, make 18. An array of this size can be
    // indexed by the id itself, without subtracting one.
    EXPECT_EQ(kByCountry, 18u);
    EXPECT_EQ(ByCountry<int>{}.size(), kByCountry);

    for (int id : {0, -1, 18, 55, 100, 1001}) EXPECT_FALSE(isCountry(id)) << id;
    EXPECT_TRUE(isCountry(Egypt));
    EXPECT_TRUE(isCountry(Cyprus));
    // Wide and unsigned ids are judged by their value, not narrowed first.
    EXPECT_FALSE(isCountry(std::int64_t{1} << 32 | 1));
    // The wide id before this one is 4294967297. Cut to 32 bits it would be 1 and pass for Egypt.
    EXPECT_TRUE(isCountry(std::int64_t{17}));
    EXPECT_FALSE(isCountry(std::size_t{0}));
    EXPECT_TRUE(isCountry(std::size_t{17}));
}

TEST(CountryTable, KeysNamesAndPicturesFollowTheIdAndNoTwoRowsShareOne) {
    // One set for all rows and all four kinds of value, so a flag may not repeat an outline or a
    // colour either.
    std::set<std::string_view> seen;
    for (const CountryEntry& row : table()) {
        const std::string id = std::to_string(row.id);
        EXPECT_EQ(row.nameKey, "COUNTYID" + id);
        EXPECT_EQ(row.capitalKey, "CAPITAL" + id);
        EXPECT_TRUE(row.flag.starts_with("flag_")) << row.flag;
        // Taking off the five letters of "flag_" leaves the part that flag and leader share, so
        // the two pictures of a country must end alike.
        EXPECT_EQ(row.leader, "leader_" + std::string(row.flag.substr(5))) << row.name;
        for (std::string_view unique : {row.flag, row.leader, row.outline, row.color})
            EXPECT_TRUE(seen.insert(unique).second) << row.name << " repeats " << unique;
    }
}

TEST(CountryTable, ColoursAreTheNamedMapColours) {
    using namespace Constants;
    // In id order like the table, since the loop below pairs the two by index.
    const std::vector<std::string_view> colours{colorEgypt,   colorPalestine, colorIran, colorLebanon, colorSyria,
                                                colorTurkey,  colorJordan,    colorIraq, colorKuwait,  colorSaudi,
                                                colorUAE,     colorYemen,     colorOman, colorQatar,   colorIsrael,
                                                colorBahrain, colorCyprus};
    ASSERT_EQ(colours.size(), table().size());
    for (std::size_t k = 0; k < colours.size(); ++k) EXPECT_EQ(table()[k].color, colours[k]) << table()[k].name;
    // The loop only compares the table with the constants. These two fixed values also catch a
    // change made to both at once.
    EXPECT_EQ(of(Turkey).color, "#B72424");
    EXPECT_EQ(of(Cyprus).color, "#FFF715");
}

// Compares the mark with the set for every row, so a white label too many fails just as a missing
// one does.
TEST(CountryTable, WhiteLabelsOnTheFourDarkColoursOnly) {
    const std::set<int> white{Turkey, Kuwait, Israel, Bahrain};
    for (const CountryEntry& row : table()) EXPECT_EQ(row.whiteLabel, white.contains(row.id)) << row.name;
}

}  // namespace
