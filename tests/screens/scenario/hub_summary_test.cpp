// The editor hub's summaries, read as the keys they join: which alliances and groups show, the
// member lists in country order, and the lists kept for a family without members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/scenario/hub_summary.h"
#include "screens/scenario/scenario_edits.h"
#include "screens/start/scenario_data.h"
#include "state/countries.h"
#include "state/custom_scenario_families.h"
#include "state/zimo_handler.h"
#include "support/key_name_tables.h"
#include "text/language.h"

namespace {

using namespace countries;

// An alliance that does not show still takes its place among the five as an empty block, so the
// line breaks around it stay in the expected text.
const std::string kEmptyBlock;

class HubSummary : public texttables::KeyNames {
protected:
    // Each test gets its own fixture, so whatever one test writes into the handler is gone before
    // the next begins.
    HubSummary() { customScenarioReset(h); }

    const LanguageData& texts() { return Language::Instance->getLanguageText(); }
    std::string alliances() { return allianceSummary(h, texts()); }
    std::string groups() { return relationGroupSummary(h, texts()); }

    // The block ends with its own line break. The one that summary() puts between two blocks
    // therefore leaves a blank line between shown alliances.
    static std::string allianceBlock(const std::string& name, int count, const std::string& type,
                                     const std::string& members) {
        return "GAMEUPDATE1521: " + name + " - GAMEUPDATE1528: " + std::to_string(count) + "\r\n" +
               "GAMEUPDATE1522: " + type + "\r\n" + "GAMEUPDATE1528: " + members + "\r\n";
    }
    static std::string groupBlock(const std::string& target, const std::string& members, const std::string& level) {
        return "GAMEUPDATE1559: " + target + "\r\n" + "GAMEUPDATE1561: " + members + "\r\n" +
               "GAMEUPDATE1562: " + level + "\r\n";
    }
    // The heading, an empty line and the blocks, a line break between each two.
    static std::string summary(const std::string& heading, const std::vector<std::string>& blocks) {
        // For the blocks {A, "", ""} this gives the heading, a blank line, A and then two bare
        // line breaks. Leaving out trailing empty blocks would make the expected text too short.
        std::string s = heading + "\r\n\r\n";
        for (std::size_t k = 0; k < blocks.size(); ++k) s += (k ? "\r\n" : "") + blocks[k];
        return s;
    }

