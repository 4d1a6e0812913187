// Border flags after conquests and repairs, and the return of forces from a war.
#include "world/borders.h"

#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "world/border_columns.h"
#include "world/map_rows.h"

// One set for the whole program, so two rules can't run at the same time. Each rule splits its own
// row first and so replaces the previous columns.
countries::ByCountry<int> Borders::BorderCountryID{}, Borders::BTroopsCountry{}, Borders::BTanksCountry{},
    Borders::BArtilleryCountry{}, Borders::BAPCCountry{}, Borders::BRobotsCountry{};
countries::ByCountry<int> Borders::relationsIDT{}, Borders::UpdateOwners{}, Borders::NewOwnerID{};
int Borders::cbID = 0, Borders::cOwnerID = 0;

using countries::kByCountry;

void Borders::resetScratch() {
    for (auto* column : {&BorderCountryID, &BTroopsCountry, &BTanksCountry, &BArtilleryCountry, &BAPCCountry,
                         &BRobotsCountry, &relationsIDT, &UpdateOwners, &NewOwnerID})
        column->fill(0);
    cbID = 0;
    cOwnerID = 0;
}

namespace {

// Only sets flags, never clears them. The default -1 matches no neighbour, so none is left out.
void flagNeighbours(int country, int except = -1) {
    for (int n : Borders::landNeighbours(country)) {
        if (n != except) Borders::BorderCountryID[static_cast<std::size_t>(n)] = 1;
    }
}

}  // namespace

void Borders::BordersOwnershipUpdate(Zimo_Handler& handler, int CountryID, int NewOwnerShip,
                                     const IntArray& BorderDataX, int newGame) {
    // An empty row reads as zeros, so a new game starts from closed borders without forces.
    world::splitBorderRow(newGame == 1 ? IntArray() : BorderDataX);
    // Flags already set stay set, unlike in fixBordersData, which rebuilds them from zero.
    flagNeighbours(CountryID);
    flagNeighbours(NewOwnerShip);
    handler.BorderDataXFixed = world::joinBorderRow();
}

// Needs PlayerIDX's border row in BorderDataCX and its relation row in relationsDataT. The three
// passes build on each other and must keep their order: holdings, then neighbours, then the
// holders of flagged countries.
void Borders::fixBordersData(Zimo_Handler& handler, int PlayerIDX) {
    world::splitBorderRow(handler.BorderDataCX);
    // Of the split row only the flag column is cleared, so the force columns pass into the new row
    // unchanged.
    BorderCountryID.fill(0);
    relationsIDT.fill(0);
    UpdateOwners.fill(0);
    NewOwnerID.fill(0);

    // What P holds borders P.
    for (cbID = 0; cbID < static_cast<int>(kByCountry); ++cbID) {
        const auto k = static_cast<std::size_t>(cbID);
        relationsIDT[k] = world::entry(handler.relationsDataT, cbID);
        if (!RelationEntry::isOwnership(relationsIDT[k])) continue;
        UpdateOwners[k] = 1;
        NewOwnerID[k] = RelationEntry::ownerOf(relationsIDT[k]);
        if (NewOwnerID[k] == PlayerIDX) BorderCountryID[k] = 1;
    }
    // The neighbours of P and of all it holds, never P itself.
    flagNeighbours(PlayerIDX, PlayerIDX);
    // With Egypt (1) holding Israel (15), this flags 2, 4, 5 and 7 but not Egypt itself.
    for (std::size_t k = 0; k < kByCountry; ++k) {
        if (UpdateOwners[k] == 1 && NewOwnerID[k] == PlayerIDX) flagNeighbours(static_cast<int>(k), PlayerIDX);
    }
    // A country that borders a held country borders its holder.
    for (cbID = 0; cbID < static_cast<int>(kByCountry); ++cbID) {
        const auto k = static_cast<std::size_t>(cbID);
        if (UpdateOwners[k] != 1) continue;
        // Egypt (1) borders Israel (15); if Jordan (7) holds Israel, entry 15 is 1007 and Jordan
        // gets a flag too, although it does not touch Egypt.
        cOwnerID = NewOwnerID[k];
        if (cOwnerID == PlayerIDX || !countries::isCountry(cOwnerID)) continue;
        auto& holderFlag = BorderCountryID[static_cast<std::size_t>(cOwnerID)];
        if (holderFlag == 0 && BorderCountryID[k] == 1) holderFlag = 1;
    }
    handler.BorderDataXFixed = world::joinBorderRow();
}

// The caller passes the full amounts to leave there: with 500 troops on the border, passing 200
// leaves 200, not 700. The flag is not touched, and an id outside the columns changes no entry.
IntArray Borders::returnForcesFromWar(int countryID, std::int64_t returnTroops, int returnAPCs, int returnTanks,
                                      int returnRobots, int returnArtillery, const IntArray& BorderDataX) {
    world::splitBorderRow(BorderDataX);
    if (countryID >= 0 && static_cast<std::size_t>(countryID) < kByCountry) {
        const auto k = static_cast<std::size_t>(countryID);
        BTroopsCountry[k] = static_cast<int>(returnTroops);
        BAPCCountry[k] = returnAPCs;
        BTanksCountry[k] = returnTanks;
        BRobotsCountry[k] = returnRobots;
        BArtilleryCountry[k] = returnArtillery;
    }
    return world::joinBorderRow();
}
