#pragma once
// The answers to a proposal another country made to the player's country: a cease-fire, better
// relations, a peace treaty or an alliance, each accepted or declined. Applying one changes both
// countries' relation rows through the diplomacy rule and rewrites the news record with the answer,
// so the relations news no longer offers it.
#include <array>

#include "text/language_data.h"

class Zimo_Handler;

// The open proposal a relations news record holds in its data element 1.
namespace ProposalKind {
enum : int {
    CeaseFire = 2,
    ImproveRelations = 3,
    Peace = 4,
    Alliance = 5,
};
}  // namespace ProposalKind

struct ProposalAnswer {
    int actionType;                       // the answer button's argument, 1..8
    int kind;                             // the proposal it answers
    int ceaseFireData;                    // the answer code 101..108 the menu keeps
    int relationsOP;                      // the operation applied
    int relationsSelected;                // the diplomacy sound that follows
    LanguageText LanguageData::*verb;     // accept or decline
    LanguageText LanguageData::*subject;  // what is answered
};

// The eight answers in the order of their buttons.
const std::array<ProposalAnswer, 8>& proposalAnswers();
// The answer of a button argument whose kind is the open one; null when the proposal is another.
const ProposalAnswer* matchingAnswer(int actionType, int openKind);
// Whether a record's data element 1 is a proposal the menu answers.
constexpr bool isOpenProposal(int kind) { return kind >= ProposalKind::CeaseFire && kind <= ProposalKind::Alliance; }

// The rule's cease-fire data for an answer code: 1 accepts a cease-fire, 0 lets an improvement,
// peace or alliance take effect, 1 refuses those; a value outside 101..108 passes unchanged.
int ruleCeaseFireData(int answerCode);

struct ProposalAnswerArguments {
    int newsID = 0;
    int proposer = 0;  // X
    int answerer = 0;  // Y, the player's country
    int relationsOP = 0;
    int relationsBefore = 0;
    int ceaseFireData = 0;  // the answer code
};

// What the rule gave back, which the rewritten record carries.
struct ProposalAnswerOutcome {
    int opRelationsImprove = 0;
    int opCeaseFireData = 0;
    int opThreatenData = 0;
    bool checkIfHumanAction = false;
};

// Loads the working slots, applies the answer to both relation rows, stores what changed and
// rewrites the news record. In a single-player game the seat on turn becomes the first. A declined
// cease-fire that finds the pair no longer at war (peace made since) changes no relation.
ProposalAnswerOutcome applyProposalAnswer(Zimo_Handler& handler, const ProposalAnswerArguments& answer);
