// The actions that bring in third countries: the player's allies sour their relations with the
// target or go to war with it, or the target is pressed into a cease-fire with all its enemies.
#include <vector>

#include "rules/diplomacy.h"
#include "screens/diplomacy/diplomatic_action_amounts.h"
#include "screens/diplomacy/diplomatic_action_branches.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "turn/aid_amounts.h"
#include "world/map_rows.h"

namespace {

namespace amounts = diplomatic_action_amounts;
namespace Op = DiplomacyOperation;
using H = Zimo_Handler;

// The countries whose entry in a row, as it stands now, is the level; later changes to the row's
// countries do not change who is handled.
std::vector<int> countriesAt(const IntArray& row, int level) {
    std::vector<int> found;
    for (int k : countries::all())
        if (world::entry(row, k) == level) found.push_back(k);
    return found;
}

// Each of the player's allies whose relation with the target lies in [low, high] takes the
// level toward it: one more joined, a news record of the operation, and the ally is the acting
// country the result screen shows.
template <class EachJoined>
void alliesJoin(H& h, int low, int high, int level, int operation, EachJoined eachJoined) {
    const int t = h.DCountryID;
    h.countryIDGet = 0;
    for (int a : countriesAt(h.relationsIDX, RelationEntry::Allied)) {
        h.countryIDGet = a;
        h.getPlayerRelationDataZ(a);
        const int relation = world::entry(h.relationsIDZ, t);
        const bool joins = relation >= low && relation <= high;
        h.checkIfNeedToUpdateRelations = joins ? t : 0;
        if (!joins) continue;
        eachJoined();
        h.opThreatenData += 1;
        Diplomacy::quickUpdateRelations(h, a, t, level);
        diplomatic_action::recordNews(h, a, t, operation, 0, 0, 0, h.opThreatenData, 0);
        h.RPlayerIDX = a;
        h.RPlayerIDY = t;
    }
}

}  // namespace

void diplomatic_action::sourWithAllies(H& h) {
    const int t = h.DCountryID;
    h.countryIDGet = 0;
    Diplomacy::quickUpdateRelations(h, h.PlayerIDX, t, amounts::kSouredLevel);
    recordNews(h, h.PlayerIDX, t, Op::SourRelations, 0, 0, 0, 0, 0);
    h.RPlayerIDX = h.PlayerIDX;
    h.RPlayerIDY = t;
    alliesJoin(h, 5, 8, amounts::kSouredLevel, Op::SourRelations, [] {});
}

void diplomatic_action::callAlliesToWar(H& h) {
    alliesJoin(h, 2, 7, RelationEntry::AtWar, Op::DeclareWar, [&h] {
        h.ScoreX = aid_amounts::plus(h.ScoreX, amounts::kAllyToWarScore);
        h.updatePlayerCountryDataX();
    });
}

void diplomatic_action::pressForCeaseFire(H& h) {
    const int t = h.DCountryID;
    h.MoneyX = aid_amounts::minus(h.MoneyX, amounts::kPressurePrice);
    // The chance is drawn only for a player stronger than the target: a weaker one fails anyway.
    const bool success =
        h.attackerPower > h.defenderPower && Functions::generateNum(100, 1) <= amounts::kPressureChance;
    if (success) h.ScoreX = aid_amounts::plus(h.ScoreX, amounts::kPressureScore);
    h.updatePlayerCountryDataX();
    if (success) {
        h.countryIDGet = 0;
        h.getPlayerRelationDataYY(t);
        for (int e : countriesAt(h.relationsIDYY, RelationEntry::AtWar)) {
            h.countryIDGet = e;
            h.opCeaseFireData = CeaseFireOutcome::Accepted;
            h.opThreatenData += 1;
            Diplomacy::quickUpdateRelations(h, t, e, RelationEntry::CeaseFire);
            recordNews(h, t, e, Op::CeaseFire, 0, 0, CeaseFireOutcome::Accepted, h.opThreatenData, 0);
        }
    }
    h.RPlayerIDX = h.PlayerIDX;
    h.RPlayerIDY = t;
}
