/*
 * Maps the answer buttons to diplomacy operations and applies a chosen answer to the game state.
 * matchingAnswer picks the table entry for a button, ruleCeaseFireData translates its code into
 * the rule's input, and applyProposalAnswer loads the slots, runs the rule, stores the changes and
 * rewrites the news record. All of it works through the handler's shared X and Y slots, so the
 * order of loading, applying and storing matters.
 */
#include "screens/diplomacy/proposal_answers.h"

#include "rules/diplomacy.h"
#include "rules/diplomacy_levels.h"
#include "rules/diplomacy_result.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/kind_of_game.h"
#include "state/codes/relation_entry.h"
#include "state/zimo_handler.h"
#include "turn/player.h"

namespace {

namespace Op = DiplomacyOperation;
using L = LanguageData;

constexpr int kFirstAnswerCode = 101;
constexpr int kLastAnswerCode = 108;

// What the rule needs in its cease-fire data, per answer code from 101.
constexpr std::array<int, 8> kRuleData{1, 0, 0, 1, 0, 1, 0, 1};

// True only in hot-seat and online games, and only for the four proposal operations. A declined
// cease-fire arrives as DeclareWar and therefore gives false even when the answering country is
// played by a human.
bool humanAnswerer(const Zimo_Handler& h, int answerer, int relationsOP) {
    if (h.typeOfGamePlaying != KindOfGame::HotSeat && h.typeOfGamePlaying != KindOfGame::Online) return false;
    const bool proposalOperation = relationsOP == Op::CeaseFire || relationsOP == Op::ImproveRelations ||
                                   relationsOP == Op::SignPeace || relationsOP == Op::SignAlliance;
    return proposalOperation &&
           Player::checkIfHuman(answerer, h.countrySelect1, h.countrySelect2, h.countrySelect3, h.countrySelect4,
                                h.countrySelect5, h.countrySelect6, h.countrySelect7, h.countrySelect8);
}

// The answering country's entry for the proposer, from the loaded slot Y; 0 when it has none.
int answererEntryFor(const Zimo_Handler& h, int proposer) {
    const int* e = diplomacy_levels::entry(h.relationsDataY, proposer);
    return e != nullptr ? *e : 0;
}

}  // namespace

const std::array<ProposalAnswer, 8>& proposalAnswers() {
    namespace K = ProposalKind;
    static const std::array<ProposalAnswer, 8> answers{{
        {1, K::CeaseFire, 101, Op::CeaseFire, 9, &L::_relation_accept, &L::_relations_cease_fire},
        // Declining a cease-fire carries on the war.
        {2, K::CeaseFire, 102, Op::DeclareWar, 10, &L::_relation_decline, &L::_relations_cease_fire},
        {3, K::ImproveRelations, 103, Op::ImproveRelations, 13, &L::_relation_accept, &L::_relations_option3},
        {4, K::ImproveRelations, 104, Op::ImproveRelations, 2, &L::_relation_decline, &L::_relations_option3},
        {5, K::Peace, 105, Op::SignPeace, 3, &L::_relation_accept, &L::_relations_option4},
        {6, K::Peace, 106, Op::SignPeace, 2, &L::_relation_decline, &L::_relations_option4},
        {7, K::Alliance, 107, Op::SignAlliance, 5, &L::_relation_accept, &L::_relations_option6},
        {8, K::Alliance, 108, Op::SignAlliance, 2, &L::_relation_decline, &L::_relations_option6},
    }};
    return answers;
}

// Both values must fit: button 3 answers an improvement of relations (kind 3), so with a peace
// proposal (kind 4) open it gives null.
const ProposalAnswer* matchingAnswer(int actionType, int openKind) {
    for (const ProposalAnswer& a : proposalAnswers())
        if (a.actionType == actionType && a.kind == openKind) return &a;
    return nullptr;
}

