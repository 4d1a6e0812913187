#pragma once
// One saved scenario as text: the 312 values of the working fields in their fixed order, joined
// with "," (numbers in plain decimal, texts as they are), and its reading back. The marks are not
// in the string; reading rebuilds them from the slots. A string is checked in full before any
// field changes, so a string that fails changes nothing.
#include <string>
#include <string_view>

struct ScenarioEditorFields;

inline constexpr int kSlotStringValues = 312;

// The slot string of the working fields. A "," inside a text would split it in two when read,
// so the writer leaves it out.
std::string writeScenarioSlotString(const ScenarioEditorFields& handler);

// Why a slot string cannot be read.
enum class SlotStringFault {
    None,
    TooFewValues,      // fewer than 312 pieces
    NotAWholeNumber,   // a number's piece is not a whole decimal number in 32 bits
    MemberOutOfRange,  // a member slot outside 0 to 17
};
// The fault's name for the debug log.
std::string_view slotStringFaultName(SlotStringFault fault);

// Reads a slot string into the working fields: when it passes every check, the scenario reset,
// then the 312 values, then the marks rebuilt from the slots; otherwise nothing changes.
SlotStringFault readScenarioSlotString(ScenarioEditorFields& handler, std::string_view text);
