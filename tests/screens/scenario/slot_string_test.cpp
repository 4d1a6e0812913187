// The slot string of a custom scenario: its exact form, reading it back, and the strings that
// are refused without touching the working data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario_fixture.h"
#include "state/functions.h"

namespace {

using namespace scenario_test;

// Pins down the slot string, a comma-separated text of 312 values, by writing it from one handler
// and reading it into another. Values are grouped by kind and not by alliance or group, so the
// tests split the text and look values up by computed index. A read must replace numbers, names,
// slots and marks together or, on a fault, leave the handler exactly as it was. The table of bad
// strings pairs each way of spoiling a good string with the fault it must give.
std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Splits with the game's own helper, which keeps empty pieces; an empty name therefore still takes
// up its index and the later values do not move.
std::vector<std::string> piecesOf(const std::string& text) { return Functions::convertStringToArray2(text); }

TEST(SlotString, AResetScenarioWritesTheSixHundredAndEightCharacters) {
    Zimo_Handler h;
    customScenarioReset(h);
    h.redirectInformation = 0;
    // 13 numbers, 5 empty names, 150 alliance slots and 34 group numbers, 10 empty texts, then
    // the 100 group slots with no separator after the last.
    const std::string expected =
        repeated("0,", 13) + repeated(",", 5) + repeated("0,", 150 + 34) + repeated(",", 10) + repeated("0,", 99) + "0";
    // There are 297 digits and 311 commas, 608 characters together; the five names and ten texts
    // add only their commas.
    ASSERT_EQ(expected.size(), 608u);
    EXPECT_EQ(writeScenarioSlotString(h), expected);
}

TEST(SlotString, TheHelpCardsReturnIsWrittenAsItStands) {
    Zimo_Handler h;
    customScenarioReset(h);
    h.redirectInformation = 3;
    EXPECT_EQ(piecesOf(writeScenarioSlotString(h))[12], "3");
}

TEST(SlotString, EveryValueSitsAtItsIndex) {
    Zimo_Handler h;
    fillEveryField(h);
    const std::vector<std::string> p = piecesOf(writeScenarioSlotString(h));
    ASSERT_EQ(p.size(), 312u);
    EXPECT_EQ(p[0], "4");
    EXPECT_EQ(p[11], "3");
    EXPECT_EQ(p[12], "2");
    EXPECT_EQ(p[168], "3");
    EXPECT_EQ(p[169], "9");
    EXPECT_EQ(p[170], "7");
    EXPECT_EQ(p[171], "-5");
    // Slot n of alliance k is at 18 + 30 * (k - 1) + (n - 1): the first is 18 and the last, for k
    // = 5 and n = 30, is 167, right before typeFlagSelect at 168.
    for (int k = 1; k <= 5; ++k) {
        const ScenarioAlliance& a = scenarioAlliances()[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(p[static_cast<std::size_t>(k)], std::to_string(h.*a.type));
        EXPECT_EQ(p[static_cast<std::size_t>(5 + k)], std::to_string(h.*a.members));
        EXPECT_EQ(p[static_cast<std::size_t>(12 + k)], h.*a.name);
        for (int n = 1; n <= 30; ++n)
            EXPECT_EQ(p[static_cast<std::size_t>(18 + 30 * (k - 1) + (n - 1))],
                      std::to_string(h.*a.slots[static_cast<std::size_t>(n - 1)]));
    }
    // Ten types, ten targets, ten counts and ten texts run from 172 to 211, then come the member
    // slots. For k = 10 and n = 10 the index is 212 + 90 + 9 = 311, the last of the 312 values.
    for (int k = 1; k <= 10; ++k) {
        const ScenarioRelationGroup& g = scenarioRelationGroups()[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(p[static_cast<std::size_t>(171 + k)], std::to_string(h.*g.type));
        EXPECT_EQ(p[static_cast<std::size_t>(181 + k)], std::to_string(h.*g.target));
        EXPECT_EQ(p[static_cast<std::size_t>(191 + k)], std::to_string(h.*g.members));
        EXPECT_EQ(p[static_cast<std::size_t>(201 + k)], h.*g.text);
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(p[static_cast<std::size_t>(212 + 10 * (k - 1) + (n - 1))],
                      std::to_string(h.*g.slots[static_cast<std::size_t>(n - 1)]));
    }
    // The loops reach the fields through the family tables, as fillEveryField does. These two
    // lines name the fields directly: index 54 must be a2Selected7, filled with (5 + 6) % 18 = 11,
    // and index 304 must be r10Selected3, filled with (27 + 4 + 1) % 18 = 14.
    EXPECT_EQ(p[18 + 30 + 6], std::to_string(h.a2Selected7));
    EXPECT_EQ(p[212 + 90 + 2], std::to_string(h.r10Selected3));
}

TEST(SlotString, EveryFieldReadsBackAndTheMarksComeFromTheSlots) {
    Zimo_Handler saved;
    fillEveryField(saved);
    const std::string text = writeScenarioSlotString(saved);

    Zimo_Handler loaded;
    loaded.allianceCountries2 = {"kept"};
    loaded.customScenarioSaveName3 = "slot three";
    loaded.gameScenario = 7;
    ASSERT_EQ(readScenarioSlotString(loaded, text), SlotStringFault::None);
    EXPECT_EQ(writeScenarioSlotString(loaded), text);
    // Cutting at commas cannot split these names, because in UTF-8 no byte of a longer character
    // has the value of a comma.
    EXPECT_EQ(loaded.allianceName2, "حلف الشمال");
    EXPECT_EQ(loaded.allianceName3, "东方联盟");
    EXPECT_EQ(loaded.allianceName4, "Северный союз");
    EXPECT_EQ(loaded.allianceName5, "🌍 Earth 🚀");
    EXPECT_EQ(loaded.allianceName1, "Northern League of the Sea");
    EXPECT_EQ(loaded.relationsTxt2, "group 2");
    EXPECT_EQ(loaded.relationsRedirectInformation, -5);
    EXPECT_EQ(loaded.a2Selected7, saved.a2Selected7);
    EXPECT_EQ(loaded.r10Selected3, saved.r10Selected3);
    // The stored counts say otherwise; the marks follow the slots.
    for (const ScenarioAlliance& a : scenarioAlliances())
        EXPECT_EQ((loaded.*a.marks).toVector(), marksFromSlots(loaded, a));
    // Group 1 shows the difference: its ten slots hold 1, 3, 5 and so on up to 17 and then 1
    // again, so nine marks are set although the stored count is 10.
    for (const ScenarioRelationGroup& g : scenarioRelationGroups())
        EXPECT_EQ((loaded.*g.marks).toVector(), marksFromSlots(loaded, g));
    // What the string does not carry stays.
    EXPECT_EQ(loaded.allianceCountries2, std::vector<std::string>{"kept"});
    EXPECT_EQ(loaded.customScenarioSaveName3, "slot three");
    EXPECT_EQ(loaded.gameScenario, 7);
}

TEST(SlotString, AReadReplacesWhatTheScenarioHeldBefore) {
    Zimo_Handler saved;
    customScenarioReset(saved);
    saved.a1Selected1 = 4;
    Zimo_Handler loaded;
    fillEveryField(loaded);
    customScenarioReset(loaded);
    fillEveryField(loaded);
    // Mark 9 must vanish, since the saved scenario has only country 4 in a slot; a read that
    // merely added marks would leave it behind.
    setScenarioMark(loaded.selectedCountriesAlliance1, 9, 9);
    ASSERT_EQ(readScenarioSlotString(loaded, writeScenarioSlotString(saved)), SlotStringFault::None);
    EXPECT_EQ(writeScenarioSlotString(loaded), writeScenarioSlotString(saved));
    EXPECT_EQ(scenarioMark(loaded.selectedCountriesAlliance1, 9), 0);
    EXPECT_EQ(scenarioMark(loaded.selectedCountriesAlliance1, 4), 4);
}

TEST(SlotString, ACommaInANameIsLeftOutAndNothingElseMoves) {
    Zimo_Handler saved;
    fillEveryField(saved);
    saved.allianceName2 = "North, South,";
    saved.relationsTxt4 = ",";
    const std::string text = writeScenarioSlotString(saved);
    // The writer drops the commas inside both texts, so the 311 left are all separators. "North,
    // South," becomes "North South", with its blank kept.
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 311);

    Zimo_Handler loaded;
    ASSERT_EQ(readScenarioSlotString(loaded, text), SlotStringFault::None);
    EXPECT_EQ(loaded.allianceName2, "North South");
    EXPECT_EQ(loaded.relationsTxt4, "");
    saved.allianceName2 = "North South";
    saved.relationsTxt4.clear();
    EXPECT_EQ(writeScenarioSlotString(loaded), writeScenarioSlotString(saved));
}

TEST(SlotString, PiecesBeyondTheLastAreIgnored) {
    Zimo_Handler saved;
    fillEveryField(saved);
    Zimo_Handler loaded;
    // Now there are 314 pieces. Too few is a fault, but surplus ones at the end are accepted, even
    // "extra", which is no number.
    ASSERT_EQ(readScenarioSlotString(loaded, writeScenarioSlotString(saved) + ",extra,9"), SlotStringFault::None);
    EXPECT_EQ(writeScenarioSlotString(loaded), writeScenarioSlotString(saved));
}

// A good string with one piece replaced.
std::string withPiece(const std::string& text, std::size_t index, const std::string& piece) {
    std::vector<std::string> p = piecesOf(text);
    p[index] = piece;
    return Functions::convertArrayToString2(p);
}

struct BadString {
    const char* what;
    std::string (*make)(const std::string& good);
    SlotStringFault fault;
};

// The slot entries test the edges of their ranges, 18 and 167 for alliances, 212 and 311 for
// groups, and one index inside each. The two 32-bit limits are overstepped by exactly one. In the
// last entry "North, South" becomes two pieces and pushes the fifth name from index 17 to 18,
// where a slot number is expected, so the fault is a bad number and not a wrong count.
const BadString kBadStrings[] = {
    {"311 pieces", [](const std::string& s) { return s.substr(0, s.rfind(',')); }, SlotStringFault::TooFewValues},
    {"cut half-way", [](const std::string& s) { return s.substr(0, s.size() / 2); }, SlotStringFault::TooFewValues},
    {"empty", [](const std::string&) { return std::string(); }, SlotStringFault::TooFewValues},
    {"letter in a number", [](const std::string& s) { return withPiece(s, 0, "4a"); },
     SlotStringFault::NotAWholeNumber},
    {"letters for a number", [](const std::string& s) { return withPiece(s, 172, "x"); },
     SlotStringFault::NotAWholeNumber},
    {"blank before a number", [](const std::string& s) { return withPiece(s, 169, " 9"); },
     SlotStringFault::NotAWholeNumber},
    {"blank after a number", [](const std::string& s) { return withPiece(s, 6, "30 "); },
     SlotStringFault::NotAWholeNumber},
    {"plus sign", [](const std::string& s) { return withPiece(s, 1, "+1"); }, SlotStringFault::NotAWholeNumber},
    {"empty number", [](const std::string& s) { return withPiece(s, 11, ""); }, SlotStringFault::NotAWholeNumber},
    {"fraction", [](const std::string& s) { return withPiece(s, 182, "1.5"); }, SlotStringFault::NotAWholeNumber},
    {"beyond 32 bits", [](const std::string& s) { return withPiece(s, 12, "2147483648"); },
     SlotStringFault::NotAWholeNumber},
    {"below 32 bits", [](const std::string& s) { return withPiece(s, 192, "-2147483649"); },
     SlotStringFault::NotAWholeNumber},
    {"alliance slot 18", [](const std::string& s) { return withPiece(s, 18, "18"); },
     SlotStringFault::MemberOutOfRange},
    {"alliance slot -1", [](const std::string& s) { return withPiece(s, 167, "-1"); },
     SlotStringFault::MemberOutOfRange},
    {"alliance slot 99", [](const std::string& s) { return withPiece(s, 90, "99"); },
     SlotStringFault::MemberOutOfRange},
    {"group slot 18", [](const std::string& s) { return withPiece(s, 311, "18"); }, SlotStringFault::MemberOutOfRange},
    {"group slot -1", [](const std::string& s) { return withPiece(s, 212, "-1"); }, SlotStringFault::MemberOutOfRange},
    {"group slot 99", [](const std::string& s) { return withPiece(s, 250, "99"); }, SlotStringFault::MemberOutOfRange},
    // Written before commas were left out: the name's second half shifts every later value.
    {"old string, comma in an alliance name", [](const std::string& s) { return withPiece(s, 13, "North, South"); },
     SlotStringFault::NotAWholeNumber},
};

TEST(SlotString, ABadStringIsRefusedAndChangesNothing) {
    Zimo_Handler source;
    fillEveryField(source);
    const std::string good = writeScenarioSlotString(source);
    for (const BadString& bad : kBadStrings) {
        SCOPED_TRACE(bad.what);
        // Once over a working scenario, once before any reset, with its marks still absent.
        for (const bool reset : {true, false}) {
            Zimo_Handler h;
            if (reset) customScenarioReset(h);
            h.alliancesNumber = 2;
            h.allianceName1 = "Before";
            h.a3Selected2 = 6;
            if (reset) setScenarioMark(h.selectedCountriesAlliance3, 6, 6);
            const std::string before = writeScenarioSlotString(h);
            const std::vector<MarksLook> marksBefore = marksOf(h);
            EXPECT_EQ(readScenarioSlotString(h, bad.make(good)), bad.fault);
            EXPECT_EQ(writeScenarioSlotString(h), before);
            // marksOf records absence apart from the entries, so a refused read must not even turn
            // an absent mark array into one filled with zeros.
            EXPECT_EQ(marksOf(h), marksBefore);
        }
    }
}

TEST(SlotString, EveryFaultHasAName) {
    // This text also reaches the log when a load fails, and the slot tests look for it there, so a
    // new wording has to be changed in both places.
    EXPECT_EQ(slotStringFaultName(SlotStringFault::TooFewValues), "fewer than 312 values");
    EXPECT_EQ(slotStringFaultName(SlotStringFault::NotAWholeNumber), "a number that is not a whole 32-bit decimal");
    EXPECT_EQ(slotStringFaultName(SlotStringFault::MemberOutOfRange), "a member slot outside 0 to 17");
}

}  // namespace
