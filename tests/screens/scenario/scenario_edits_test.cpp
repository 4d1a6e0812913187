// The member edits of the scenario editors on the handler alone: members go into the first empty
// slot and leave their own, slots never close up, full alliances and groups and numbers out of
// range change nothing, marks that do not exist yet are made by the first addition, and a group
// reset touches that group only.
#include "screens/scenario/scenario_edits.h"

#include <gtest/gtest.h>

#include <vector>

#include "scenario_snapshot.h"
#include "screens/start/scenario_data.h"
#include "state/countries.h"
#include "state/custom_scenario_families.h"
#include "state/zimo_handler.h"

namespace {

using namespace countries;

// Checks the edits by comparing what they return with what they leave in a bare handler, with no
// screens or save file involved. The family tables give pointers to the handler's numbered fields,
// so one helper can read any alliance or group. A membership is held in three places that have to
// agree: the slots, the member count and the marks by country. Tests of successful edits look at
// all three, while tests of refused ones take a snapshot first and expect an equal one afterwards.
const ScenarioAlliance& alliance(int k) { return scenarioAlliances()[static_cast<std::size_t>(k - 1)]; }
// Groups count from 1 and the table from 0, so group(7) reads entry 6.
const ScenarioRelationGroup& group(int k) { return scenarioRelationGroups()[static_cast<std::size_t>(k - 1)]; }

// The slots of a family entry in order.
template <class Family>
std::vector<int> slotsOf(const Zimo_Handler& h, const Family& f) {
    std::vector<int> values;
    // The entry holds pointers to members, not values, so the same entry serves whichever handler
    // is passed in.
    for (int Zimo_Handler::*slot : f.slots) values.push_back(h.*slot);
    return values;
}

// The countries marked in an array, in id order.
std::vector<int> marked(const IntArray& marks) {
    std::vector<int> found;
    for (const int c : all())
        if (scenarioMark(marks, c) != 0) found.push_back(c);
    return found;
}

class ScenarioEdits : public ::testing::Test {
protected:
    // The reset gives every test the same empty scenario to start from.
    void SetUp() override { customScenarioReset(h); }
    Zimo_Handler h;
};

TEST_F(ScenarioEdits, AMemberFillsTheFirstEmptySlotAndGapsFillLowestFirst) {
    for (const int c : {Egypt, Iran, Syria, Jordan}) ASSERT_TRUE(addAllianceMember(h, 2, c));
    // The four fill slots 1 to 4. With slots 3 and 1 emptied, the row reads 0, Iran, 0, Jordan and
    // the count drops from 4 to 2.
    ASSERT_TRUE(removeAllianceMember(h, 2, 3));
    ASSERT_TRUE(removeAllianceMember(h, 2, 1));
    // The others stay where they stood.
    EXPECT_EQ(slotsOf(h, alliance(2))[1], Iran);
    EXPECT_EQ(slotsOf(h, alliance(2))[3], Jordan);
    EXPECT_EQ(h.allianceMembers2, 2);

    // Kuwait takes slot 1, Qatar slot 3 and Cyprus slot 5, since slots 2 and 4 are still held by
    // Iran and Jordan.
    ASSERT_TRUE(addAllianceMember(h, 2, Kuwait));
    ASSERT_TRUE(addAllianceMember(h, 2, Qatar));
    ASSERT_TRUE(addAllianceMember(h, 2, Cyprus));
    const std::vector<int> expected{Kuwait, Iran, Qatar, Jordan, Cyprus};
    std::vector<int> slots = slotsOf(h, alliance(2));
    EXPECT_EQ(std::vector<int>(slots.begin(), slots.begin() + 5), expected);
    EXPECT_EQ(h.allianceMembers2, 5);
    // Egypt and Syria are missing, which shows that a removal clears the mark along with the slot.
    EXPECT_EQ(marked(h.selectedCountriesAlliance2), (std::vector<int>{Iran, Jordan, Kuwait, Qatar, Cyprus}));
    // A mark is the country's own id and not merely 1, so code that sets marks has to keep to
    // that.
    EXPECT_EQ(scenarioMark(h.selectedCountriesAlliance2, Kuwait), Kuwait);

    for (const int c : {Lebanon, Turkey}) ASSERT_TRUE(addGroupMember(h, 7, c));
    // Lebanon leaves slot 1 and Oman takes it, while Turkey stays in slot 2: groups fill their
    // gaps just as alliances do.
    ASSERT_TRUE(removeGroupMember(h, 7, 1));
    ASSERT_TRUE(addGroupMember(h, 7, Oman));
    slots = slotsOf(h, group(7));
    EXPECT_EQ(std::vector<int>(slots.begin(), slots.begin() + 3), (std::vector<int>{Oman, Turkey, 0}));
    EXPECT_EQ(h.totalCountries7, 2);
    EXPECT_EQ(marked(h.selectedCountriesRelations7), (std::vector<int>{Turkey, Oman}));
}

TEST_F(ScenarioEdits, ACountryAlreadyInAddsNothing) {
    ASSERT_TRUE(addAllianceMember(h, 1, Egypt));
    ASSERT_TRUE(addGroupMember(h, 1, Egypt));
    // Taken after the first additions, so the repeated ones are held to leaving every recorded
    // field alone, the count included.
    const ScenarioSnapshot before = snapshotOf(h);
    EXPECT_FALSE(addAllianceMember(h, 1, Egypt));
    EXPECT_FALSE(addGroupMember(h, 1, Egypt));
    EXPECT_EQ(snapshotOf(h), before);
    // Another alliance or group takes it.
    EXPECT_TRUE(addAllianceMember(h, 2, Egypt));
    EXPECT_TRUE(addGroupMember(h, 2, Egypt));
}

TEST_F(ScenarioEdits, ASecondRemovalOfTheSameSlotChangesNothing) {
    for (const int c : {Egypt, Iran}) {
        ASSERT_TRUE(addAllianceMember(h, 4, c));
        ASSERT_TRUE(addGroupMember(h, 9, c));
    }
    ASSERT_TRUE(removeAllianceMember(h, 4, 1));
    ASSERT_TRUE(removeGroupMember(h, 9, 2));
    const ScenarioSnapshot afterFirst = snapshotOf(h);
    // The slot is already empty, so the removal is refused. Lowering the count again would leave 0
    // with one member still in place.
    EXPECT_FALSE(removeAllianceMember(h, 4, 1));
    EXPECT_FALSE(removeGroupMember(h, 9, 2));
    EXPECT_EQ(snapshotOf(h), afterFirst);
    EXPECT_EQ(h.allianceMembers4, 1);
    EXPECT_EQ(h.totalCountries9, 1);
}

TEST_F(ScenarioEdits, AFullAllianceOrGroupAddsNothing) {
    // Ten countries fill a group.
    for (int c = Egypt; c <= SaudiArabia; ++c) ASSERT_TRUE(addGroupMember(h, 3, c));
    ScenarioSnapshot before = snapshotOf(h);
    // Yemen is not yet in the group, so the refusal comes from the group being full and not from a
    // repeated country.
    EXPECT_FALSE(addGroupMember(h, 3, Yemen));
    EXPECT_EQ(snapshotOf(h), before);

    // Seventeen countries cannot fill thirty slots, but a stored count can say the alliance is full.
    for (const int c : {Egypt, Iran}) ASSERT_TRUE(addAllianceMember(h, 5, c));
    // Only two slots are taken, yet the count says thirty. The refusal shows that the stored count
    // is obeyed even while empty slots remain.
    h.allianceMembers5 = kAllianceSlots;
    before = snapshotOf(h);
    EXPECT_FALSE(addAllianceMember(h, 5, Yemen));
    EXPECT_EQ(snapshotOf(h), before);
}

TEST_F(ScenarioEdits, NumbersSlotsAndCountriesOutsideTheirRangesChangeNothing) {
    for (const int c : {Egypt, Iran}) {
        ASSERT_TRUE(addAllianceMember(h, 1, c));
        ASSERT_TRUE(addGroupMember(h, 1, c));
    }
    const ScenarioSnapshot before = snapshotOf(h);
    struct Case {
        const char* what;
        // All four edits share this signature. The last number is a country for an addition and a
        // slot for a removal.
        bool (*edit)(ScenarioEditorFields&, int, int);
        int number;
        int value;
    };
    // Most values lie just past an end of their range, such as alliance 6 of five or slot 31 of
    // thirty. The last two are within range but name slots that hold nobody, as each list has just
    // two members.
    const Case cases[] = {
        {"alliance 0", addAllianceMember, 0, Syria},
        {"alliance 6", addAllianceMember, kScenarioAlliances + 1, Syria},
        {"alliance -1", addAllianceMember, -1, Syria},
        {"country 0", addAllianceMember, 1, 0},
        {"country 18", addAllianceMember, 1, kLastCountry + 1},
        {"country -3", addAllianceMember, 1, -3},
        {"group 0", addGroupMember, 0, Syria},
        {"group 11", addGroupMember, kScenarioGroups + 1, Syria},
        {"group country 18", addGroupMember, 1, kLastCountry + 1},
        {"removal from alliance 6", removeAllianceMember, kScenarioAlliances + 1, 1},
        {"alliance slot 0", removeAllianceMember, 1, 0},
        {"alliance slot 31", removeAllianceMember, 1, kAllianceSlots + 1},
        {"removal from group 11", removeGroupMember, kScenarioGroups + 1, 1},
        {"group slot 0", removeGroupMember, 1, 0},
        {"group slot 11", removeGroupMember, 1, kGroupSlots + 1},
        {"empty alliance slot", removeAllianceMember, 1, 3},
        {"empty group slot", removeGroupMember, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.edit(h, c.number, c.value));
        EXPECT_EQ(snapshotOf(h), before);
    }
    // These edits are judged by the snapshot alone: a number outside the groups must leave every
    // recorded field as it was.
    setGroupTarget(h, 0, Syria);
    setGroupTarget(h, kScenarioGroups + 1, Syria);
    resetGroup(h, 0);
    resetGroup(h, kScenarioGroups + 1);
    EXPECT_EQ(snapshotOf(h), before);
}

TEST_F(ScenarioEdits, MarksThatDoNotExistYetAreMadeByTheFirstAddition) {
    // The fixture's handler has already been reset, so a new one is needed to begin with absent
    // marks.
    Zimo_Handler fresh;
    ASSERT_TRUE(fresh.selectedCountriesAlliance3.absent());
    ASSERT_TRUE(fresh.selectedCountriesRelations10.absent());
    // Nothing to remove leaves them absent.
    EXPECT_FALSE(removeAllianceMember(fresh, 3, 1));
    EXPECT_TRUE(fresh.selectedCountriesAlliance3.absent());

    ASSERT_TRUE(addAllianceMember(fresh, 3, Bahrain));
    ASSERT_TRUE(addGroupMember(fresh, 10, Israel));
    // The new array has its full size at once, since marks are looked up by country id.
    ASSERT_EQ(fresh.selectedCountriesAlliance3.size(), kByCountry);
    ASSERT_EQ(fresh.selectedCountriesRelations10.size(), kByCountry);
    EXPECT_EQ(marked(fresh.selectedCountriesAlliance3), std::vector<int>{Bahrain});
    EXPECT_EQ(marked(fresh.selectedCountriesRelations10), std::vector<int>{Israel});
    EXPECT_EQ(fresh.a3Selected1, Bahrain);
    EXPECT_EQ(fresh.r10Selected1, Israel);
    EXPECT_EQ(fresh.allianceMembers3, 1);
    EXPECT_EQ(fresh.totalCountries10, 1);
    // The others are not made.
    EXPECT_TRUE(fresh.selectedCountriesAlliance1.absent());
    EXPECT_TRUE(fresh.selectedCountriesRelations9.absent());
}

TEST_F(ScenarioEdits, AGroupResetEmptiesThatGroupOnly) {
    // Two groups get the same contents, so a reset that reached the neighbouring group would show.
    for (const int k : {3, 4}) {
        h.*group(k).type = 7;
        setGroupTarget(h, k, Turkey);
        h.*group(k).text = "text";
        for (const int c : {Egypt, Iran, Syria}) ASSERT_TRUE(addGroupMember(h, k, c));
    }
    ASSERT_TRUE(addAllianceMember(h, 1, Egypt));
    h.relationsNumber = 4;
    // The number of groups and the group being set up belong to no single group, so the reset has
    // to leave them alone.
    h.relationsSetup = 3;
    const ScenarioSnapshot expected = snapshotOf(h);

    resetGroup(h, 3);
    EXPECT_EQ(h.relationsType3, 0);
    EXPECT_EQ(h.relationsTarget3, 0);
    EXPECT_EQ(h.totalCountries3, 0);
    EXPECT_EQ(h.relationsTxt3, "");
    EXPECT_EQ(slotsOf(h, group(3)), std::vector<int>(kGroupSlots, 0));
    // The marks become zeros at full size; they do not go back to being absent.
    EXPECT_EQ(h.selectedCountriesRelations3.toVector(), std::vector<int>(kByCountry, 0));

    // Group 3 built again gives everything as it was: nothing else was touched.
    h.relationsType3 = 7;
    setGroupTarget(h, 3, Turkey);
    h.relationsTxt3 = "text";
    // The members are added in the same order as before, because the snapshot can match only if
    // each returns to its old slot.
    for (const int c : {Egypt, Iran, Syria}) ASSERT_TRUE(addGroupMember(h, 3, c));
    EXPECT_EQ(snapshotOf(h), expected);
}

TEST_F(ScenarioEdits, ATargetIsSetWithNoOtherTest) {
    ASSERT_TRUE(addGroupMember(h, 5, Yemen));
    // Yemen is already a member of group 5 and is still accepted as its target.
    setGroupTarget(h, 5, Yemen);
    EXPECT_EQ(h.relationsTarget5, Yemen);
    setGroupTarget(h, 5, Yemen + 1);
    EXPECT_EQ(h.relationsTarget5, Yemen + 1);
    // Setting a target adds no member, so the count still stands for the single addition.
    EXPECT_EQ(h.totalCountries5, 1);
}

}  // namespace
