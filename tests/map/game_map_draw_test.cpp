/*
 * Pins down the records the country builders make: fill, label, border and outline. A builder
 * takes a country id, an ownership code and a zombie flag. The colour tests work through the
 * code's meanings: 100 and the small relation levels keep the country its own, 1000 + id names the
 * country that holds it, and 10001 and its neighbours mark it as lost. The record tests then check
 * that the builders apply those rules, and the outline tests compare the points with fixed tables.
 */
#include "map/game_map_draw.h"

#include <gtest/gtest.h>

#include <set>

#include "map/generate_ui_mesh.h"
#include "state/countries.h"
#include "world/map.h"

namespace {

using engine::Color;

TEST(CountryColours, FillRuleTable) {
    struct Case {
        int id, own, zombie;
        const char* code;
    };
    // The fill comes from the holder when the code is 1000 + id, so Iran under 1006 takes Turkey's
    // red. The zombie flag outranks the holder. Ids 0 and 18 lie outside the 17 countries and take
    // the same grey as a lost country or a code such as 500 that fits no range.
    for (Case c : {Case{6, 100, 0, "#B72424"},
                   {6, 4, 0, "#B72424"},
                   {3, 1006, 0, "#B72424"},
                   {3, 1006, 1, "#01130a"},
                   {3, 10001, 0, "#54514C"},
                   {0, 0, 0, "#54514C"},
                   {18, 100, 0, "#54514C"},
                   {3, 500, 0, "#54514C"}})
        EXPECT_EQ(GameMapDraw::getCountryColor(c.id, c.own, c.zombie), c.code) << c.id << " " << c.own;
}

TEST(CountryColours, LabelRuleTable) {
    struct Case {
        int id, own;
        Color want;
    };
    // Labels part from fills at 10001: a lost Turkey is filled grey but keeps its own white label.
    // A holder decides the label as it does the fill, so Turkey under 1003 turns black like Iran.
    for (Case c : {Case{6, 100, Color::white()},
                   {3, 1006, Color::white()},
                   {6, 1003, Color::black()},
                   {6, 10001, Color::white()},
                   {6, 500, Color::black()}})
        EXPECT_EQ(GameMapDraw::getCountryTextColor(c.id, c.own), c.want) << c.id << " " << c.own;
}

// Every white-label country, on its own and holding any other country: white whether the code is
// its own 100, a relation level or a code above the ownership range; black when another country
// holds it. Every other country, and anything it holds, takes black.
TEST(CountryColours, EveryWhiteLabelCountryAndNoOtherTakesAWhiteLabel) {
    const std::set<int> white{countries::Turkey, countries::Kuwait, countries::Israel, countries::Bahrain};
    for (int id : countries::all()) {
        const Color own = white.contains(id) ? Color::white() : Color::black();
        for (int code : {100, 1, 10, 10001, 10003}) EXPECT_EQ(GameMapDraw::getCountryTextColor(id, code), own) << id;
        for (int held : countries::all()) {
            // A country holding itself, such as 6 with code 1006, is left out of the check.
            if (held == id) continue;
            EXPECT_EQ(GameMapDraw::getCountryTextColor(held, 1000 + id), own) << held << " held by " << id;
        }
        EXPECT_EQ(GameMapDraw::getCountryTextColor(id, 500), Color::black()) << id;
        EXPECT_EQ(countries::of(id).whiteLabel, white.contains(id)) << id;
    }
    // Ids just outside the countries, 0 and 18, must get black rather than fail the lookup.
    EXPECT_EQ(GameMapDraw::getCountryTextColor(0, 100), Color::black());
    EXPECT_EQ(GameMapDraw::getCountryTextColor(18, 100), Color::black());
}

// The fill of every country, while its own and while it holds another, is its table colour.
TEST(CountryColours, EveryCountryFillsWithItsTableColour) {
    for (const countries::CountryEntry& row : countries::table()) {
        EXPECT_EQ(GameMapDraw::getCountryColor(row.id, 100, 0), row.color) << row.name;
        // Cyprus is the held country throughout. In its own row the code is 1017, which names
        // Cyprus itself and must still give its table colour.
        EXPECT_EQ(GameMapDraw::getCountryColor(countries::Cyprus, 1000 + row.id, 0), row.color) << row.name;
        EXPECT_EQ(Map::CountryBaseColor(row.id), row.color) << row.name;
    }
}

TEST(CountryColours, HexCodes) {
    // Each pair of digits, in either case, becomes a channel divided by 255: 13 is 19 and 0a is
    // 10. The code has no alpha, so it is 1.
    EXPECT_EQ(GenerateUIMesh::SetColorBasedOnHex("#01130a"), (Color{1 / 255.0f, 19 / 255.0f, 10 / 255.0f, 1}));
    EXPECT_EQ(GenerateUIMesh::SetColorBasedOnHex("#FFF715"), (Color{1, 247 / 255.0f, 21 / 255.0f, 1}));
}

TEST(CountryRecord, DefaultsOfAFreshRecord) {
    Country c;
    EXPECT_EQ(c.color, Color::white());
    EXPECT_EQ(c.txtSize, 10);
    EXPECT_EQ(c.txtLocation, (engine::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(c.BorderSize, 0.013f);
    EXPECT_EQ(c.countryID, 0);
    // A fresh record already owns an empty point list, so it can be dereferenced before a builder
    // has filled it.
    EXPECT_TRUE(c.pathPoints->empty());
    EXPECT_TRUE(c.extraPathpoint.empty());
    // No label at all, which differs from the empty text that Bahrain and Palestine get.
    EXPECT_FALSE(c.txtName.has_value());
}

TEST(CountryRecord, LabelsFollowTheOwnershipCode) {
    EXPECT_EQ(Map::CountryText(1), "Egypt");
    // The expected text carries a leading space, which is part of the label.
    EXPECT_EQ(*GameMapDraw::Egypt(1, 100, 0).txtName, " " + Map::CountryText(1));
    EXPECT_EQ(*GameMapDraw::Egypt(1, 7, 0).txtName, " " + Map::CountryText(1));
    Country annexed = GameMapDraw::Egypt(1, 1005, 0);
    // 1005 - 1000 = 5: the label names the holder, Syria, in place of Egypt.
    EXPECT_EQ(*annexed.txtName, " " + Map::CountryText(5));
    EXPECT_EQ(annexed.txtColor, GameMapDraw::getCountryTextColor(1, 1005));
    // For a lost country the whole code is looked up, not a country id taken from it.
    EXPECT_EQ(*GameMapDraw::Egypt(1, 10002, 0).txtName, " " + Map::OwnerCountryText(10002));
    // Own, held or lost, these two carry an empty label.
    for (int own : {100, 1006, 10001}) {
        EXPECT_EQ(*GameMapDraw::Bahrain(16, own, 0).txtName, "");
        EXPECT_EQ(*GameMapDraw::Palestine(2, own, 0).txtName, "");
    }
}

TEST(CountryRecord, ZombiesChangeTheFillOnly) {
    Country plain = GameMapDraw::Syria(5, 100, 0), zombie = GameMapDraw::Syria(5, 100, 1);
    EXPECT_EQ(zombie.color, GenerateUIMesh::SetColorBasedOnHex("#01130a"));
    EXPECT_EQ(zombie.txtName, plain.txtName);
    EXPECT_EQ(zombie.txtColor, plain.txtColor);
    // The lists are compared by content, not by pointer.
    EXPECT_EQ(*zombie.pathPoints, *plain.pathPoints);
}

// One builder's expected record. `vertices` counts the main piece, and `extra` the points of the
// single extra piece, with 0 meaning that there is none.
struct Expected {
    Country (*build)(int, int, int);
    int id;
    const char* name;
    engine::Vec2 at;
    int size;
    std::size_t vertices;
    std::size_t extra;
};

const std::vector<Expected>& table() {
    static const std::vector<Expected> t{
        {&GameMapDraw::Egypt, 1, "Egypt", {20, 317}, 10, 30, 0},
        {&GameMapDraw::Palestine, 2, "Palestine", {0, 0}, 8, 4, 15},
        {&GameMapDraw::Iran, 3, "Iran", {386, 230}, 10, 115, 0},
        {&GameMapDraw::Lebanon, 4, "Lebanon", {152, 210}, 5, 13, 0},
        {&GameMapDraw::Syria, 5, "Syria", {183, 195}, 9, 40, 0},
        {&GameMapDraw::Turkey, 6, "Turkey", {140, 120}, 10, 111, 16},
        {&GameMapDraw::Jordan, 7, "Jordan", {161, 271}, 5, 26, 0},
        {&GameMapDraw::Iraq, 8, "Iraq", {233, 240}, 9, 40, 0},
        {&GameMapDraw::Kuwait, 9, "Kuwait", {342, 310}, 5, 16, 0},
        {&GameMapDraw::SaudiArabia, 10, "SaudiArabia", {327, 405}, 10, 68, 0},
        {&GameMapDraw::UnitedArabEmirates, 11, "UnitedArabEmirates", {433, 406}, 5, 23, 0},
        {&GameMapDraw::Yemen, 12, "Yemen", {330, 555}, 8, 32, 0},
        {&GameMapDraw::Oman, 13, "Oman", {488, 480}, 7, 52, 8},
        {&GameMapDraw::Qatar, 14, "Qatar", {400, 381}, 5, 14, 0},
        {&GameMapDraw::Israel, 15, "Israel", {128, 241}, 5, 16, 0},
        {&GameMapDraw::Bahrain, 16, "Bahrain", {0, 0}, 8, 4, 0},
        {&GameMapDraw::Cyprus, 17, "Cyprus", {120, 195}, 5, 10, 0},
    };
    return t;
}

TEST(CountryOutlines, EveryBuilderMatchesItsTable) {
    // Running totals over all builders, checked at the end: 17 main pieces and 3 extra ones, with
    // 614 + 39 = 653 points.
    std::size_t pieces = 0, vertices = 0;
    for (const Expected& e : table()) {
        Country c = e.build(e.id, 100, 0);
        EXPECT_EQ(*c.name, e.name);
        EXPECT_EQ(*c.name, countries::of(e.id).outline);
        EXPECT_EQ(c.countryID, e.id);
        EXPECT_EQ(c.txtLocation, e.at);
        EXPECT_EQ(c.txtSize, e.size);
        EXPECT_EQ(c.BorderColor, Color::black());
        // Palestine alone has the thinner border; the record default of 0.013 must not show
        // through on any country.
        EXPECT_FLOAT_EQ(c.BorderSize, e.id == 2 ? 0.001f : 0.007f);
        EXPECT_EQ(c.pathPoints->size(), e.vertices) << e.name;
        EXPECT_EQ(c.extraPathpoint.size(), e.extra ? 1u : 0u) << e.name;
        if (e.extra) {
            EXPECT_EQ(c.extraPathpoint[0].pathPoints->size(), e.extra) << e.name;
        }
        pieces += 1 + c.extraPathpoint.size();
        vertices += c.pathPoints->size() + e.extra;
        auto check = [&](const PointList& p) {
            for (engine::Vec2 v : p) {
                EXPECT_EQ(v.x, std::round(v.x));
                // These bounds are for the countries. The grey lands reach further, for instance
                // to y = 608.
                EXPECT_TRUE(v.x >= 0 && v.x <= 587 && v.y >= 45 && v.y <= 601) << e.name << " " << v.x << "," << v.y;
            }
        };
        check(*c.pathPoints);
        for (const auto& x : c.extraPathpoint) check(*x.pathPoints);
    }
    EXPECT_EQ(pieces, 20u);
    EXPECT_EQ(vertices, 653u);
}

TEST(CountryOutlines, GivenOutlinesAreKeptExactly) {
    // The points are compared in order, so a list that starts at another corner or runs the other
    // way round fails, even though it draws the same shape.
    EXPECT_EQ(*GameMapDraw::Bahrain(16, 100, 0).pathPoints,
              (PointList{{384, 365}, {382, 375}, {381, 375}, {380, 365}}));
    EXPECT_EQ(*GameMapDraw::Palestine(2, 100, 0).pathPoints,
              (PointList{{125, 263}, {129, 253}, {128, 249}, {123, 259}}));
    EXPECT_EQ(GameMapDraw::Palestine(2, 100, 0).extraPathpoint[0].pathPoints->at(7), (engine::Vec2{144, 235}));
    EXPECT_EQ(GameMapDraw::Cyprus(17, 100, 0).pathPoints->at(1), (engine::Vec2{144, 178}));
    EXPECT_EQ(
        *GameMapDraw::Oman(13, 100, 0).extraPathpoint[0].pathPoints,
        (PointList{{472, 375}, {470, 370}, {473, 362}, {480, 364}, {480, 367}, {478, 367}, {478, 377}, {477, 377}}));
}

TEST(GreyLands, FixedRecordOfElevenPieces) {
    // Built twice, so that the loop below can show that a second call gives the same extra pieces.
    Country a = GameMapDraw::GrayCountries(), b = GameMapDraw::GrayCountries();
    EXPECT_EQ(*a.name, "Europe");
    // The colour as built. The id of 0 belongs to no country, so a recolouring by the fill rules
    // gives another grey.
    EXPECT_EQ(a.color, GenerateUIMesh::SetColorBasedOnHex("#c2c0ba"));
    EXPECT_EQ(*a.txtName, "");
    EXPECT_EQ(a.txtSize, 6);
    EXPECT_EQ(a.countryID, 0);
    // Fatal on failure, because the loop below indexes all ten extra pieces.
    ASSERT_EQ(a.extraPathpoint.size(), 10u);
    const std::size_t counts[] = {84, 55, 16, 6, 4, 4, 4, 5, 6, 5};
    std::size_t total = a.pathPoints->size();
    EXPECT_EQ(a.pathPoints->size(), 18u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(a.extraPathpoint[i].pathPoints->size(), counts[i]) << "extra " << i + 1;
        total += a.extraPathpoint[i].pathPoints->size();
        EXPECT_EQ(*a.extraPathpoint[i].pathPoints, *b.extraPathpoint[i].pathPoints);
    }
    // 18 in the main piece and 189 in the ten extra ones.
    EXPECT_EQ(total, 207u);
    EXPECT_EQ(a.pathPoints->at(15), (engine::Vec2{246, 608}));
    EXPECT_EQ(*a.extraPathpoint[4].pathPoints, (PointList{{14, 161}, {21, 163}, {20, 167}, {0, 165}}));
}

}  // namespace
