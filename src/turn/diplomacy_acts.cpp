// The ladder acts of a computer country that go out as a diplomatic operation with its news.
#include "turn/diplomacy_acts.h"

#include "rules/diplomacy.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "turn/aid_amounts.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_functions.h"
#include "turn/player.h"
#include "world/map.h"

namespace {

constexpr int kPickerOwnRow = 2;  // pick from the acting country's own row (slot X)

constexpr int kThreatenPrice = 500;
constexpr int kImprovePrice = 3'000;
constexpr int kSignPeacePrice = 5'000;
constexpr int kSignAlliancePrice = 7'000;
constexpr int kThreatBackedFrom = 51;  // of a draw 1..100

// Cease-fire data of an offer a person answers.
constexpr int kPersonAnswersImprove = 3;
constexpr int kPersonAnswersPeace = 4;
constexpr int kPersonAnswersAlliance = 5;

// Money sent to an ally, by the research budget left.
constexpr int kAllOfSmallBudget = 3'000;  // up to this the whole budget goes
constexpr int kMediumBudget = 5'000;
constexpr int kLargeBudget = 7'000;
constexpr int kSumOfMediumBudget = 3'000;
constexpr int kSumOfLargeBudget = 4'000;
constexpr int kSumOfLargerBudget = 5'000;

int randomTarget(Zimo_Handler& h, RandomSource& random, int x, int greaterFrom, int lowerFrom) {
    h.getPlayerRelationDataX(x);
    return Map::selectRandomTargetCountry(h, random, x, greaterFrom, lowerFrom, x, kPickerOwnRow);
}

int lowestTarget(Zimo_Handler& h, int x, int greaterFrom, int lowerFrom) {
    h.getPlayerRelationDataX(x);
    return Map::selectTargetCountryByRelationsX(h, greaterFrom, lowerFrom);
}

// Improving, peace and alliance: paid from R, answered by the target when it is a person.
void friendlyOperation(Zimo_Handler& h, RandomSource& random, int x, int& R, int price, int greaterFrom, int lowerFrom,
                       int operation, int personAnswers) {
    if (R < price) return;
    h.TargetID = randomTarget(h, random, x, greaterFrom, lowerFrom);
    if (h.TargetID < 1) return;
    const int ceaseFireData = diplomacy_acts::targetIsPerson(h, h.TargetID) ? personAnswers : 0;
    diplomacy_acts::send(h, random, x, operation, ceaseFireData, 0, 0);
    R -= price;  // R >= price here
}

// Cancelling, breaking and souring wait while the target's own aid counter is set (it never is:
// no rule writes a country's entry for itself).
bool targetAidCounterClear(Zimo_Handler& h) {
    h.getPlayerRelationsOPY(h.TargetID);
    return turn::entryOf(h.relationsCIDY, h.TargetID) == 0;
}

void hostileOperation(Zimo_Handler& h, RandomSource& random, int x, int operation) {
    if (h.TargetID < 1) return;
    if (!targetAidCounterClear(h)) return;
    diplomacy_acts::send(h, random, x, operation, 0, 0, 0);
}

int moneyFor(int R) {
    if (R <= kAllOfSmallBudget) return R;
    if (R <= kMediumBudget) return kSumOfMediumBudget;
    if (R <= kLargeBudget) return kSumOfLargeBudget;
    return kSumOfLargerBudget;
}

}  // namespace

namespace diplomacy_acts {

bool targetIsPerson(Zimo_Handler& h, int target) {
    if (turn::isSeatGame(h))
        return Player::checkIfHuman(target, h.countrySelect1, h.countrySelect2, h.countrySelect3, h.countrySelect4,
                                    h.countrySelect5, h.countrySelect6, h.countrySelect7, h.countrySelect8);
    return target == PassTurnFunctions::getHumanPlayerNumber(h);
}

void send(Zimo_Handler& h, RandomSource& random, int x, int operation, int ceaseFireData, int threatenData,
          int moneySent) {
    h.RelationsOP = operation;
    h.RelationsImprove = 0;
    h.CeaseFireData = ceaseFireData;
    h.ThreatenData = threatenData;
    h.MoneySent = moneySent;
    PassTurnFunctions::RelationsUpdateSent(h, random, x, h.TargetID);
}

void threaten(Zimo_Handler& h, RandomSource& random, int x, int& R) {
    if (R < kThreatenPrice) return;
    h.TargetID = randomTarget(h, random, x, 1, 5);
    if (h.TargetID < 1) return;
    int backed = 0;
    if (Functions::generateNum(random, 100, 1) >= kThreatBackedFrom) {
        backed = 1;
    } else {
        h.getPlayingCountryDataY(h.TargetID);
        if (aid_amounts::atLeastTwice(h.attackerPower, h.defenderPower)) backed = 1;
    }
    send(h, random, x, DiplomacyOperation::Threaten, 0, backed, 0);
    R -= kThreatenPrice;  // R >= the price here
}

void improveRelations(Zimo_Handler& h, RandomSource& random, int x, int& R) {
    friendlyOperation(h, random, x, R, kImprovePrice, 1, 9, DiplomacyOperation::ImproveRelations,
                      kPersonAnswersImprove);
}

void signPeace(Zimo_Handler& h, RandomSource& random, int x, int& R) {
    friendlyOperation(h, random, x, R, kSignPeacePrice, 6, 8, DiplomacyOperation::SignPeace, kPersonAnswersPeace);
}

void signAlliance(Zimo_Handler& h, RandomSource& random, int x, int& R) {
    friendlyOperation(h, random, x, R, kSignAlliancePrice, 8, 10, DiplomacyOperation::SignAlliance,
                      kPersonAnswersAlliance);
}

void cancelAlliance(Zimo_Handler& h, RandomSource& random, int x) {
    h.TargetID = lowestTarget(h, x, 9, 11);
    hostileOperation(h, random, x, DiplomacyOperation::EndAlliance);
}

void breakPeace(Zimo_Handler& h, RandomSource& random, int x) {
    h.TargetID = lowestTarget(h, x, 7, 9);
    hostileOperation(h, random, x, DiplomacyOperation::BreakPeace);
}

void sourRelations(Zimo_Handler& h, RandomSource& random, int x) {
    h.TargetID = randomTarget(h, random, x, 2, 8);
    hostileOperation(h, random, x, DiplomacyOperation::SourRelations);
}

// To the lowest-numbered ally, only in peace and only to an ally with fewer people and less power.
void sendMoney(Zimo_Handler& h, RandomSource& random, int x, int& R) {
    if (R < 1) return;
    h.TargetID = lowestTarget(h, x, 9, 11);
    if (h.TargetID < 1) return;
    h.RelationLevel = Map::markRelationsByTargetIDX(h, h.TargetID);
    const int wars = Map::CountriesAtWarX(h);
    h.getPlayingCountryDataY(h.TargetID);
    if (wars != 0 || h.CiviliansX <= h.CiviliansY || h.attackerPower <= h.defenderPower) return;
    const int money = moneyFor(R);
    send(h, random, x, DiplomacyOperation::SendMoney, 0, 0, money);
    R -= money;  // money <= R, so R stays in 0..R
}

}  // namespace diplomacy_acts
