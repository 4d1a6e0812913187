/*
 * Decides the picker's titles, the countries it offers, the effect of a pick and the way back, all
 * from the context held in the handler. typeFlagSelect chooses the kind of pick, while
 * allianceSetup and relationsSetup say which alliance or group it is for. A pick is written to the
 * handler before the screen to return to is given.
 */
#include "screens/scenario/flag_picker.h"

#include "screens/scenario/scenario_edits.h"
#include "state/custom_scenario_families.h"
#include "state/handler/scenario_editor_fields.h"

FlagPickerTitles flagPickerTitles(int typeFlagSelect) {
    using L = LanguageData;
    switch (typeFlagSelect) {
        case FlagPick::GroupTarget: return {&L::_GAMEUPDATE1559, &L::_GAMEUPDATE1573};
        case FlagPick::GroupMember: return {&L::_GAMEUPDATE1550, &L::_GAMEUPDATE1574};
        // Serves alliance members as well as any unknown context.
        default: return {&L::_GAMEUPDATE1512, &L::_GAMEUPDATE1511};
    }
}

bool flagOffered(const ScenarioEditorFields& h, int country) {
    const int alliance = h.allianceSetup;
    if (alliance >= 1 && alliance <= kScenarioAlliances) {
        const ScenarioAlliance& a = scenarioAlliances()[static_cast<std::size_t>(alliance - 1)];
        // A mark of 0 means the country is not in this alliance. A failed test falls through to
        // the group tests instead of refusing the country, which is why the other editor's number
        // has to be 0.
        if (scenarioMark(h.*a.marks, country) == 0) return true;
    }
    if (h.typeFlagSelect == FlagPick::GroupTarget && h.relationsSetup >= 1) return true;
    const int group = h.relationsSetup;
    if (group >= 1 && group <= kScenarioGroups) {
        const ScenarioRelationGroup& g = scenarioRelationGroups()[static_cast<std::size_t>(group - 1)];
        // The target is excluded here because a group's relation runs between its members and that
        // country.
        if (scenarioMark(h.*g.marks, country) == 0 && h.*g.target != country) return true;
    }
    return false;
}

std::optional<ScreenId> pickFlag(ScenarioEditorFields& h, int country) {
    switch (h.typeFlagSelect) {
        case FlagPick::AllianceMember:
            addAllianceMember(h, h.allianceSetup, country);
            return ScreenId::showGameAllianceMain;
        case FlagPick::GroupTarget:
            setGroupTarget(h, h.relationsSetup, country);
            return ScreenId::showGameCustomScenarioRelationsMain;
        case FlagPick::GroupMember:
            addGroupMember(h, h.relationsSetup, country);
            return ScreenId::showGameCustomScenarioRelationsMain;
        default: return std::nullopt;
    }
}

// Keep these screens in step with those pickFlag returns, so that picking and going back lead to
// the same editor.
ScreenId flagPickerBackTarget(int typeFlagSelect) {
    switch (typeFlagSelect) {
        case FlagPick::AllianceMember: return ScreenId::showGameAllianceMain;
        case FlagPick::GroupTarget:
        case FlagPick::GroupMember: return ScreenId::showGameCustomScenarioRelationsMain;
        default: return ScreenId::showGameStartScreen;
    }
}