int ruleCeaseFireData(int answerCode) {
    if (answerCode < kFirstAnswerCode || answerCode > kLastAnswerCode) return answerCode;
    // The range check above keeps the index within 0..7. Code 101 gives 1 and accepts a
    // cease-fire, while 104 has index 3 and also gives 1, which there means a refusal.
    return kRuleData[static_cast<std::size_t>(answerCode - kFirstAnswerCode)];
}

ProposalAnswerOutcome applyProposalAnswer(Zimo_Handler& h, const ProposalAnswerArguments& a) {
    // Relation rows and country records are loaded separately under the same letters. Relation row
    // X is the proposer's, while country slot X is the answering country's.
    h.getPlayerRelationDataX(a.proposer);
    h.getPlayerRelationDataY(a.answerer);
    // The seat on turn is the answering country: slot X holds its record as well as slot Y.
    h.getPlayingCountryData();
    h.getPlayingCountryDataY(a.answerer);
    h.getBlockadeData();

    const int ceaseFireData = ruleCeaseFireData(a.ceaseFireData);
    // The handler keeps these between operations; they go into the rule below, so leftovers of an
    // earlier action are set to zero.
    h.RelationsImprove = 0;
    h.ThreatenData = 0;
    h.MoneySent = 0;

    ProposalAnswerOutcome outcome;
    if (h.typeOfGamePlaying != KindOfGame::HotSeat && h.typeOfGamePlaying != KindOfGame::Online) h.playerTurn = 1;
    outcome.checkIfHumanAction = humanAnswerer(h, a.answerer, a.relationsOP);

    // Declining a cease-fire stands for the war going on; when peace came in the meantime it must
    // not start a new one.
    const bool staleRefusal =
        a.relationsOP == Op::DeclareWar && answererEntryFor(h, a.proposer) != RelationEntry::AtWar;
    // The rule is skipped, but the outcome is still filled in so that the record can be rewritten.
    // For code 102 the cease-fire data is 0, and the record then holds four zeros.
    if (staleRefusal) {
        h.RPlayerIDX = a.proposer;
        h.RPlayerIDY = a.answerer;
        outcome.opRelationsImprove = h.RelationsImprove;
        outcome.opCeaseFireData = ceaseFireData;
        outcome.opThreatenData = h.ThreatenData;
        h.updateDB = 0;
    } else {
        const auto result = Diplomacy::RelationsUpdate(h, gameRandom(), a.proposer, h.MoneyX, a.answerer, h.MoneyY,
                                                       a.relationsOP, h.RelationsImprove, ceaseFireData, h.ThreatenData,
                                                       h.MoneySent, outcome.checkIfHumanAction, 1);
        const diplomacy_result::Outcome taken =
            diplomacy_result::takeIntoSlots(h, result, diplomacy_result::ActorSlot::X);
        outcome.opRelationsImprove = taken.relationsImprove;
        outcome.opCeaseFireData = taken.ceaseFireData;
        outcome.opThreatenData = taken.threatenData;
    }

    // Both slots hold the answering country's record; no answer moves money.
    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();
    // The stale refusal set updateDB to 0, so the relation rows are not stored in that case. The
    // country records above and the news record below are written either way.
    if (h.updateDB == 1) {
        h.updatePlayerDiplomacyX();
        h.updatePlayerDiplomacyY();
    }
    // Blockade data is stored only when the rule reports the cease-fire as accepted, not merely
    // because the player chose to accept.
    if (a.relationsOP == Op::CeaseFire && outcome.opCeaseFireData == CeaseFireOutcome::Accepted)
        h.updateBlockadeDataX();
    h.getPlayerRelationDataX(a.proposer);

    // Element 1 is where an open proposal keeps its kind, 2..5. The rule's cease-fire result takes
    // its place there, which is how the record stops being an open proposal.
    h.updateRelationsNewsByID(a.newsID, a.proposer, a.answerer, a.relationsOP, a.relationsBefore,
                              IntArray{outcome.opRelationsImprove, outcome.opCeaseFireData, outcome.opThreatenData, 0},
                              h.TurnPassX);
    return outcome;
}
