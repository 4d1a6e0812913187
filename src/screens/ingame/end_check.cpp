/*
 * Works out whether the playing country's game goes on, is lost or is won. runGameEndCheck
 * collects the inputs from the handler, decideGameEnd applies the rules to plain values, and the
 * result is written back to the handler.
 */
#include "screens/ingame/end_check.h"

#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/constants.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "turn/player.h"

namespace {

constexpr int kGoingOn = 0, kLost = 1, kWon = 2;

}  // namespace

GameEndDecision decideGameEnd(std::array<int, 2> relationsEnd, std::int64_t civilians, int difficulty,
                              int turnsPlayed) {
    GameEndDecision d{relationsEnd[0], relationsEnd[1], false};
    if (civilians == 0) {
        d.GameEndStatus = kLost;
        // Having no civilians overrides even a win from the relations, but a reason already given
        // by them is kept.
        if (d.GameEndType == 0) d.GameEndType = RelationEntry::NoCiviliansLeft;
    }
    const bool zombies = difficulty == Difficulty::Zombies;
    const bool cureFound = turnsPlayed >= Constants::totalTurnUntilFindCure;
    if (d.GameEndStatus == kLost || d.GameEndStatus == kWon) {
        d.gameEndChecking = true;
        // In the zombies mode a relation win (2) before the cure's turn becomes a loss (1).
        if (zombies) d.GameEndStatus = cureFound && civilians >= 1 ? kWon : kLost;
    }
    if (zombies && cureFound) {
        d.GameEndStatus = kWon;
        d.gameEndChecking = true;
    }
    return d;
}

bool playerRelationRowFits(const Zimo_Handler& h) {
    return h.PlayerIDX > 0 && h.RPlayerIDX == h.PlayerIDX && h.relationsIDX.size() >= countries::kByCountry;
}

bool runGameEndCheck(Zimo_Handler& h) {
    // Without a country there is no game to end.
    if (h.PlayerIDX <= 0) {
        h.GameEndStatus = kGoingOn;
        h.GameEndType = 0;
        return false;
    }
    // These values mean no end was found, and they stand when the row does not fit.
    std::array<int, 2> relationsEnd{kGoingOn, 0};
    if (playerRelationRowFits(h)) relationsEnd = Player::CheckGameEnd(h, h.PlayerIDX);
    const GameEndDecision d = decideGameEnd(relationsEnd, h.CiviliansX, h.DifficultyX, h.TurnPassX);
    h.GameEndStatus = d.GameEndStatus;
    h.GameEndType = d.GameEndType;
    return d.gameEndChecking;
}
