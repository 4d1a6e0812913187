// The actions the diplomacy rule decides (1 to 10): the rule draws the outcome, takes the price
// and changes the relation arrays; here the target's seat is told apart and everything stored.
#include "rules/diplomacy.h"
#include "rules/diplomacy_result.h"
#include "screens/diplomacy/diplomatic_action_branches.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/player.h"

namespace {

namespace Op = DiplomacyOperation;

// The open proposals a human target answers later (the answer menu reads these codes).
namespace Proposal {
constexpr int CeaseFire = 2;
constexpr int ImproveRelations = 3;
constexpr int Peace = 4;
constexpr int Alliance = 5;
}  // namespace Proposal

bool targetIsSeat(Zimo_Handler& h, int t) {
    return Player::checkIfHuman(t, h.countrySelect1, h.countrySelect2, h.countrySelect3, h.countrySelect4,
                                h.countrySelect5, h.countrySelect6, h.countrySelect7, h.countrySelect8);
}

// Whether the target is played by a person, who answers a proposal on their own turn.
void tellSeatTarget(Zimo_Handler& h, int t) {
    switch (h.typeOfGamePlaying) {
        case KindOfGame::Online: h.checkIfHumanAction = targetIsSeat(h, t); break;
        case KindOfGame::HotSeat:
            if (h.db->checkHotSeatPlayersTable() >= 1) {
                h.getTblHotSeatPlayersData();
                h.checkIfHumanAction = targetIsSeat(h, t);
            } else {
                h.checkIfHumanAction = false;
            }
            break;
        default:
            h.playerTurn = 1;
            h.checkIfHumanAction = false;
            break;
    }
}

// A proposal to a person waits for their answer.
int awaitingAnswer(int action, int ceaseFire) {
    switch (action) {
        case Op::CeaseFire: return ceaseFire == CeaseFireOutcome::Accepted ? Proposal::CeaseFire : ceaseFire;
        case Op::ImproveRelations: return Proposal::ImproveRelations;
        case Op::SignPeace: return Proposal::Peace;
        case Op::SignAlliance: return Proposal::Alliance;
        default: return ceaseFire;
    }
}

}  // namespace

void diplomatic_action::ruleAction(Zimo_Handler& h, int action, int totalPrice) {
    const int t = h.DCountryID;
    h.sendingMoneyAmount = action == Op::SendMoney ? totalPrice : 0;
    tellSeatTarget(h, t);
    h.getPlayerRelationDataX(h.PlayerIDX);
    h.getPlayerRelationDataY(t);
    h.getBlockadeData();

    const auto result =
        Diplomacy::PlayerUpdateDiplomacy(h, gameRandom(), h.RPlayerIDX, h.MoneyX, h.ScoreX, h.sendingMoneyAmount,
                                         h.RPlayerIDY, h.MoneyY, action, h.checkIfHumanAction, h.typeOfGamePlaying);
    const diplomacy_result::Outcome outcome = diplomacy_result::takeIntoSlots(h, result);
    h.opRelationsImprove = outcome.relationsImprove;
    h.opCeaseFireData = outcome.ceaseFireData;
    h.opThreatenData = outcome.threatenData;
    if (h.checkIfHumanAction) h.opCeaseFireData = awaitingAnswer(action, h.opCeaseFireData);

    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();
    if (h.updateDB == 1) {
        h.updatePlayerDiplomacyX(0);
        h.updatePlayerDiplomacyY(0);
    }
    if (action == Op::CeaseFire && h.opCeaseFireData == CeaseFireOutcome::Accepted) h.updateBlockadeDataX();
}
