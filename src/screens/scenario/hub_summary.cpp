/*
 * Composes the hub's texts for alliances and relation groups. Each summary first rebuilds its
 * family's member lists from the per-country marks, then makes one block per alliance or group
 * from those lists and the handler's other fields, and finally joins the blocks under a heading.
 * The handler is therefore changed by composing a summary, not just read.
 */
#include "screens/scenario/hub_summary.h"

#include "rules/diplomacy.h"
#include "state/countries.h"
#include "state/custom_scenario_families.h"
#include "state/handler/scenario_editor_fields.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using Key = LanguageText LanguageData::*;

constexpr const char* kLineEnd = "\r\n";

// Callers pass one line at a time with its line end, so the direction is handled line by line
// rather than over a whole block.
std::string shown(const std::string& text) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
}

std::string textOf(const LanguageData& texts, Key key) { return (texts.*key).InnerText(); }

// Each family's member names in increasing country order. The first member found replaces the
// old list; a family without members keeps the list it had.
template <class Family, std::size_t N>
void rebuildMemberLists(ScenarioEditorFields& handler, const std::array<Family, N>& families) {
    // One flag per alliance or group, telling the first member found in this run from the later
    // ones.
    std::array<bool, N> started{};
    for (int country = countries::kFirstCountry; country <= countries::kLastCountry; ++country) {
        for (std::size_t k = 0; k < N; ++k) {
            // A member's mark equals its own country number; any other value counts as not a
            // member.
            if (scenarioMark(handler.*families[k].marks, country) != country) continue;
            std::vector<std::string>& names = handler.*families[k].shownMembers;
            // Clearing waits for the first member, so a family that has lost all its members still
            // holds its old names. The summaries therefore test the member count too, not just the
            // list.
            if (!started[k]) names.clear();
            started[k] = true;
            names.push_back(Map::CountryText(country));
        }
    }
}

// The heading line, an empty line, then the blocks with a line break between each two.
std::string summaryOf(const LanguageData& texts, Key heading, const std::vector<std::string>& blocks) {
    std::string summary = shown(textOf(texts, heading) + kLineEnd) + kLineEnd;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        // Empty blocks get their break as well: with only the first of five alliances filled, its
        // block is followed by four line breaks. A filled block already ends its last line, so the
        // break after it shows as an empty line.
        if (k > 0) summary += kLineEnd;
        summary += blocks[k];
    }
    return summary;
}

std::string labelled(const LanguageData& texts, Key label, const std::string& value) {
    return shown(textOf(texts, label) + ": " + value + kLineEnd);
}

}  // namespace

std::string joinedMembers(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        // Looks at the text so far, not the position, so no separator is written before the first
        // name that has any text.
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    return joined;
}

std::string allianceSummary(ScenarioEditorFields& handler, const LanguageData& texts) {
    // Returns before the rebuild, so the member lists stay as they were.
    if (handler.alliancesNumber < 1) return "";
    const auto& alliances = scenarioAlliances();
    // Has to run before the loop, which reads the names from shownMembers.
    rebuildMemberLists(handler, alliances);
    std::vector<std::string> blocks;
    for (int k = 1; k <= kScenarioAlliances; ++k) {
        const ScenarioAlliance& alliance = alliances[static_cast<std::size_t>(k - 1)];
        const int members = handler.*alliance.members;
        const std::vector<std::string>& names = handler.*alliance.shownMembers;
        // An empty block keeps the place of an alliance that is not shown, so the number of blocks
        // does not vary.
        if (handler.alliancesNumber < k || members < 1 || names.empty()) {
            blocks.emplace_back();
            continue;
        }
        // The number comes from the stored member count and the names from the rebuilt list; the
        // two are separate fields.
        blocks.push_back(
            shown(textOf(texts, &LanguageData::_GAMEUPDATE1521) + ": " + handler.*alliance.name + " - " +
                  textOf(texts, &LanguageData::_GAMEUPDATE1528) + ": " + std::to_string(members) + kLineEnd) +
            labelled(texts, &LanguageData::_GAMEUPDATE1522, Map::selectedAllianceType(handler.*alliance.type)) +
            labelled(texts, &LanguageData::_GAMEUPDATE1528, joinedMembers(names)));
    }
    return summaryOf(texts, &LanguageData::_GAMEUPDATE1563, blocks);
}

std::string relationGroupSummary(ScenarioEditorFields& handler, const LanguageData& texts) {
    if (handler.relationsNumber < 1) return "";
    const auto& groups = scenarioRelationGroups();
    rebuildMemberLists(handler, groups);
    std::vector<std::string> blocks;
    for (int k = 1; k <= kScenarioGroups; ++k) {
        const ScenarioRelationGroup& group = groups[static_cast<std::size_t>(k - 1)];
        const int target = handler.*group.target;
        // A target below 1 is no country, so the block is left empty before its name is looked up.
        if (handler.relationsNumber < k || target < 1 || handler.*group.members < 1) {
            blocks.emplace_back();
            continue;
        }
        blocks.push_back(
            labelled(texts, &LanguageData::_GAMEUPDATE1559, Map::CountryText(target)) +
            labelled(texts, &LanguageData::_GAMEUPDATE1561, joinedMembers(handler.*group.shownMembers)) +
            labelled(texts, &LanguageData::_GAMEUPDATE1562, Diplomacy::DiplomacyLevelText(handler.*group.type)));
    }
    return summaryOf(texts, &LanguageData::_GAMEUPDATE1560, blocks);
}
