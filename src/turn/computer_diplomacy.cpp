// A computer country's diplomacy: a cease-fire offer when it is losing a war, then one draw on
// the diplomacy ladder. The draw is made whether or not the act it picks can then be carried out.
#include "turn/computer_diplomacy.h"

#include "rules/diplomacy.h"
#include "state/codes/difficulty.h"
#include "state/constants.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "turn/computer_aid.h"
#include "turn/diplomacy_acts.h"
#include "turn/diplomacy_ladder.h"
#include "turn/pass_turn_functions.h"
#include "world/map.h"

namespace {

constexpr int kCeaseFireOfferFrom = 67;  // of a draw 1..100
constexpr int kCeaseFireToComputer = 1;
constexpr int kCeaseFireToPerson = 2;

// A country at war seeks peace when it faces more than one enemy and more enemies than allies,
// has hardly an army left, few people, or strong rebels.
bool seeksPeace(const Zimo_Handler& h, int wars, int allies) {
    if (wars < 1) return false;
    using namespace Constants;
    if (wars >= RelationsAskCeaseFireA && wars > allies) return true;
    if (h.TroopsX <= RelationsAskCeaseFireB && h.TanksX == 0 && h.ReservesX == 0) return true;
    if (h.CiviliansX <= RelationsAskCeaseFireC) return true;
    return h.RebelsX >= RelationsAskCeaseFireD;
}

// To the lowest-numbered enemy; never to a country the zombies hold in the zombies mode.
void offerCeaseFire(Zimo_Handler& h, RandomSource& random, int x) {
    if (Functions::generateNum(random, 100, 1) >= kCeaseFireOfferFrom) h.CeaseFireData = kCeaseFireToComputer;
    if (h.CeaseFireData != kCeaseFireToComputer) return;
    h.TargetID = Map::selectTargetCountryByRelationsX(h, 0, 2);
    if (h.DifficultyX == Difficulty::Zombies && Map::checkZombie(h, h.TargetID) == 1) h.TargetID = 0;
    if (h.TargetID < 1) return;
    if (diplomacy_acts::targetIsPerson(h, h.TargetID)) h.CeaseFireData = kCeaseFireToPerson;
    diplomacy_acts::send(h, random, x, DiplomacyOperation::CeaseFire, h.CeaseFireData, 0, 0);
    h.getPlayingCountryDataX(x);
    h.getPlayerRelationDataX(x);
}

// On a country at relation 2 or 3; free of charge.
void declareWar(Zimo_Handler& h, RandomSource& random, int x) {
    h.getPlayerRelationDataX(x);
    h.TargetID = Map::selectRandomTargetCountry(h, random, x, 1, 4, x, 2);
    if (h.TargetID < 1) return;
    diplomacy_acts::send(h, random, x, DiplomacyOperation::DeclareWar, 0, 0, 0);
}

void tryLadderAct(Zimo_Handler& h, RandomSource& random, int x, int& R, int o, bool busy) {
    switch (ladderActFor(h, o)) {
        case LadderAct::None: return;
        case LadderAct::Threaten: diplomacy_acts::threaten(h, random, x, R); return;
        case LadderAct::ImproveRelations: diplomacy_acts::improveRelations(h, random, x, R); return;
        case LadderAct::SignPeace: diplomacy_acts::signPeace(h, random, x, R); return;
        case LadderAct::SignAlliance: diplomacy_acts::signAlliance(h, random, x, R); return;
        case LadderAct::CancelAlliance:
            if (!busy) diplomacy_acts::cancelAlliance(h, random, x);
            return;
        case LadderAct::BreakPeace:
            if (!busy) diplomacy_acts::breakPeace(h, random, x);
            return;
        case LadderAct::SourRelations: diplomacy_acts::sourRelations(h, random, x); return;
        case LadderAct::SendMoney: diplomacy_acts::sendMoney(h, random, x, R); return;
        case LadderAct::SendMilitaryAid: ComputerAid::sendMilitaryAid(h, x, busy); return;
        case LadderAct::MilitaryAssistance: ComputerAid::giveMilitaryAssistance(h, random, x); return;
        case LadderAct::AskForHelp: ComputerAid::askForHelp(h, random, x); return;
        case LadderAct::GiveIndependence: ComputerAid::giveIndependence(h, random, x, busy); return;
    }
}

}  // namespace

void ComputerDiplomacy::run(Zimo_Handler& h, RandomSource& random, int x, int& researchBudget, int warsAtBudgetSplit) {
    int& R = researchBudget;

    const int allies = Map::CountriesAlliesX(h);
    if (R >= Constants::CeaseFireCost && seeksPeace(h, warsAtBudgetSplit, allies)) {
        offerCeaseFire(h, random, x);
        R -= Constants::CeaseFireCost;  // paid whether or not an offer went out; R >= the price here
    }

    const int wars = Map::CountriesAtWarX(h);
    bool busy = true;
    int o = 0;
    if (allies >= 1 && wars >= 1) {
        PassTurnFunctions::alliesGoingToWar(h, random, PassTurnFunctions::getHumanPlayerNumber(h));
        o = Functions::generateNum(random, 1000, 1);
    } else {
        o = Functions::generateNum(random, 1000, 1);
        if (wars == 0) {
            if (o <= h.RelationsChanceForWar) {
                declareWar(h, random, x);
                return;
            }
            busy = false;
        }
    }
    tryLadderAct(h, random, x, R, o, busy);
}
