#pragma once
// The editor hub's two summaries of the scenario being built: the alliances and the relation
// groups, each a heading and one three-line block per alliance or group, in the current
// language. Composing one also rebuilds the member lists the hub shows for its family.
#include <string>
#include <vector>

#include "text/language_data.h"

struct ScenarioEditorFields;

// The empty text while no alliance is set up; otherwise the heading and five blocks, those of
// alliances beyond the number set up, without members or without listed members left empty.
std::string allianceSummary(ScenarioEditorFields& handler, const LanguageData& texts);
// The same for the ten relation groups; a group without a target or without members is empty.
std::string relationGroupSummary(ScenarioEditorFields& handler, const LanguageData& texts);

// A member list as shown: the names joined with ", ".
std::string joinedMembers(const std::vector<std::string>& names);
