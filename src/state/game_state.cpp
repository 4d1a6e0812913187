/*
 * Clears a game's tables one by one instead of through forEachTable, which would also visit the
 * sandbox row and the online caches; a new per-game table therefore needs its own line here.
 */
#include "state/game_state.h"

void emptyPerGameTables(GameStateData& game) {
    game.tblHotSeatPlayers.clear();
    game.tblHotSeatMessages.clear();
    game.tblCountry.clear();
    game.tblRelations.clear();
    game.tblBlockade.clear();
    game.tblBorders.clear();
    game.tblRelationsOP.clear();
    game.tblSpyOP.clear();
    game.tblWarOP.clear();
    game.tblEconomyNews.clear();
    game.tblRelationsNews.clear();
    game.tblSpyNews.clear();
    game.tblWarNews.clear();
    game.tblPower.clear();
    game.tblSeaInvade.clear();
    game.tblRelationsActions.clear();
    game.tblUnitedNationsResolutions.clear();
    game.tblUnitedNationsVotes.clear();
    game.tblLosers.clear();
    game.tblRegion.clear();
    game.tblGeneralNews.clear();
    game.tblZombies.clear();
    game.tblWorldMissions.clear();
}

// Either table alone is enough, and emptyPerGameTables clears both, so the answer is false after
// it.
bool holdsGame(const GameStateData& game) { return !game.tblCountry.empty() || !game.tblHotSeatPlayers.empty(); }
