// What a passed resolution does to the relations of its target, and the texts and pictures of
// resolution types, votes and states.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "rules/un/un.h"
#include "support/fakes/recording_log.h"
#include "support/key_name_tables.h"
#include "world/world_fixture.h"

namespace {

// The target is the country the resolution is about, and the other stands for one further country
// whose relations with it are brought into line.
constexpr int kTarget = 5;
constexpr int kOther = 12;

// Gives the tests a relation table whose entries start at level 5, as the accumulation test below
// reads back before anything is stored. A level is directed: row A, column B is A's relation to B,
// so a pair of countries has two entries that can differ.
class PassedResolution : public WorldFixture {
protected:
    PassedResolution() { addRelationRows(5); }

    // As the votes screen does for one other country: load, apply with the type's range, store.
    void apply(int type, int other = kOther) {
        // The Y slot takes the target's row and the Z slot the other country's row. The update
        // works on these loaded slots, so both loads have to come before it, and the table keeps
        // its old levels until the two store calls below.
        handler.getPlayerRelationDataY(kTarget);
        handler.getPlayerRelationDataZ(other);
        const ResolutionRelationRange range = UnitedNations::relationRange(type);
        UnitedNations::unRelationsUpdate(handler, kTarget, other, range.minRelations, range.maxRelations, type);
        handler.updatePlayerDiplomacyZ(0);
        handler.updatePlayerDiplomacyY(0);
    }
    // Sets both directions to the same level, so that one expected number can serve for both rows.
    void pair(int level) {
        setRelation(kOther, kTarget, level);
        setRelation(kTarget, kOther, level);
    }
};

// Inside its range, LowerRelations takes off one level, MakePeace adds one, Attack takes off two
// but stops at 1, and BanEconomicRelations sets 4. Attack turns 6 into 4 and both 2 and 3 into 1,
// while 7 lies above its range and stays. The last two types leave the whole scale as it was.
TEST_F(PassedResolution, LevelsByTypeAcrossTheWholeScale) {
    // Levels 1 to 10 after a passed resolution of each type.
    const std::vector<std::pair<int, std::vector<int>>> table = {
        {ResolutionType::LowerRelations, {1, 2, 2, 3, 4, 5, 6, 7, 9, 10}},
        {ResolutionType::MakePeace, {2, 3, 4, 5, 6, 7, 7, 8, 9, 10}},
        {ResolutionType::Attack, {1, 1, 1, 2, 3, 4, 7, 8, 9, 10}},
        {ResolutionType::BanEconomicRelations, {1, 2, 3, 4, 4, 4, 4, 4, 4, 10}},
        {ResolutionType::RestrictArms, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {ResolutionType::FreeHeldCountry, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const auto& [type, after] : table) {
        for (int level = 1; level <= 10; ++level) {
            // Both entries are written afresh for every level, so the result of the previous round
            // cannot leak into this one.
            pair(level);
            apply(type);
            // Levels count from 1 and the vector from 0: level 3 under LowerRelations reads
            // after[2], which is 2.
            const int expected = after[static_cast<std::size_t>(level - 1)];
            EXPECT_EQ(relationRow(kOther)[kTarget], expected) << type << " " << level;
            EXPECT_EQ(relationRow(kTarget)[kOther], expected) << type << " " << level;
        }
    }
}

// Both ends of a range are inclusive: type 2 has 3 to 8, and the table above shows levels 3 and 8
// changing while 2 and 9 stay. Types that do not touch relations get 0 to 0, which no level from 1
// to 10 falls into.
TEST_F(PassedResolution, RangesOfTheVotesScreen) {
    const std::vector<std::pair<int, std::pair<int, int>>> ranges = {
        {2, {3, 8}}, {3, {1, 6}}, {4, {2, 6}}, {7, {5, 9}}, {1, {0, 0}}, {5, {0, 0}}, {10, {0, 0}}, {0, {0, 0}},
    };
    for (const auto& [type, range] : ranges) {
        const ResolutionRelationRange r = UnitedNations::relationRange(type);
        EXPECT_EQ(std::make_pair(r.minRelations, r.maxRelations), range) << type;
    }
}

// Level 6 lies inside the Attack range and would drop to 4, so the unchanged 6 shows that the
// holding blocks the change. The 1003 is a marker and not a level; arithmetic on it would destroy
// the record of who holds the country.
TEST_F(PassedResolution, AHeldCountrysEntriesChangeInNeitherDirection) {
    setInAllRows(kOther, 1003);  // country 12 held by 3
    setRelation(kOther, kTarget, 6);
    apply(ResolutionType::Attack);
    EXPECT_EQ(relationRow(kOther)[kTarget], 6);
    EXPECT_EQ(relationRow(kTarget)[kOther], 1003);
}

// Here the marker stands in the target's own entry of its own row. The other country still lowers
// its level from 8 to 7, but the target's row keeps its 8, unlike the case above where both
// directions are blocked.
TEST_F(PassedResolution, AHeldTargetKeepsItsOwnRowButTheOthersChange) {
    setRelation(kTarget, kTarget, 1002);
    pair(8);
    apply(ResolutionType::LowerRelations);
    EXPECT_EQ(relationRow(kOther)[kTarget], 7);
    EXPECT_EQ(relationRow(kTarget)[kOther], 8);
}

// The range for MakePeace is 1 to 6. The 9 falls outside and stays, while the 6 in the opposite
// direction rises to 7, so one side's level does not decide for the other.
TEST_F(PassedResolution, EachSideIsCheckedAgainstTheRangeOnItsOwn) {
    setRelation(kOther, kTarget, 9);
    setRelation(kTarget, kOther, 6);
    apply(ResolutionType::MakePeace);
    EXPECT_EQ(relationRow(kOther)[kTarget], 9);
    EXPECT_EQ(relationRow(kTarget)[kOther], 7);
}

// sameArrayAs tells whether two handles share one array. The rule must put new arrays into the
// slots and leave the loaded ones alone. The target's row is loaded once before the loop and
// stored once after it, so the changes for countries 1, 2 and 3 have to pile up in the Y slot.
TEST_F(PassedResolution, TheRuleReplacesTheSlotArraysAndTheTargetRowAccumulates) {
    handler.getPlayerRelationDataY(kTarget);
    const IntArray loadedTarget = handler.relationsDataY;
    for (int other : {1, 2, 3}) {
        handler.getPlayerRelationDataZ(other);
        const IntArray loadedOther = handler.relationsDataZ;
        UnitedNations::unRelationsUpdate(handler, kTarget, other, 5, 9, ResolutionType::BanEconomicRelations);
        EXPECT_FALSE(handler.relationsDataZ.sameArrayAs(loadedOther));
        EXPECT_EQ(relationRow(other)[kTarget], 5);  // nothing stored yet
        handler.updatePlayerDiplomacyZ(0);
        EXPECT_EQ(relationRow(other)[kTarget], 4);
    }
    EXPECT_FALSE(handler.relationsDataY.sameArrayAs(loadedTarget));
    // Three updates have run, yet the stored target row still shows 5 until the Y slot is written
    // back.
    EXPECT_EQ(relationRow(kTarget)[1], 5);
    handler.updatePlayerDiplomacyY(0);
    EXPECT_EQ(relationRow(kTarget)[1], 4);
    EXPECT_EQ(relationRow(kTarget)[2], 4);
    EXPECT_EQ(relationRow(kTarget)[3], 4);
    // Country 4 was not passed to the rule, so its entry keeps the starting level.
    EXPECT_EQ(relationRow(kTarget)[4], 5);
}

// --- texts and pictures -----------------------------------------------------------------------------

class UnTextKeys : public texttables::KeyNames {};

// The table gives every key its own name as text, so the expected strings are the keys looked up.
// The keys do not follow the type numbers: types 3 and 4 use 7 and 8, while 1 and 2 use 9 and 10.
// Numbers outside 1 to 10 share one fallback.
TEST_F(UnTextKeys, ResolutionTypeNames) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "united_nations_9"},   {2, "united_nations_10"},  {3, "united_nations_7"},  {4, "united_nations_8"},
        {5, "united_nations_11"},  {6, "united_nations_12"},  {7, "united_nations_13"}, {8, "united_nations_14"},
        {9, "united_nations_15"},  {10, "united_nations_16"}, {0, "united_nations_30"}, {11, "united_nations_30"},
        {-1, "united_nations_30"},
    };
    for (const auto& [type, text] : cases) EXPECT_EQ(UnitedNations::requestTypeText1(type), text) << type;
}

