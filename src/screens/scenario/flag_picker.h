#pragma once
// What the scenario editor's flag picker offers and what a pick does, apart from its screen. The
// context is the handler's typeFlagSelect with allianceSetup and relationsSetup, written by the
// editor that opens the picker.
#include <optional>

#include "screens/base/screen_id.h"
#include "screens/base/screen_kit.h"

struct ScenarioEditorFields;

// What a pick is for (Zimo_Handler::typeFlagSelect); any other value picks nothing.
namespace FlagPick {
enum : int {
    AllianceMember = 1,
    GroupTarget = 2,
    GroupMember = 3,
};
}  // namespace FlagPick

struct FlagPickerTitles {
    ScreenKit::Key title;
    ScreenKit::Key subtitle;
};
FlagPickerTitles flagPickerTitles(int typeFlagSelect);

// Whether the picker offers a country: one not yet in the alliance being edited, any country for
// a group's target, one neither in the group being edited nor its target. The openers set the
// other editor's number to 0, so only the context's own test can pass.
bool flagOffered(const ScenarioEditorFields& handler, int country);

// Writes the pick into the scenario (a full alliance or group, or a country already in it, adds
// nothing) and gives the editor to return to; nothing for a context that picks nothing.
std::optional<ScreenId> pickFlag(ScenarioEditorFields& handler, int country);

// Where Back leads: the opener, or the start screen for a context no editor sets.
ScreenId flagPickerBackTarget(int typeFlagSelect);
