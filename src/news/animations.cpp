/*
 * Turns result codes into sprite sheet names. The United Nations, spy and war lookups take the
 * name from the rule tables, while diplomacy, end of game and resources choose it here. Unknown
 * codes still give a name, either a fixed fallback or one of two sheets picked by a presentation
 * draw. The names are matched as substrings of texture names, and the "_l" ending keeps
 * "nrceasefire_l" from also matching "nrceasefireno_l".
 */
#include "news/animations.h"

#include <array>

#include "rules/diplomacy.h"
#include "state/codes/difficulty.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/spy_result.h"
#include "state/codes/un_resolution.h"
#include "state/codes/war_action.h"
#include "state/constants.h"
#include "state/functions.h"

namespace {

constexpr const char* kNoNews = "nonews_l";

// The draws of the speech and spy-failure sheets: 1 to 1001, the upper half from 500.
bool drawUpperHalf() { return Functions::presentationRandNum(1, 1001) >= 500; }

}  // namespace

std::string Animations::GetUNGifByOP_Large(std::int32_t nsNews) {
    // An unknown code and a row with an empty sheet both end in a speech; the draw is made only
    // then, so a result with its own sheet uses up no random number.
    const UnSceneRow* row = unSceneRow(nsNews);
    if (row != nullptr && !row->sheet.empty()) return std::string(row->sheet);
    return std::string(kUnSpeechSheets[drawUpperHalf() ? 1 : 0]);
}

std::string Animations::GetSpyGifByOP_Large(std::int32_t nsNews) {
    const SpyResultRow* row = spyResultRow(nsNews);
    // Unlike the United Nations lookup, an unknown code gets the no-news sheet without a draw.
    if (!row) return kNoNews;
    if (!row->sheet.empty()) return std::string(row->sheet);
    return drawUpperHalf() ? "nsspyfail2_l" : "nsspyfail1_l";  // the failures without a sheet of their own
}

std::string Animations::GetWarGifByOP_Large(std::int32_t warOPID, std::int32_t warWin) {
    const WarActionRow* row = warActionRow(warOPID);
    if (!row) return kNoNews;
    // The negative case has to be settled first, since the test below would take -1 for a success;
    // there 0 gives the failure sheet and 1 or 2 the success sheet.
    if (warWin < 0) return std::string(row->sheets.noOutcome);
    return std::string(warWin == 0 ? row->sheets.failure : row->sheets.success);
}

std::string Animations::GetDiplomacyOP_Large(std::int32_t relationsSelected, std::int32_t opCeaseFireData,
                                             std::int32_t opThreatenData) {
    namespace Op = DiplomacyOperation;
    const std::int32_t r = relationsSelected;
    const std::int32_t c = opCeaseFireData;
    const std::int32_t t = opThreatenData;
    // The operations whose sheet depends on an answer are tested first. A cease-fire or a threat
    // with an answer other than the two named falls through to the later tests.
    if (r == Op::PressForCeaseFire || (r == Op::CeaseFire && c == CeaseFireOutcome::Accepted)) return "nrceasefire_l";
    if (r == Op::CeaseFire && c == CeaseFireOutcome::Refused) return "nrceasefireno_l";
    if (r == Op::DeclareWar) return "nrstateofwar_l";
    if (r == Op::AlliesSourRelations || (r == Op::Threaten && t == ThreatOutcome::Succeeded))
        return "nrthreatmilitaryaction_l";
    if (r == Op::Threaten && t == ThreatOutcome::Failed) return "nrthreatmilitaryactionno_l";
    // Operations ImproveRelations to MilitaryAidBroughtBack, in code order.
    static constexpr std::array<const char*, 12> kPlain{"nrimproverelations_l",
                                                        "nrsignpeacetreaty_l",
                                                        "nrsignmilitaryalliance_l",
                                                        "nrbreakmilitaryalliance_l",
                                                        "nrbreakpeacetreaty_l",
                                                        "nrsourrelations_l",
                                                        "nrsendmoney_l",
                                                        "nrinternationalrelations_l",
                                                        "gotgifts_l",
                                                        "leaderboards_l",
                                                        "moveforces_l",
                                                        "bringforces_l"};
    // Stops the build when the code range and the list differ in length. It can't notice a changed
    // order, so a reordered code needs its sheet moved by hand.
    static_assert(kPlain.size() == Op::MilitaryAidBroughtBack - Op::ImproveRelations + 1);
    if (r >= Op::ImproveRelations && r <= Op::MilitaryAidBroughtBack)
        return kPlain[static_cast<std::size_t>(r - Op::ImproveRelations)];
    if (r == Op::AlliesToWar || r == Op::ForcesNews) return "moveforces_l";
    if (r == Op::AskForHelp) {  // the request for help, by its answer
        // The answer arrives in opThreatenData, so the same number is a ThreatOutcome for Threaten
        // and a HelpAnswer here.
        if (t == HelpAnswer::Money) return "nrsendmoney_l";
        // Relies on the weapon answers being consecutive, with APCs lowest and Artillery highest.
        if (t >= HelpAnswer::APCs && t <= HelpAnswer::Artillery) return "nragreetohelp_l";
        if (t == HelpAnswer::Nothing) return "nrceasefireno_l";
        if (t == HelpAnswer::JoinWar) return "nrstateofwar_l";
        return "nrimproverelations_l";
    }
    if (r == Op::GiveIndependence) return "nrindependence_l";
    if (r == Op::RebuildCountry) return "nrrebuildcountry_l";
    return "nrimproverelations_l";
}

std::string Animations::GetEndGameAnim_Large(std::int32_t GameEndStatus, std::int32_t DifficultyX,
                                             std::int32_t TurnPassX, std::int64_t CiviliansX) {
    constexpr std::int32_t kLost = 1;
    if (DifficultyX == Difficulty::Zombies) {
        // Needs all three: civilians left, the cure turn reached and a status other than 1. With
        // no civilians the game shows as lost even if the status says otherwise. Outside this mode
        // the turn and the civilians are ignored.
        const bool survived =
            CiviliansX != 0 && TurnPassX >= Constants::totalTurnUntilFindCure && GameEndStatus != kLost;
        return survived ? "zombieswin_l" : "zombieslost_l";
    }
    return GameEndStatus == kLost ? "gamelost_l" : "gamewin_l";
}

std::string Animations::GetResourceGifByOP(std::int32_t selectedResource) {
    static const std::array<const char*, 15> kResources{
        "resource_wood",      "resource_coal",     "resource_iron",     "resource_copper",   "resource_aluminium",
        "resource_silver",    "resource_titanium", "resource_gold",     "resource_platinum", "resource_gas",
        "resource_petroleum", "resource_gems",     "resource_diamonds", "resource_uranium",  "resource_rare_minerals"};
    // Resource 1 is index 0, "resource_wood", and 15 is index 14, "resource_rare_minerals"; 0 and
    // 16 go to the draw below.
    if (selectedResource >= 1 && selectedResource <= static_cast<std::int32_t>(kResources.size()))
        return kResources[static_cast<std::size_t>(selectedResource - 1)];
    // Draws from its own range, up to 1000 and not 1001, so drawUpperHalf is no exact replacement.
    return Functions::presentationRandNum(1, 1000) >= 500 ? "resource_not_found2" : "resource_not_found1";
}
