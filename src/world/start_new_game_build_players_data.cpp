/*
 * Gives one country its empty operation rows, and on the call for country 1 also adds the blockade
 * row.
 */
#include "world/start_new_game_build_players_data.h"

#include <memory>

#include "state/database.h"

namespace {
constexpr int kBlockadeKey = 1;
}

void StartNewGameBuildPlayersData::createData(Database& db, int x) {
    // The blockade row has a fixed key instead of a country's id, so calls for other x skip it.
    if (x == kBlockadeKey) db.addBlockadeData(std::make_shared<TblBlockade>(kBlockadeKey, db.getFreshArray()));
    db.addInvadeData(std::make_shared<TblSeaInvade>(x, db.getFreshArray()));
    db.addRelationsOP(std::make_shared<TblRelationsOP>(x, db.getFreshArray()));
    db.addRelationsActions(std::make_shared<TblRelationsActions>(x, db.getFreshArray()));
    db.addSpyOP(std::make_shared<TblSpyOP>(x, db.getFreshArray()));
    db.addWarOP(std::make_shared<TblWarOP>(x, db.getFreshArray()));
}
