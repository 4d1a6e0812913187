// Each code table walked once: every code the rules use has its row, and every text key, clip and
// sheet a row names exists.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"
#include "news/gif_data.h"
#include "news/shipped_sheets.h"
#include "rules/code_texts.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/economy_news.h"
#include "state/codes/general_news.h"
#include "state/codes/relation_entry.h"
#include "state/codes/spy_result.h"
#include "state/codes/un_resolution.h"
#include "state/codes/war_action.h"
#include "support/fakes/recording_log.h"

namespace {

// Holds what the tables are checked against: the shipped resources and the sheets loaded from
// them. The helpers put the code in each message, because one test walks a whole table and the
// failing row must be recognisable.
class CodeTables : public ::testing::Test {
protected:
    // The body runs once all members exist, so the log and the resources are ready when the sheets
    // are loaded through them.
    CodeTables() { sheets.gifDatas = loadShippedSheets(resources, log); }

    void expectKey(std::string_view name, std::int32_t code) const {
        EXPECT_NE(code_texts::keyNamed(name), nullptr) << "code " << code << ": no text key " << name;
    }
    // Rows store the clip with its extension, while the resources are asked for it without:
    // "a.ogg" is looked up as "a". The suffix check comes first because it also guarantees at
    // least four characters, without which the subtraction would wrap around. An empty name fails
    // here, so callers skip rows that may have no sound.
    void expectSound(std::string_view name, std::int32_t code) {
        ASSERT_TRUE(name.ends_with(".ogg")) << "code " << code << ": " << name;
        EXPECT_NE(resources.sound(std::string(name.substr(0, name.size() - 4))), nullptr)
            << "code " << code << ": no clip " << name;
    }
    // The search accepts any sheet whose name contains the text, so finding one is not enough. A
    // search for "nwsattackdrones" could stop at "nwsattackdrones_l"; comparing the full texture
    // name catches that.
    void expectSheet(std::string_view name, std::int32_t code) const {
        const GifData* sheet = sheets.firstContaining(std::string(name));
        ASSERT_NE(sheet, nullptr) << "code " << code << ": no sheet " << name;
        EXPECT_EQ(sheet->texture->name, "Sprites/drawable-xxxhdpi/" + std::string(name)) << name;
    }

