#pragma once
// What the alliance dialogs store into the scenario's working fields: the name and the type of
// the alliance being edited. Alliances are numbered 1 to 5; any other number stores nothing.
#include <string>

struct ScenarioEditorFields;

// The name exactly as given, the empty text included.
bool setScenarioAllianceName(ScenarioEditorFields& handler, int alliance, const std::string& name);
bool setScenarioAllianceType(ScenarioEditorFields& handler, int alliance, int type);

// Whether the editor shows alliance `alliance` while the scenario sets up `alliancesNumber`.
bool allianceRowShown(int alliancesNumber, int alliance);
// The editor's scrolled content: the header, then one band per alliance shown.
inline constexpr float kAllianceHeaderHeight = 800.0f;
inline constexpr float kAllianceBandHeight = 880.0f;
float allianceContentHeight(int alliancesNumber);
