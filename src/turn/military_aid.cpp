// Countdown of the military aid a country keeps abroad, and the return of its forces.
#include <cstdint>
#include <limits>

#include "state/arith.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_functions.h"
#include "world/map.h"

namespace {

// One aid package, as it was sent; returned one package at a time.
constexpr std::int64_t kTroopsBatch = 20'000;
constexpr int kAPCsBatch = 750;
constexpr int kTanksBatch = 500;
constexpr int kArtilleryBatch = 500;
constexpr int kHelicoptersBatch = 48;
constexpr int kJetsBatch = 24;
constexpr int kAidForcesBroughtBack = 15;  // relations news code
constexpr int kCheckAgainNextTurn = 2;
constexpr int kCounterEnds = 1;

// One batch from the receiver back to the giver; a receiver with less hands over all it has.
template <class T>
void moveBatch(T& giver, T& receiver, T batch) {
    const T moved = receiver < batch ? receiver : batch;
    if constexpr (sizeof(T) == 8) {
        giver = saturatingAdd64(giver, moved);
    } else {
        giver = saturatingToInt32(static_cast<double>(static_cast<std::int64_t>(giver) + moved));
    }
    receiver = receiver < batch ? T{0} : static_cast<T>(receiver - batch);
}

}  // namespace

void PassTurnFunctions::militaryAidCheck(Zimo_Handler& h, int playerCheck, int cc) {
    macPlayerCheck = playerCheck;
    if (!turn::hasEntry(h.relationsCIDX, cc)) return;
    int& turnsLeft = h.relationsCIDX[static_cast<std::size_t>(cc)];
    if (turnsLeft > 0) --turnsLeft;
    if (turnsLeft == kCounterEnds) {
        h.getPlayerRelationDataZ(cc);
        if (Map::CountriesAtWar(h, 1) == 0) {
            // relationsCIDX keeps its array across the return: only slots X and Y are loaded.
            h.relationsCIDX[static_cast<std::size_t>(cc)] = 0;
            bringBackForcesMilitaryAid(h, playerCheck, cc);
        } else {
            h.relationsCIDX[static_cast<std::size_t>(cc)] = kCheckAgainNextTurn;
        }
    }
    h.updatePlayerOpDataX();
}

void PassTurnFunctions::bringBackForcesMilitaryAid(Zimo_Handler& h, int pCID, int tCID) {
    bbfmapCID = pCID;
    bbfmatCID = tCID;
    h.getPlayingCountryDataX(pCID);
    h.getPlayingCountryDataY(tCID);
    moveBatch<std::int64_t>(h.TroopsX, h.TroopsY, kTroopsBatch);
    moveBatch<int>(h.APCsX, h.APCsY, kAPCsBatch);
    moveBatch<int>(h.TanksX, h.TanksY, kTanksBatch);
    moveBatch<int>(h.ArtilleryX, h.ArtilleryY, kArtilleryBatch);
    moveBatch<int>(h.HelicoptersX, h.HelicoptersY, kHelicoptersBatch);
    moveBatch<int>(h.JetsX, h.JetsY, kJetsBatch);
    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();
    h.getPlayingCountryDataX(pCID);
    h.addDiplomacyNews(pCID, tCID, kAidForcesBroughtBack, 0, IntArray::zeros(4));
}
