// Names, capitals, pictures, colours and start values by identifier.
#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "state/countries.h"
#include "text/language.h"
#include "world/map.h"
#include "world_fixture.h"

namespace {

using MapTextsTest = WorldFixture;

// Looks up texts, pictures, colours and start values by identifier and pins down what each lookup
// does with an id it doesn't know. Several id ranges share the lookups: regional countries 1 to
// 17, outside powers from 55, ownership codes of 1000 plus the owner, and loss codes from 10000.
// Most checks compare two lookups, so they hold whatever the wording. One test walks the whole
// country table against the language tables, and the last swaps in a language of its own.
TEST_F(MapTextsTest, OutsidePowersShareTheirNameWithTheirLossAliases) {
    EXPECT_EQ(Map::CountryText(10003), Map::CountryText(57));
    EXPECT_EQ(Map::CountryText(10001), Map::CountryText(55));
    EXPECT_EQ(Map::CountryText(1), "Egypt");
    EXPECT_NE(Map::CountryText(57), Map::CountryText(0));
    EXPECT_EQ(Map::CountryText(18), Map::CountryText(0));
    EXPECT_EQ(Map::CountryText(59), Map::CountryText(0));
    EXPECT_NE(Map::CountryText(100), Map::CountryText(0));
}

TEST_F(MapTextsTest, OwnerNamesOnlyForOwnershipCodes) {
    EXPECT_EQ(Map::OwnerCountryText(1005), Map::CountryText(5));
    EXPECT_EQ(Map::OwnerCountryText(100), Map::OwnerCountryText(10002));
    // Ownership codes end at 1017. 1018 gets the same text as 100 and 10002, which name no owner.
    EXPECT_EQ(Map::OwnerCountryText(1018), Map::OwnerCountryText(100));
    EXPECT_NE(Map::OwnerCountryText(1017), Map::OwnerCountryText(100));
}

TEST_F(MapTextsTest, CapitalsAndTheirFallback) {
    EXPECT_NE(Map::CapitalText(1), "???");
    EXPECT_EQ(Map::CapitalText(0), "???");
    EXPECT_EQ(Map::CapitalText(55), "???");
}

TEST_F(MapTextsTest, MessagesWithoutATextOfTheirOwnShowTheFirst) {
    for (int id : {62, 999, 1500, 8000, -1}) EXPECT_EQ(Map::messageText(id), Map::messageText(0)) << id;
    EXPECT_NE(Map::messageText(7000), Map::messageText(0));
    EXPECT_NE(Map::messageText(61), Map::messageText(0));
}

TEST_F(MapTextsTest, TheCustomScenarioNameFollowsTheHandlerAtTheTimeOfTheCall) {
    handler.customScenarioSet = 0;
    // The flag is an argument, so each call uses the value of that moment. It matters for scenario
    // 100; an unknown scenario such as 30 gets the same text as -1.
    const std::string unset = Map::selectedGameScenario(100, handler.customScenarioSet);
    handler.customScenarioSet = 1;
    EXPECT_NE(Map::selectedGameScenario(100, handler.customScenarioSet), unset);
    EXPECT_EQ(Map::selectedGameScenario(30, handler.customScenarioSet),
              Map::selectedGameScenario(-1, handler.customScenarioSet));
}

TEST_F(MapTextsTest, OptionTextsAndTheirFallbacks) {
    EXPECT_EQ(Map::selectedDifficulty(0), Map::selectedDifficulty(9));
    EXPECT_NE(Map::selectedDifficulty(8), Map::selectedDifficulty(0));
    EXPECT_EQ(Map::selectedAIAggressiveness(0), Map::selectedAIAggressiveness(7));
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with that number. The ids are places in a list and not durations: id 1 begins with 5, id 11
    // with 24 and id 17 with 7.
    EXPECT_EQ(Map::selectedTurnTime(1).rfind("5 ", 0), 0u);
    EXPECT_EQ(Map::selectedTurnTime(11).rfind("24 ", 0), 0u);
    EXPECT_EQ(Map::selectedTurnTime(17).rfind("7 ", 0), 0u);
    EXPECT_EQ(Map::selectedWinConditions(5).rfind("15 ", 0), 0u);
    EXPECT_NE(Map::selectedWinConditions(9).find(" - "), std::string::npos);
    EXPECT_EQ(Map::selectedAllianceType(3), "");
}

TEST_F(MapTextsTest, PictureNames) {
    const std::string prefix = "Sprites/drawable-xxxhdpi/";
    EXPECT_EQ(Map::CountryImageSprite(10), prefix + "flag_saudiarabia");
    EXPECT_EQ(Map::CountryImageSprite(56), prefix + "flag_russia");
    // Flags have two fall-backs: 777 gives the white flag and the loss code 10003 the unknown one.
    // Leaders differ, as 10003 still shows Europe's leader and 777 the unknown one.
    EXPECT_EQ(Map::CountryImageSprite(777), prefix + "flag_white");
    EXPECT_EQ(Map::CountryImageSprite(10003), prefix + "flag_unknown");
    EXPECT_EQ(Map::CountryLeaderImageSprite(10003), prefix + "leader_europe");
    EXPECT_EQ(Map::CountryLeaderImageSprite(58), prefix + "leader_china");
    EXPECT_EQ(Map::CountryLeaderImageSprite(777), prefix + "leader_unknown");
    EXPECT_EQ(Map::CountryLeaderImageSprite(11), prefix + "leader_uae");
}

TEST_F(MapTextsTest, AMissingPictureGivesNone) {
    engine::testing::RecordingLog resourcesLog;
    engine::Resources resources(folder.path(), resourcesLog);
    // The fixture's folder holds no such picture, and the lookup answers with a null pointer,
    // which a caller has to expect.
    EXPECT_EQ(resources.sprite(Map::CountryImageSprite(1)), nullptr);
    EXPECT_EQ(resources.sprite(Map::CountryLeaderImageSprite(55)), nullptr);
}

TEST_F(MapTextsTest, ColoursOfCountriesAndOwnershipCodes) {
    // An ownership code takes its owner's colour, so 1015 looks like 15. 1000 and 1018 name no
    // country and get the colour of id 0.
    EXPECT_EQ(Map::CountryBaseColor(1015), "#01139E");
    EXPECT_EQ(Map::CountryBaseColor(15), "#01139E");
    EXPECT_EQ(Map::CountryBaseColor(0), "#54514C");
    EXPECT_EQ(Map::CountryBaseColor(1018), "#54514C");
    EXPECT_EQ(Map::CountryBaseColor(1000), "#54514C");
}

// Every row of the country table resolves: its text keys are keys of the text tables, and the
// lookups by id give its English name, capital, pictures and colour.
TEST_F(MapTextsTest, EveryCountryRowResolvesThroughTheLookups) {
    const std::string prefix = "Sprites/drawable-xxxhdpi/";
    const LanguageData english;
    for (const countries::CountryEntry& row : countries::table()) {
        const LanguageData::Place name = LanguageData::placeNamed(row.nameKey);
        const LanguageData::Place capital = LanguageData::placeNamed(row.capitalKey);
        // A Place is a pointer to a member of LanguageData, null for an unknown key. ASSERT ends
        // the test here, since following a null one below would be undefined.
        ASSERT_NE(name, nullptr) << row.nameKey;
        ASSERT_NE(capital, nullptr) << row.capitalKey;
        EXPECT_EQ(Map::CountryText(row.id), row.name);
        // The member found by key leads to its position in the text table, which ties the key, the
        // table and the lookup by id together.
        EXPECT_EQ(Map::CountryText(row.id), englishTextAt((english.*name).place()));
        EXPECT_EQ(Map::OwnerCountryText(1000 + row.id), row.name);
        EXPECT_EQ(Map::CapitalText(row.id), englishTextAt((english.*capital).place())) << row.name;
        EXPECT_EQ(Map::CountryImageSprite(row.id), prefix + std::string(row.flag));
        EXPECT_EQ(Map::CountryLeaderImageSprite(row.id), prefix + std::string(row.leader));
        EXPECT_EQ(Map::CountryBaseColor(row.id), row.color);
        EXPECT_EQ(Map::CountryBaseColor(1000 + row.id), row.color);
    }
    // The keys stop at the last country, so 18 finds nothing.
    EXPECT_EQ(LanguageData::placeNamed("COUNTYID18"), nullptr);
}

TEST_F(MapTextsTest, StartValuesOfCountriesAndOfTheRiskMode) {
    // 10000 has start values of its own, while id 0 shows the defaults for an id without a
    // country.
    EXPECT_EQ(Map::CountryBaseLand(10000), 100'000);
    EXPECT_EQ(Map::CountryBaseCivilians(10000), 5'000'000);
    EXPECT_EQ(Map::CountryBaseLand(17), 9251);
    EXPECT_EQ(Map::CountryBaseCivilians(17), 1'221'549);
    EXPECT_DOUBLE_EQ(Map::CountryBaseBirthRate(17), 11.3);
    EXPECT_DOUBLE_EQ(Map::CountryBaseBirthRate(0), 7.0);
    EXPECT_EQ(Map::CountryBaseTroops(0), 100'000);
    EXPECT_EQ(Map::CountryBaseReserves(0), 250'000);
    EXPECT_EQ(Map::CountryBaseHelicopters(0), 24);
    EXPECT_EQ(Map::CountryBaseJets(0), 12);
    EXPECT_EQ(Map::CountryBaseShips(0), 1);
    EXPECT_EQ(Map::CountryBaseTanks(1), 4295);
}

}  // namespace

namespace {

// A table of the current language whose first country name holds the two characters backslash-n.
TEST_F(MapTextsTest, ABackslashNBecomesALineBreak) {
    std::string xml = "<resources>";
    // The entries carry no key, so their order alone assigns them, and there has to be one for
    // every place. In the source "\\n" is a backslash and an n, so the XML holds those two
    // characters and no line break.
    for (std::size_t place = 0; place < kLanguagePlaceCount; ++place)
        xml += languageKeyAt(place) == "COUNTYID1" ? "<s>Upper\\nEgypt</s>" : "<s>x</s>";
    xml += "</resources>";
    Language language(std::vector<LanguageContainer>{});
    // Parsing is checked before the globals are touched, so a failure here leaves nothing to
    // restore.
    ASSERT_TRUE(language.parseXmlFile(xml, "test"));
    Language* previous = Language::Instance;
    const int previousId = Language::GlobalLanguageVariable;
    // Instance points at a local object from here on and must be put back before the test ends, or
    // later tests would read a destroyed one. The checks in between are EXPECT, which carry on
    // after a failure, so the restore still runs.
    Language::Instance = &language;
    Language::GlobalLanguageVariable = 0;
    EXPECT_EQ(Map::CountryText(1), "Upper\nEgypt");
    EXPECT_EQ(Map::OwnerCountryText(1001), "Upper\nEgypt");
    Language::Instance = previous;
    Language::GlobalLanguageVariable = previousId;
}

}  // namespace