// The first function tells vote 3 apart from unknown values, the second gives both the same text.
// The outcome needs strictly more of the first count: 6 to 5 passes, 5 to 5 does not.
TEST_F(UnTextKeys, VoteTextsAndTheOutcome) {
    const std::vector<std::pair<int, std::string>> own = {
        {1, "united_nations_42"}, {2, "united_nations_43"}, {3, "united_nations_44"},
        {0, "united_nations_45"}, {4, "united_nations_45"},
    };
    for (const auto& [vote, text] : own) EXPECT_EQ(UnitedNations::requestTypeText2(vote), text) << vote;
    const std::vector<std::pair<int, std::string>> listed = {
        {1, "united_nations_55"},
        {2, "united_nations_56"},
        {3, "united_nations_41"},
        {0, "united_nations_41"},
    };
    for (const auto& [vote, text] : listed) EXPECT_EQ(UnitedNations::requestTypeText3(vote), text) << vote;
    EXPECT_EQ(UnitedNations::requestTypeText4(6, 5), "united_nations_63");
    EXPECT_EQ(UnitedNations::requestTypeText4(5, 5), "united_nations_64");
    EXPECT_EQ(UnitedNations::requestTypeText4(0, 1), "united_nations_64");
}

// Changes a single text, the one type 7 looks up, to four characters: a, a backslash, n and b.
class UnTextBreaks : public texttables::TableFixture {
protected:
    UnTextBreaks()
        : TableFixture(texttables::keyNameTableXml(
              [](std::string_view key) { return key == "united_nations_13" ? "a\\nb" : std::string(key); })) {}
};

