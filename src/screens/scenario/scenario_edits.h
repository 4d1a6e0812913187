#pragma once
// What the scenario editors and the flag picker do to the scenario's working fields: members
// added into the first empty slot and removed from the slot they stand in (slots never close
// up), and a relation group's target, chosen after the group is emptied. Alliances are numbered
// 1 to 5, groups 1 to 10, slots from 1; anything outside is left alone.
struct ScenarioEditorFields;

// Adds a country not yet in the alliance: marks it, raises the count and fills the first empty
// slot. A full alliance, a member already there or a number outside the ranges adds nothing.
bool addAllianceMember(ScenarioEditorFields& handler, int alliance, int country);
// Empties one slot: lowers the count and clears the country's mark. Only a slot that holds a
// country is emptied, so a second removal of the same member changes nothing.
bool removeAllianceMember(ScenarioEditorFields& handler, int alliance, int slot);

bool addGroupMember(ScenarioEditorFields& handler, int group, int country);
bool removeGroupMember(ScenarioEditorFields& handler, int group, int slot);
// A group back to nothing: no type, target, text, members or marks.
void resetGroup(ScenarioEditorFields& handler, int group);
// The group's target, with no other test.
void setGroupTarget(ScenarioEditorFields& handler, int group, int country);