    Zimo_Handler h;
};

TEST_F(HubSummary, MembersAreListedInCountryOrderWhateverTheOrderTheyCameIn) {
    h.alliancesNumber = 1;
    h.allianceName1 = "North Pact";
    h.allianceType1 = 1;
    for (int country : {Kuwait, Palestine, Syria}) addAllianceMember(h, 1, country);
    EXPECT_EQ(alliances(), summary("GAMEUPDATE1563",
                                   {allianceBlock("North Pact", 3, "GAMEUPDATE1526", "COUNTYID2, COUNTYID5, COUNTYID9"),
                                    kEmptyBlock, kEmptyBlock, kEmptyBlock, kEmptyBlock}));
    // Building the summary also writes the sorted member keys into the handler. This check
    // therefore has to come after the call to alliances() above.
    EXPECT_EQ(h.allianceCountries1, (std::vector<std::string>{"COUNTYID2", "COUNTYID5", "COUNTYID9"}));
}

// Alliance 3 has a name, a type and a member, yet neither case may show it, because the number
// stops at 2. A number of 0 gives an empty string without even the heading.
TEST_F(HubSummary, OnlyTheAlliancesSetUpShow) {
    struct Case {
        int alliancesNumber;
        std::string expected;
    };
    // The type picks the text key: type 2 of A reads GAMEUPDATE1527 and type 1 of B reads
    // GAMEUPDATE1526.
    const Case cases[] = {
        {0, ""},
        {2, summary("GAMEUPDATE1563",
                    {allianceBlock("A", 1, "GAMEUPDATE1527", "COUNTYID1"),
                     allianceBlock("B", 1, "GAMEUPDATE1526", "COUNTYID3"), kEmptyBlock, kEmptyBlock, kEmptyBlock})},
    };
    h.allianceName1 = "A";
    h.allianceType1 = 2;
    h.allianceName2 = "B";
    h.allianceType2 = 1;
    h.allianceName3 = "C";
    h.allianceType3 = 1;
    addAllianceMember(h, 1, Egypt);
    addAllianceMember(h, 2, Iran);
    addAllianceMember(h, 3, Lebanon);
    for (const Case& c : cases) {
        h.alliancesNumber = c.alliancesNumber;
        EXPECT_EQ(alliances(), c.expected) << c.alliancesNumber;
    }
}

// One member is enough for an alliance to show. The empty name leaves two spaces in a row before
// the dash, and the unset type leaves its line ending right after the label's space.
TEST_F(HubSummary, AnAllianceWithoutNameOrTypeShowsEmptyTextsAfterItsLabels) {
    h.alliancesNumber = 1;
    addAllianceMember(h, 1, Oman);
    EXPECT_EQ(alliances(), summary("GAMEUPDATE1563", {"GAMEUPDATE1521:  - GAMEUPDATE1528: 1\r\nGAMEUPDATE1522: "
                                                      "\r\nGAMEUPDATE1528: COUNTYID13\r\n",
                                                      kEmptyBlock, kEmptyBlock, kEmptyBlock, kEmptyBlock}));
}

TEST_F(HubSummary, AnAllianceWithoutMembersIsLeftOutAndKeepsItsOldList) {
    h.alliancesNumber = 2;
    addAllianceMember(h, 1, Qatar);
    addAllianceMember(h, 2, Yemen);
    // This first summary fills the list of alliance 2 with Yemen's key. Without it there would be
    // no old list for the last check to find.
    alliances();
    // The last argument is the member's slot, not its country: Yemen's key is number 12, and it
    // sits in slot 1.
    removeAllianceMember(h, 2, 1);
    const std::string shown = alliances();
    EXPECT_EQ(shown, summary("GAMEUPDATE1563", {allianceBlock("", 1, "", "COUNTYID14"), kEmptyBlock, kEmptyBlock,
                                                kEmptyBlock, kEmptyBlock}));
    EXPECT_EQ(h.allianceCountries2, std::vector<std::string>{"COUNTYID12"});
}

// Members and a target are present, but neither number is raised after the reset, so the numbers
// alone hold the summaries back. The "old" entries would be overwritten by any rebuild.
TEST_F(HubSummary, NoListIsRebuiltWhileNothingIsSetUp) {
    h.allianceCountries1 = {"old"};
    h.relationsCountries1 = {"old"};
    addAllianceMember(h, 1, Egypt);
    setGroupTarget(h, 1, Iraq);
    addGroupMember(h, 1, Egypt);
    EXPECT_EQ(alliances(), "");
    EXPECT_EQ(groups(), "");
    EXPECT_EQ(h.allianceCountries1, std::vector<std::string>{"old"});
    EXPECT_EQ(h.relationsCountries1, std::vector<std::string>{"old"});
}

TEST_F(HubSummary, AGroupShowsOnlyWithATargetAndMembers) {
    h.relationsNumber = 3;
    // Group 1 is whole; group 2 has members but no target; group 3 a target but no members.
    setGroupTarget(h, 1, Israel);
    h.relationsType1 = 2;
    for (int country : {Cyprus, Bahrain}) addGroupMember(h, 1, country);
    addGroupMember(h, 2, Jordan);
    // Groups 2 and 3 get a type as well, so the missing target or the missing members is what
    // hides them.
    h.relationsType2 = 5;
    setGroupTarget(h, 3, Turkey);
    h.relationsType3 = 9;
    std::vector<std::string> blocks(kScenarioGroups);
    // Type 2 reads GAMEDETX154 here and type 10 reads GAMEDETX162 in the next test, so for both
    // the key's number is 152 plus the type.
    blocks[0] = groupBlock("COUNTYID15", "COUNTYID16, COUNTYID17", "GAMEDETX154");
    EXPECT_EQ(groups(), summary("GAMEUPDATE1560", blocks));
}

TEST_F(HubSummary, GroupsBeyondTheNumberSetUpDoNotShow) {
    for (int group : {1, 2}) {
        setGroupTarget(h, group, SaudiArabia);
        addGroupMember(h, group, UnitedArabEmirates);
        // The table of groups counts from 0, so group 1 is entry 0. Each entry holds pointers to
        // the handler's members, hence the .* access.
        h.*scenarioRelationGroups()[static_cast<std::size_t>(group - 1)].type = 10;
    }
    // Both groups are whole, so only this number keeps group 2 out.
    h.relationsNumber = 1;
    std::vector<std::string> blocks(kScenarioGroups);
    blocks[0] = groupBlock("COUNTYID10", "COUNTYID11", "GAMEDETX162");
    EXPECT_EQ(groups(), summary("GAMEUPDATE1560", blocks));
}

// The separator stands only between two names, so an empty list gives an empty text and a single
// name stands bare.
TEST(JoinedMembers, JoinsWithCommaAndSpace) {
    EXPECT_EQ(joinedMembers({}), "");
    EXPECT_EQ(joinedMembers({"a"}), "a");
    EXPECT_EQ(joinedMembers({"a", "b", "c"}), "a, b, c");
}

}  // namespace
