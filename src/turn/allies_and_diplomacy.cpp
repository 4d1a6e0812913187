// The allies of a country at war join in, and one computer diplomatic operation with its news.
#include "rules/diplomacy.h"
#include "rules/diplomacy_result.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/functions.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_functions.h"
#include "turn/player.h"
#include "world/map.h"

namespace {

namespace Op = DiplomacyOperation;
// RelationsUpdateSent treats this operation value as nothing to do.
constexpr int kNoOperation = 100;

// A draw below this leaves the ally out.
constexpr int kAllyJoinsFrom = 25;

// Operations a human target answers itself.
bool answeredByTarget(int op) {
    return op == Op::CeaseFire || op == Op::ImproveRelations || op == Op::SignPeace || op == Op::SignAlliance;
}

// Positions of a diplomacy news record's data.
struct RelationsNewsData {
    static constexpr std::size_t improvement = 0;
    static constexpr std::size_t ceaseFire = 1;
    static constexpr std::size_t threaten = 2;
    static constexpr std::size_t moneySent = 3;
    static constexpr std::size_t count = 4;
};

}  // namespace

// Finds one target country and lets the allies of PlayerID act against it one by one. relationsIDX
// tells who is an ally, and relationsIDZ, loaded for the target, tells how that ally's entry with
// the target stands. The operation's inputs travel in handler fields, so they are cleared here
// before the first call.
void PassTurnFunctions::alliesGoingToWar(Zimo_Handler& h, RandomSource& random, int PlayerID) {
    h.TargetAllyID = Map::selectTargetCountryByRelationsX(h, 0, 2);
    h.RelationsOP = Op::DeclareWar;
    h.RelationsImprove = 0;
    h.CeaseFireData = 0;
    h.ThreatenData = 0;
    h.MoneySent = 0;
    if (h.TargetAllyID == 0) return;
    h.getPlayerRelationDataZ(h.TargetAllyID);
    for (int k : countries::all()) {
        // The draw comes before the other tests, so every country uses up one number whether or
        // not it is an ally. Moving it behind them would change the later draws of a seeded game.
        const int r = Functions::generateNum(random, 100, 1);
        if (r < kAllyJoinsFrom || k == PlayerID || turn::entryOf(h.relationsIDX, k) != RelationEntry::Allied) continue;
        const int v = turn::entryOf(h.relationsIDZ, k);
        // The reaction goes in steps: from 6 to 9 the ally only sours relations, from 2 to 5 it
        // declares war. With any other value it does nothing. For example, an entry of 7 sours
        // relations and an entry of 4 leads to war.
        if (v >= 6 && v <= 9) {
            h.RelationsOP = Op::SourRelations;
            RelationsUpdateSent(h, random, k, h.TargetAllyID);
        } else if (v >= 2 && v <= 5) {
            h.RelationsOP = Op::DeclareWar;
            RelationsUpdateSent(h, random, k, h.TargetAllyID);
        }
    }
}

// Carries out the operation in h.RelationsOP from cIDT towards cIDY. Callers must set RelationsOP,
// RelationsImprove, CeaseFireData, ThreatenData and MoneySent first, since only the two countries
// are parameters.
void PassTurnFunctions::RelationsUpdateSent(Zimo_Handler& h, RandomSource& random, int cIDT, int cIDY) {
    ruscIDT = cIDT;
    ruscIDY = cIDY;
    // At most one diplomatic operation per pair and turn.
    if (h.db->checkRelationsNews(cIDT, cIDY) > 0) return;
    h.getPlayerRelationDataT(cIDT);
    h.getPlayerRelationDataY(cIDY);
    h.relationsStatus = Map::markRelationsByTargetID(h, cIDT);
    // A status of 0 cancels the operation without news. This covers a war that is already on, the
    // no-operation value and a country acting on itself.
    if ((h.RelationsOP == Op::DeclareWar && h.relationsStatus == RelationEntry::AtWar) ||
        h.RelationsOP == kNoOperation || cIDT == cIDY)
        h.relationsStatus = 0;
    if (h.relationsStatus <= 0) return;

    h.getPlayingCountryDataT(cIDT);
    h.getPlayingCountryDataY(cIDY);
    h.getBlockadeData();
    // The news shows money only for SendMoney; for other operations it records 0, whatever
    // MoneySent still holds.
    const int moneySent = h.RelationsOP == Op::SendMoney ? h.MoneySent : 0;
    if (turn::isSeatGame(h)) {
        // The flag is set only when the operation needs an answer and cIDY is one of the eight
        // selected seats. Outside a seat game it is always false.
        checkIfHumanAction =
            answeredByTarget(h.RelationsOP) &&
            Player::checkIfHuman(cIDY, h.countrySelect1, h.countrySelect2, h.countrySelect3, h.countrySelect4,
                                 h.countrySelect5, h.countrySelect6, h.countrySelect7, h.countrySelect8);
    } else {
        h.playerTurn = 1;
        checkIfHumanAction = false;
    }

    const auto result =
        Diplomacy::RelationsUpdate(h, random, cIDT, h.MoneyT, cIDY, h.MoneyY, h.RelationsOP, h.RelationsImprove,
                                   h.CeaseFireData, h.ThreatenData, h.MoneySent, checkIfHumanAction, 2);
    // The outcome has to be in the handler before the update calls below, which take no amounts of
    // their own.
    const diplomacy_result::Outcome outcome =
        diplomacy_result::takeIntoSlots(h, result, diplomacy_result::ActorSlot::T);
    h.opRelationsImprove = outcome.relationsImprove;
    h.opCeaseFireData = outcome.ceaseFireData;
    h.opThreatenData = outcome.threatenData;

    h.updatePlayerCountryDataT();
    h.updatePlayerCountryDataY();
    if (h.updateDB == 1) {
        h.updatePlayerDiplomacyT(0);
        h.updatePlayerDiplomacyY(0);
    }
    // A cease-fire that was not accepted leaves the blockade data unsaved.
    if (h.RelationsOP == Op::CeaseFire && h.opCeaseFireData == CeaseFireOutcome::Accepted) h.updateBlockadeDataX();

    // Every operation that gets this far writes a news row, including one whose outcome values are
    // all 0.
    IntArray data = IntArray::zeros(RelationsNewsData::count);
    data[RelationsNewsData::improvement] = h.opRelationsImprove;
    data[RelationsNewsData::ceaseFire] = h.opCeaseFireData;
    data[RelationsNewsData::threaten] = h.opThreatenData;
    data[RelationsNewsData::moneySent] = moneySent;
    h.addDiplomacyNews(cIDT, cIDY, h.RelationsOP, h.relationsStatus, data);
}
