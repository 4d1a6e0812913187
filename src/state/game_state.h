#pragma once
// The tables of one game, in their stored order. The running game and the backup copy are two of
// these; no row or array is shared between them.

#include "state/records/country_records.h"
#include "state/records/hot_seat_records.h"
#include "state/records/news_records.h"
#include "state/records/online_records.h"
#include "state/records/sandbox_record.h"
#include "state/records/world_records.h"
#include "state/table.h"

struct GameStateData {
    Table<TblCountry> tblCountry;
    Table<TblHotSeatPlayers> tblHotSeatPlayers;
    Table<TblHotSeatMessages> tblHotSeatMessages;
    Table<TblRelations> tblRelations;
    Table<TblBlockade> tblBlockade;
    Table<TblBorders> tblBorders;
    Table<TblRelationsOP> tblRelationsOP;
    Table<TblSpyOP> tblSpyOP;
    Table<TblWarOP> tblWarOP;
    Table<TblEconomyNews> tblEconomyNews;
    Table<TblRelationsNews> tblRelationsNews;
    Table<TblSpyNews> tblSpyNews;
    Table<TblWarNews> tblWarNews;
    Table<TblPower> tblPower;
    Table<TblSandbox> tblSandbox;
    Table<TblSeaInvade> tblSeaInvade;
    Table<TblRelationsActions> tblRelationsActions;
    Table<TblUnitedNationsResolutions> tblUnitedNationsResolutions;
    Table<TblUnitedNationsVotes> tblUnitedNationsVotes;
    Table<TblLosers> tblLosers;
    Table<TblRegion> tblRegion;
    Table<TblGeneralNews> tblGeneralNews;
    Table<TblZombies> tblZombies;
    Table<TblWorldMissions> tblWorldMissions;
    Table<TblMultiplayerFriends> tblMultiplayerFriends;
    Table<TblMultiplayerHistory> tblMultiplayerHistory;
    Table<TblMultiplayerMessages> tblMultiplayerMessages;
    Table<TblMultiplayerPlayersList> tblMultiplayerPlayersList;
    Table<TblMultiplayerWorlds> tblMultiplayerWorlds;
};

// Calls visit(key, table) for each of the 29 lists in stored order; Game may be const.
template <class Game, class Visit>
void forEachTable(Game& game, Visit&& visit) {
    visit("tblCountry", game.tblCountry);
    visit("tblHotSeatPlayers", game.tblHotSeatPlayers);
    visit("tblHotSeatMessages", game.tblHotSeatMessages);
    visit("tblRelations", game.tblRelations);
    visit("tblBlockade", game.tblBlockade);
    visit("tblBorders", game.tblBorders);
    visit("tblRelationsOP", game.tblRelationsOP);
    visit("tblSpyOP", game.tblSpyOP);
    visit("tblWarOP", game.tblWarOP);
    visit("tblEconomyNews", game.tblEconomyNews);
    visit("tblRelationsNews", game.tblRelationsNews);
    visit("tblSpyNews", game.tblSpyNews);
    visit("tblWarNews", game.tblWarNews);
    visit("tblPower", game.tblPower);
    visit("tblSandbox", game.tblSandbox);
    visit("tblSeaInvade", game.tblSeaInvade);
    visit("tblRelationsActions", game.tblRelationsActions);
    visit("tblUnitedNationsResolutions", game.tblUnitedNationsResolutions);
    visit("tblUnitedNationsVotes", game.tblUnitedNationsVotes);
    visit("tblLosers", game.tblLosers);
    visit("tblRegion", game.tblRegion);
    visit("tblGeneralNews", game.tblGeneralNews);
    visit("tblZombies", game.tblZombies);
    visit("tblWorldMissions", game.tblWorldMissions);
    visit("tblMultiplayerFriends", game.tblMultiplayerFriends);
    visit("tblMultiplayerHistory", game.tblMultiplayerHistory);
    visit("tblMultiplayerMessages", game.tblMultiplayerMessages);
    visit("tblMultiplayerPlayersList", game.tblMultiplayerPlayersList);
    visit("tblMultiplayerWorlds", game.tblMultiplayerWorlds);
}

// Empties the 23 per-game tables, in their fixed order. The sandbox row and the five online
// caches stay: they outlive a game.
void emptyPerGameTables(GameStateData& game);

// Whether the tables hold a game: a country's record, or the seats of a hot-seat game being set up.
bool holdsGame(const GameStateData& game);

// Calls visit(a's table, b's same table) for the tables that make up one game: the 23 per-game
// tables and its custom-game settings row. The online caches are not among them.
template <class A, class B, class Visit>
void forEachGameTablePair(A& a, B& b, Visit&& visit) {
    visit(a.tblHotSeatPlayers, b.tblHotSeatPlayers);
    visit(a.tblHotSeatMessages, b.tblHotSeatMessages);
    visit(a.tblCountry, b.tblCountry);
    visit(a.tblRelations, b.tblRelations);
    visit(a.tblBlockade, b.tblBlockade);
    visit(a.tblBorders, b.tblBorders);
    visit(a.tblRelationsOP, b.tblRelationsOP);
    visit(a.tblSpyOP, b.tblSpyOP);
    visit(a.tblWarOP, b.tblWarOP);
    visit(a.tblEconomyNews, b.tblEconomyNews);
    visit(a.tblRelationsNews, b.tblRelationsNews);
    visit(a.tblSpyNews, b.tblSpyNews);
    visit(a.tblWarNews, b.tblWarNews);
    visit(a.tblPower, b.tblPower);
    visit(a.tblSandbox, b.tblSandbox);
    visit(a.tblSeaInvade, b.tblSeaInvade);
    visit(a.tblRelationsActions, b.tblRelationsActions);
    visit(a.tblUnitedNationsResolutions, b.tblUnitedNationsResolutions);
    visit(a.tblUnitedNationsVotes, b.tblUnitedNationsVotes);
    visit(a.tblLosers, b.tblLosers);
    visit(a.tblRegion, b.tblRegion);
    visit(a.tblGeneralNews, b.tblGeneralNews);
    visit(a.tblZombies, b.tblZombies);
    visit(a.tblWorldMissions, b.tblWorldMissions);
}
