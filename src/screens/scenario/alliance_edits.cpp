/*
 * Stores an alliance's name or type, and works out which editor rows show and how high their
 * content is. Both setters share one range-checked lookup of the alliance's entry, which holds
 * pointers to members of the handler rather than the values themselves.
 */
#include "screens/scenario/alliance_edits.h"

#include "state/custom_scenario_families.h"
#include "state/handler/scenario_editor_fields.h"

namespace {

const ScenarioAlliance* allianceOf(int alliance) {
    if (alliance < 1 || alliance > kScenarioAlliances) return nullptr;
    return &scenarioAlliances()[static_cast<std::size_t>(alliance - 1)];
}

}  // namespace

bool setScenarioAllianceName(ScenarioEditorFields& handler, int alliance, const std::string& name) {
    const ScenarioAlliance* a = allianceOf(alliance);
    if (!a) return false;
    handler.*a->name = name;
    return true;
}

bool setScenarioAllianceType(ScenarioEditorFields& handler, int alliance, int type) {
    const ScenarioAlliance* a = allianceOf(alliance);
    if (!a) return false;
    handler.*a->type = type;
    return true;
}

bool allianceRowShown(int alliancesNumber, int alliance) {
    // The last row asks for exactly five, the others for at least their number.
    if (alliance == kScenarioAlliances) return alliancesNumber == kScenarioAlliances;
    // With three alliances set up, rows 1 to 3 pass and row 4 does not.
    return alliance >= 1 && alliance < kScenarioAlliances && alliancesNumber >= alliance;
}

float allianceContentHeight(int alliancesNumber) {
    // Two alliances give 880 * 2 + 800 = 2560.
    return kAllianceBandHeight * static_cast<float>(alliancesNumber) + kAllianceHeaderHeight;
}
