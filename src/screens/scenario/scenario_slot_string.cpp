/*
 * Turns the scenario's working fields into one string of values and back. Both directions walk the
 * same table of positions, so the writer and the reader share one order. Reading takes two passes:
 * the first parses and checks every number into a side array, the second resets the scenario and
 * stores the values. The marks are then rebuilt from the member slots that were just stored.
 */
#include "screens/scenario/scenario_slot_string.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

#include "screens/start/scenario_data.h"
#include "state/countries.h"
#include "state/custom_scenario_families.h"
#include "state/functions.h"
#include "state/handler/scenario_editor_fields.h"

namespace {

// One position of the string: a number or a text field; member slots index the marks, so they
// are held to country ids.
struct SlotPosition {
    // Exactly one of the two pointers is set; the writer and the reader test the text pointer to
    // tell which kind of field this is.
    int ScenarioEditorFields::*number = nullptr;
    std::string ScenarioEditorFields::*text = nullptr;
    bool memberSlot = false;
};

using PositionTable = std::vector<SlotPosition>;

void addNumber(PositionTable& table, int ScenarioEditorFields::*field) { table.push_back({field, nullptr, false}); }
void addText(PositionTable& table, std::string ScenarioEditorFields::*field) {
    table.push_back({nullptr, field, false});
}
void addMember(PositionTable& table, int ScenarioEditorFields::*field) { table.push_back({field, nullptr, true}); }

// The order of these calls is the saved format: moving or inserting one makes strings already
// saved read into the wrong fields. Values are grouped by kind and not by alliance: position 0 is
// the number of alliances, 1 to 5 their types, 6 to 10 their member counts, 11 and 12 two single
// fields, 13 to 17 the names, and the first member slot is position 18.
PositionTable buildPositions() {
    using H = ScenarioEditorFields;
    PositionTable table;
    table.reserve(kSlotStringValues);
    const auto& alliances = scenarioAlliances();
    const auto& groups = scenarioRelationGroups();
    addNumber(table, &H::alliancesNumber);
    for (const ScenarioAlliance& a : alliances) addNumber(table, a.type);
    for (const ScenarioAlliance& a : alliances) addNumber(table, a.members);
    addNumber(table, &H::allianceSetup);
    addNumber(table, &H::redirectInformation);
    for (const ScenarioAlliance& a : alliances) addText(table, a.name);
    for (const ScenarioAlliance& a : alliances)
        for (int H::*slot : a.slots) addMember(table, slot);
    addNumber(table, &H::typeFlagSelect);
    addNumber(table, &H::relationsNumber);
    addNumber(table, &H::relationsSetup);
    addNumber(table, &H::relationsRedirectInformation);
    for (const ScenarioRelationGroup& g : groups) addNumber(table, g.type);
    for (const ScenarioRelationGroup& g : groups) addNumber(table, g.target);
    for (const ScenarioRelationGroup& g : groups) addNumber(table, g.members);
    for (const ScenarioRelationGroup& g : groups) addText(table, g.text);
    for (const ScenarioRelationGroup& g : groups)
        for (int H::*slot : g.slots) addMember(table, slot);
    return table;
}

// Built on the first call and kept, so later calls share one table and the references into it stay
// valid.
const PositionTable& positions() {
    static const PositionTable table = buildPositions();
    return table;
}

std::string decimal(int value) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion has room for
    // any value and its error code needs no test.
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// A "," would split the text in two on the way back and shift every later value.
std::string withoutSeparators(const std::string& text) {
    std::string out = text;
    // remove only shifts the kept characters forward and returns their new end; erase then cuts
    // the tail. "Red, Blue" is stored as "Red Blue".
    out.erase(std::remove(out.begin(), out.end(), ','), out.end());
    return out;
}

// The whole piece is one decimal integer of 32 bits: no blank, no sign but "-", nothing after.
bool readWholeNumber(const std::string& piece, std::int32_t& value) {
    const char* first = piece.data();
    const char* last = first + piece.size();
    const auto result = std::from_chars(first, last, value);
    // Both tests are needed: the error code catches an empty piece or a value too large, the end
    // pointer catches leftovers, as in "7x", where 7 is read but the x remains.
    return result.ec == std::errc() && result.ptr == last;
}

// 0 stands for an empty slot.
bool isMemberValue(std::int32_t value) { return value == 0 || countries::isCountry(value); }

}  // namespace

std::string writeScenarioSlotString(const ScenarioEditorFields& handler) {
    std::vector<std::string> items;
    items.reserve(positions().size());
    for (const SlotPosition& p : positions())
        items.push_back(p.text ? withoutSeparators(handler.*p.text) : decimal(handler.*p.number));
    return Functions::convertArrayToString2(items);
}

// The names are literals, so the returned view stays valid. A value that matches no case falls
// through to "unknown".
std::string_view slotStringFaultName(SlotStringFault fault) {
    switch (fault) {
        case SlotStringFault::None: return "none";
        case SlotStringFault::TooFewValues: return "fewer than 312 values";
        case SlotStringFault::NotAWholeNumber: return "a number that is not a whole 32-bit decimal";
        case SlotStringFault::MemberOutOfRange: return "a member slot outside 0 to 17";
    }
    return "unknown";
}

SlotStringFault readScenarioSlotString(ScenarioEditorFields& handler, std::string_view text) {
    const std::vector<std::string> pieces = Functions::convertStringToArray2(text);
    // Only a shortage is refused. Both loops run over the table's length, so surplus pieces at the
    // end are ignored.
    if (pieces.size() < positions().size()) return SlotStringFault::TooFewValues;
    // Every number is read and checked before any field changes.
    std::vector<std::int32_t> numbers(positions().size(), 0);
    for (std::size_t i = 0; i < positions().size(); ++i) {
        const SlotPosition& p = positions()[i];
        // Text needs no check; its entry in the numbers array stays 0 and is not used, which keeps
        // both arrays on the same index.
        if (p.text) continue;
        if (!readWholeNumber(pieces[i], numbers[i])) return SlotStringFault::NotAWholeNumber;
        if (p.memberSlot && !isMemberValue(numbers[i])) return SlotStringFault::MemberOutOfRange;
    }
    // The mark loops below write marks only for what the slots hold now, so marks of the previous
    // scenario have to be gone before they run.
    customScenarioReset(handler);
    for (std::size_t i = 0; i < positions().size(); ++i) {
        const SlotPosition& p = positions()[i];
        if (p.text)
            handler.*p.text = pieces[i];
        else
            handler.*p.number = numbers[i];
    }
    // The marks are not stored: each family's marks hold exactly the countries in its slots.
    for (const ScenarioAlliance& a : scenarioAlliances())
        for (int ScenarioEditorFields::*slot : a.slots) setScenarioMark(handler.*a.marks, handler.*slot, handler.*slot);
    // A slot holding 4 sets mark 4 to the value 4, the same form that adding a member by hand
    // leaves.
    for (const ScenarioRelationGroup& g : scenarioRelationGroups())
        for (int ScenarioEditorFields::*slot : g.slots) setScenarioMark(handler.*g.marks, handler.*slot, handler.*slot);
    return SlotStringFault::None;
}