TEST_F(UnTextBreaks, BackslashNBecomesALineFeed) { EXPECT_EQ(UnitedNations::requestTypeText1(7), "a\nb"); }

class UnTextEnglish : public texttables::ShippedEnglish {};

TEST_F(UnTextEnglish, RealTexts) {
    EXPECT_EQ(UnitedNations::requestTypeText1(4), "All countries must attack");
    EXPECT_EQ(UnitedNations::requestTypeText3(1), "Voted for");
}

// Unknown types fall back to the general icon, and values other than 1 and 2 get the orange dot,
// for votes and states alike.
TEST(UnPictures, NamesByTypeVoteAndStatus) {
    const std::string p = "Sprites/drawable-xxxhdpi/";
    const std::vector<std::pair<int, std::string>> types = {
        {1, "un_all_must_help_to_restrict_arms"},
        {2, "un_all_must_lower_relations_with_the_country"},
        {3, "un_all_must_make_peace_with_the_country"},
        {4, "un_all_must_attack_the_country"},
        {5, "un_all_must_help_economically_to_the_country"},
        {6, "un_all_must_send_more_spies_to_the_country"},
        {7, "un_all_must_ban_all_economic_relations"},
        {8, "un_we_demand_to_put_in_court_the_leader"},
        {9, "un_we_demand_that_all_forbidden_weapons_will_disarm"},
        {10, "un_we_demand_to_give_freedom"},
        {0, "icon_united_nations"},
        {11, "icon_united_nations"},
    };
    for (const auto& [type, name] : types) EXPECT_EQ(UnitedNations::requestTypeImage(type), p + name) << type;
    const std::vector<std::pair<int, std::string>> dots = {
        {1, "icon_greendot"}, {2, "icon_reddot"}, {3, "icon_orangedot"}, {0, "icon_orangedot"}, {-1, "icon_orangedot"},
    };
    for (const auto& [value, name] : dots) {
        EXPECT_EQ(UnitedNations::requestVoteTypeImage(value), p + name) << value;
        EXPECT_EQ(UnitedNations::requestStatusImage(value), p + name) << value;
    }
}

TEST(UnPictures, EveryNameIsAShippedSprite) {
    engine::testing::RecordingLog log;
    engine::Resources resources(KESTRION_SOURCE_ASSETS, log);
    std::set<std::string> names;
    // Running from -1 to 11 goes past both ends of the types, so the fallbacks are included. The
    // set then holds ten type pictures, one fallback icon and three dots, 14 names in total.
    for (int v = -1; v <= 11; ++v) {
        names.insert(UnitedNations::requestTypeImage(v));
        names.insert(UnitedNations::requestVoteTypeImage(v));
        names.insert(UnitedNations::requestStatusImage(v));
    }
    EXPECT_EQ(names.size(), 14u);
    for (const std::string& name : names) EXPECT_NE(resources.sprite(name), nullptr) << name;
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
