/*
 * Carries one mission through a fixed order: target loaded, rule applied, countries stored,
 * relations changed, news added. The later steps branch on SpyIndex, so they have to follow
 * applySpyResult.
 */
#include "screens/spy_un/spy_rule_mission.h"

#include "rules/spy/spy.h"
#include "state/codes/relation_entry.h"
#include "state/codes/spy_result.h"
#include "state/zimo_handler.h"
#include "turn/spy_pass_consequences.h"
#include "turn/turn_amounts.h"
#include "world/losing.h"

namespace {

constexpr int kMarked = 1;

}  // namespace

void sendSpyRuleMission(Zimo_Handler& h, int price) {
    const bool ownCountry = h.selectedMission == SpyMission::InfiltrateRebels;
    if (ownCountry) h.targetCountry = h.PlayerIDX;
    h.getPlayingCountryDataY(h.targetCountry);

    Spy::applySpyResult(
        h, Spy::SpyOP(gameRandom(), Spy::packSpyArguments(h, h.PlayerIDX, h.targetCountry, h.selectedMission, price)));

    h.updatePlayerCountryDataX();
    // For an infiltration slots X and Y were loaded for the same country, so storing Y after X
    // would write a second copy over the player's record just stored.
    if (!ownCountry) {
        h.updatePlayerCountryDataY();
        turn_amounts::setEntry(h.SpyCIDX, h.targetCountry, kMarked);
        h.updateSpyOPData();
    }

    if (h.SpyIndex == SpyCode::FrameOtherCountry)
        spy_pass::blameThirdCountry(h, gameRandom(), h.PlayerIDX, spy_pass::kSpyCenterBlameBand);
    if (h.SpyIndex == SpyCode::RigElections) spy_pass::allyAfterRiggedElections(h, h.PlayerIDX);

    h.actualTurnNumber = h.TurnPassX;
    h.addSpyNews(h.attackerID, h.defenderID, h.selectedMission, h.SpyIndex, Spy::spyNewsData(h));

    // Comes last so that the news row is added before the country is lost.
    if (h.SpyIndex == SpyCode::AssassinateLeader)
        Losing::updateLosing(h, h.targetCountry, RelationEntry::LeaderAssassinated);
}
