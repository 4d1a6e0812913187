// A computer country's spy missions of the turn: up to three attempts, each against a target it
// isn't friendly with (or the target of a United Nations call for more spies), with the mission
// drawn from the bands it can afford. Human countries send theirs from the spy centre.
#include "turn/pass_turn_spy_start.h"

#include <algorithm>
#include <optional>

#include "rules/spy/spy.h"
#include "state/codes/relation_entry.h"
#include "state/codes/spy_result.h"
#include "state/codes/un_resolution.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/zimo_handler.h"
#include "turn/computer_spy_missions.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_functions.h"
#include "turn/spy_pass_consequences.h"
#include "turn/turn_amounts.h"
#include "turn/turn_context.h"
#include "world/losing.h"
#include "world/map.h"

namespace {

constexpr int kZombieRecord = 999;
constexpr int kLeastMoneyToSpy = 100;
constexpr int kMaxAttempts = Constants::MaxSpyOperationsPerCountry;
constexpr int kMarked = 1;
// Targets: a relation strictly between these, picked from slot X's row.
constexpr int kTargetAbove = 0;
constexpr int kTargetBelow = 7;
constexpr int kPickFromSlotX = 2;

bool isProtected(const Zimo_Handler& h) {
    if (h.selectedMission == SpyMission::AssassinateLeader && h.TechUzbekGuardsY > 0) return true;
    if (h.selectedMission == SpyMission::StealMoney && h.TechSafeBankY >= 1) return true;
    return false;
}

// One attempt of x with `money` left; the price of the mission it sent, or nothing.
std::optional<int> attemptMission(Zimo_Handler& h, RandomSource& random, int x, int money) {
    if (money < computer_spy::kLeastMoneyPerAttempt) return std::nullopt;

    h.getSpyOPData(x);
    // The pick draws even when a resolution then overrides it.
    h.TargetID = Map::selectRandomTargetCountry(h, random, x, kTargetAbove, kTargetBelow, x, kPickFromSlotX);
    if (h.db->checkByUNResolutionType(ResolutionType::SendMoreSpies) > 0)
        h.TargetID = h.db->getRandomTargetCountryByUNResolutionType(ResolutionType::SendMoreSpies);
    // A stored resolution may name no country of the map, or x itself: neither is spied on.
    if (!countries::isCountry(h.TargetID) || h.TargetID == x || h.db->checkSpyNewsAction(x, h.TargetID) > 0)
        return std::nullopt;

    const auto band = computer_spy::missionForDraw(random.draw(1, computer_spy::kMissionDrawMax), money);
    if (!band) return std::nullopt;

    h.selectedMission = band->mission;
    h.totalPrice = band->price;
    h.targetCountry = h.TargetID;
    if (!PassTurnSpyStart::sendMission(h, random, x)) return std::nullopt;
    return band->price;
}

}  // namespace

bool PassTurnSpyStart::sendMission(Zimo_Handler& h, RandomSource& random, int x) {
    h.getPlayingCountryDataY(h.targetCountry);
    if (isProtected(h) || h.CiviliansY < 1) return false;

    Spy::applySpyResult(
        h, Spy::SpyOP(random, Spy::packSpyArguments(h, x, h.targetCountry, h.selectedMission, h.totalPrice)));
    h.targetCountryFrame = 0;
    if (h.CiviliansY < 0) h.CiviliansY = 0;

    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();
    turn_amounts::setEntry(h.SpyCIDX, h.targetCountry, kMarked);
    h.updateSpyOPData();

    if (h.SpyIndex == SpyCode::FrameOtherCountry)
        spy_pass::blameThirdCountry(h, random, x, spy_pass::kComputerBlameBand);
    if (h.SpyIndex == SpyCode::RigElections) spy_pass::allyAfterRiggedElections(h, x);

    h.addSpyNews(h.attackerID, h.defenderID, h.selectedMission, h.SpyIndex, Spy::spyNewsData(h));

    if (h.SpyIndex == SpyCode::AssassinateLeader) {
        h.LostType = RelationEntry::LeaderAssassinated;
        h.CiviliansY = 0;
        Losing::updateLosing(h, h.targetCountry, RelationEntry::LeaderAssassinated);
    }
    return true;
}

void PassTurnSpyStart::run(const TurnContext& turn, int x) {
    Zimo_Handler& h = turn.handler;
    ptssCountryID = x;
    if (!countries::isCountry(x) || turn_amounts::entryOf(h.CheckActivePlayer, x) != 1 ||
        PassTurnFunctions::verifyHumanPlayer(h, x))
        return;

    h.getPlayingCountryDataX(x);
    h.getPlayerRelationDataX(x);
    if (h.CiviliansX < 1 || h.IsPlayerX == kZombieRecord || h.MoneyX < kLeastMoneyToSpy || h.RPlayerIDX < 1) return;

    const int count = std::min(Map::CountriesCanSpy(h), kMaxAttempts);
    if (count < 1) return;

    // Every attempt counts, sent or not; each sent mission is paid from what is left.
    int money = h.MoneyX;
    for (int attempt = 0; attempt < count; ++attempt) {
        if (const auto price = attemptMission(h, turn.random, x, money)) money -= *price;
    }
    // The pass settles the country's money itself: what it had less the prices (what a theft
    // took is not kept).
    h.MoneyX = money;
    h.updatePlayerCountryDataX();
}