    // The order of these members matters: resources is constructed with the log, so the log must
    // be declared before it.
    engine::testing::RecordingLog log;
    engine::Resources resources{KESTRION_SOURCE_ASSETS, log};
    GifDataContainer sheets;
};

TEST_F(CodeTables, WarActions) {
    // Written out independently of the table. Comparing the two sets at the end reports a code
    // that lost its row as well as a row for a code not listed here.
    const std::set<std::int32_t> used{5,   6,   7,   9,   10,  100, 101, 102, 103, 104, 105, 106, 107,
                                      108, 109, 110, 111, 112, 113, 120, 121, 122, 123, 124, 125, 126,
                                      127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 140};
    std::set<std::int32_t> rows;
    for (const WarActionRow& row : kWarActionRows) {
        // insert reports false in second when the code was already there, which is how a duplicate
        // row is noticed.
        EXPECT_TRUE(rows.insert(row.code).second) << "two rows for " << row.code;
        // Compares addresses, so the lookup must return the table's own row. With two rows for one
        // code, at least one of them would fail here.
        EXPECT_EQ(warActionRow(row.code), &row);
        // The total war has no name of its own; the action button shows "select" for it.
        if (row.code != WarAction::TotalWar) expectKey(row.nameKey, row.code);
        // All three outcomes need a sound and a sheet; unlike in the spy table, an empty entry is
        // not accepted.
        for (std::string_view sound : {row.sounds.success, row.sounds.failure, row.sounds.noOutcome})
            expectSound(sound, row.code);
        for (std::string_view sheet : {row.sheets.success, row.sheets.failure, row.sheets.noOutcome})
            expectSheet(sheet, row.code);
    }
    EXPECT_EQ(rows, used);
    EXPECT_EQ(warActionRow(0), nullptr);
    // 114 lies in the gap between 113 and 120, so the lookup must match exact codes and not merely
    // test a range.
    EXPECT_EQ(warActionRow(114), nullptr);
}

TEST_F(CodeTables, SpyResults) {
    std::set<int> used;
    // 25, 28 and 29 are holes in the run from 1 to 41, which leaves 38 codes that need a row.
    for (int code = 1; code <= 41; ++code)
        if (code != 25 && code != 28 && code != 29) used.insert(code);
    std::set<int> rows;
    for (const SpyResultRow& row : kSpyResultRows) {
        EXPECT_TRUE(rows.insert(row.code).second) << "two rows for " << row.code;
        EXPECT_EQ(spyResultRow(row.code), &row);
        // The drone's results are the only ones the spy page does not name.
        if (row.code != SpyCode::DroneReconnaissance && row.code != SpyCode::DroneReconnaissanceFailed)
            expectKey(row.missionKey, row.code);
        // An empty sound or sheet is allowed and means that the row has none; only names that are
        // given must exist.
        if (!row.sound.empty()) expectSound(row.sound, row.code);
        if (!row.sheet.empty()) expectSheet(row.sheet, row.code);
        EXPECT_GE(row.mission, 0) << row.code;
        EXPECT_LE(row.mission, SpyMission::CyberAttack) << row.code;
    }
    EXPECT_EQ(rows, used);
    // A mission's success and failure share its name.
    for (const SpyResultRow& row : kSpyResultRows) {
        // A success at code n is paired with the row at n + 1. A row that is itself a failure has
        // no partner to look for, and the lookup gives null where the next code is a hole.
        const SpyResultRow* failure = row.success ? spyResultRow(row.code + 1) : nullptr;
        // When the next row is another success, the current one has no failure beside it and the
        // names may differ.
        if (failure && !failure->success) {
            EXPECT_EQ(row.missionKey, failure->missionKey) << row.code;
        }
    }
}

TEST_F(CodeTables, ResolutionTypes) {
    std::set<int> rows;
    for (const ResolutionTypeRow& row : kResolutionTypeRows) {
        EXPECT_TRUE(rows.insert(row.type).second) << "two rows for " << row.type;
        EXPECT_EQ(resolutionTypeRow(row.type), &row);
        expectKey(row.nameKey, row.type);
        // The row holds only the file's own name; the folder is added here before the sprite is
        // looked up.
        EXPECT_NE(resources.sprite("Sprites/drawable-xxxhdpi/" + std::string(row.picture)), nullptr)
            << "type " << row.type << ": no picture " << row.picture;
        // A band of levels, or none at all.
        if (row.minRelations != 0 || row.maxRelations != 0) {
            // Two zeros stand for no restriction, so they bypass these checks. Otherwise both ends
            // must be real relation levels and the lower must be strictly below the upper, which
            // rules out a band of one level.
            EXPECT_TRUE(RelationEntry::isLevel(row.minRelations)) << row.type;
            EXPECT_TRUE(RelationEntry::isLevel(row.maxRelations)) << row.type;
            EXPECT_LT(row.minRelations, row.maxRelations) << row.type;
        }
        // A resolution has to last at least one turn.
        EXPECT_GE(row.turns, 1) << row.type;
    }
    EXPECT_EQ(rows, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(resolutionTypeRow(0), nullptr);
    EXPECT_EQ(resolutionTypeRow(11), nullptr);
}

TEST_F(CodeTables, UnitedNationsScenes) {
    std::set<int> rows;
    for (const UnSceneRow& row : kUnSceneRows) {
        EXPECT_TRUE(rows.insert(row.code).second) << "two rows for " << row.code;
        EXPECT_EQ(unSceneRow(row.code), &row);
        expectSound(row.sound, row.code);
        if (!row.sheet.empty()) expectSheet(row.sheet, row.code);
    }
    EXPECT_EQ(rows, (std::set<int>{1, 2, 3, 4}));
    // The speech has no row because its picture is not fixed. Its clip and its sheets are
    // constants outside the table, so they are checked separately below.
    EXPECT_EQ(unSceneRow(UnScene::Speech), nullptr);
    expectSound(kUnSpeechSound, UnScene::Speech);
    for (std::string_view sheet : kUnSpeechSheets) expectSheet(sheet, UnScene::Speech);
}

TEST_F(CodeTables, GeneralNewsEvents) {
    // The listed codes and the two runs make 11 + 20 + 11 = 42 codes. 1062 is left out between
    // them and must find no row.
    std::set<std::int32_t> used{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1061};
    for (std::int32_t code = 1041; code <= 1060; ++code) used.insert(code);
    for (std::int32_t code = 1063; code <= 1073; ++code) used.insert(code);
    std::set<std::int32_t> rows;
    for (const GeneralNewsRow& row : kGeneralNewsRows) {
        EXPECT_TRUE(rows.insert(row.code).second) << "two rows for " << row.code;
        EXPECT_EQ(generalNewsRow(row.code), &row);
        // The shape tells which field holds the text key: Millions and Amount rows use key, rows
        // of the other shapes use unit. Checking the wrong field would look up a name the row does
        // not use for its text.
        const bool ownKey = row.shape == GeneralNewsShape::Millions || row.shape == GeneralNewsShape::Amount;
        if (ownKey)
            expectKey(row.key, row.code);
        else
            expectKey(row.unit, row.code);
        // 0 means that the code belongs to no mission, so event codes and mission codes must not
        // overlap.
        EXPECT_EQ(GeneralNewsCode::missionOf(row.code), 0) << row.code;
    }
    EXPECT_EQ(rows, used);
    EXPECT_EQ(generalNewsRow(1062), nullptr);
    // A unit kind keeps its word in the three runs.
    for (std::int32_t unit = 0; unit < 10; ++unit) {
        EXPECT_EQ(generalNewsRow(GeneralNewsCode::APCsAdded + unit)->unit,
                  generalNewsRow(GeneralNewsCode::APCsLost + unit)->unit);
        EXPECT_EQ(generalNewsRow(GeneralNewsCode::APCsAdded + unit)->unit,
                  generalNewsRow(GeneralNewsCode::RebelsDestroyedAPCs + unit)->unit);
    }
}

// Each technology code in order from 1 has its row: its picture exists, and a told technology its key.
template <typename Code, std::size_t N>
void expectTechnologyRows(const std::array<TechnologyNewsRow<Code>, N>& rows, engine::Resources& resources) {
    // The codes start at 1 and go up by one per row, so the expected code is simply counted along.
    int code = 1;
    for (const TechnologyNewsRow<Code>& row : rows) {
        EXPECT_EQ(static_cast<int>(row.code), code) << "rows out of order at " << code;
        EXPECT_EQ(technologyNewsRow(rows, code), &row);
        EXPECT_NE(resources.sprite("Sprites/drawable-xxxhdpi/" + std::string(row.picture)), nullptr)
            << "code " << code << ": no picture " << row.picture;
        // Works in both directions: an untold technology must have no key, and a told one must not
        // lack its key.
        EXPECT_EQ(row.news == TechnologyNews::Untold, row.key.empty()) << code;
        if (!row.key.empty()) {
            EXPECT_NE(code_texts::keyNamed(row.key), nullptr) << code << ": no key " << row.key;
        }
        ++code;
    }
    EXPECT_EQ(technologyNewsRow(rows, 0), nullptr);
    // The loop leaves code one past the last row, which makes this the first value beyond the
    // table; the line above tests the one before its start.
    EXPECT_EQ(technologyNewsRow(rows, code), nullptr);
}

TEST_F(CodeTables, EconomyNewsTechnologies) {
    expectTechnologyRows(kBudgetTechRows, resources);
    expectTechnologyRows(kMilitaryTechRows, resources);
    // Pins the last row of each table. The walk above counts only the rows it finds, so a table
    // cut short at its end would otherwise pass.
    EXPECT_EQ(kBudgetTechRows.back().code, BudgetTech::SafeBank);
    EXPECT_EQ(kMilitaryTechRows.back().code, MilitaryTech::AircraftCarriers);
}

// Failed and completed codes are built from a mission and must lead back to it, for each mission
// from Quantum to Machines.
TEST(GeneralNewsCodes, MissionCodesNameTheirMission) {
    for (std::int32_t mission = WorldMission::Quantum; mission <= WorldMission::Machines; ++mission) {
        EXPECT_EQ(GeneralNewsCode::missionOf(static_cast<std::int32_t>(GeneralNewsCode::missionFailed(mission))),
                  mission);
        EXPECT_EQ(GeneralNewsCode::missionOf(GeneralNewsCode::missionCompleted(mission)), mission);
    }
    // None of these values carries a mission, so each gives 0, including the ordinary event code
    // 1063.
    for (std::int32_t code : {100000, 100013, 200000, 200013, 1063})
        EXPECT_EQ(GeneralNewsCode::missionOf(code), 0) << code;
}

// Neither a code nor a percent may occur twice, so a share can be identified from either side.
TEST(DiplomacyCodes, EachMoneyShareHasItsPercent) {
    std::set<int> codes, percents;
    for (const MoneyShareRow& row : kMoneyShareRows) {
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        EXPECT_TRUE(percents.insert(row.percent).second) << row.code;
        EXPECT_EQ(moneyShareRow(row.code), &row);
    }
    EXPECT_EQ(codes, (std::set<int>{105, 110, 120, 135, 150, 175, 200}));
    EXPECT_EQ(percents, (std::set<int>{5, 10, 20, 35, 50, 75, 100}));
    // Sending money as such is not one of the shares and must not be found among them.
    EXPECT_EQ(moneyShareRow(DiplomacyOperation::SendMoney), nullptr);
}

}  // namespace
