#pragma once
// The rules on border rows: the fixed land adjacency, moves of forces to and from a border, the
// border flags after a conquest, their repair after ownership changes, and the return of forces
// from a war. The rules compute new rows into the handler's result fields; callers store them.
//
// A border row holds 108 entries, six per country id k = 0..17 at 6k: the flag (1: forces may be
// moved to the border with k), then troops, tanks, artillery, APCs and robots kept there.
#include <array>
#include <cstdint>
#include <vector>

#include "state/countries.h"
#include "state/shared_array.h"

class Zimo_Handler;

class Borders {
public:
    static constexpr std::size_t kBorderRowSize = 108;

    // Land neighbours of country 1 to 17 (empty for any other id).
    static const std::vector<int>& landNeighbours(int CountryID);

    // Moves the forces by movementType from or to the border with targetCountry, starting from
    // the handler's BorderDataCX; the new row goes to BorderDataXNew. Returns PlayerIDX,
    // movementType, targetCountry and the forces left at home: troops, APCs, tanks, robots,
    // artillery.
    static LongArray updateBordersForces(Zimo_Handler& handler, int PlayerIDX, int movementType, int targetCountry,
                                         std::int64_t TroopsX, int APCsX, int TanksX, int RobotsX, int ArtilleryX);
    // The same move of slot X's forces, its answer written back: attackerID, selectedMission,
    // defenderID and the forces left at home in slot X. Nothing is stored.
    static void moveSlotXForces(Zimo_Handler& h, int movementType, int targetCountry);
    // BorderDataX (zeros when newGame is 1) with the flags of the neighbours of CountryID and of
    // NewOwnerShip (a country id) set; into BorderDataXFixed.
    static void BordersOwnershipUpdate(Zimo_Handler& handler, int CountryID, int NewOwnerShip,
                                       const IntArray& BorderDataX, int newGame);
    // The flags of PlayerIDX's row in BorderDataCX recomputed from adjacency and the holdings in
    // relation slot T's row; forces kept. Into BorderDataXFixed.
    static void fixBordersData(Zimo_Handler& handler, int PlayerIDX);
    // Country countryID's border row rebuilt by fixBordersData from its stored relation and border
    // rows, and stored (nothing is stored when the border row is missing).
    static void fixAndStoreBordersData(Zimo_Handler& h, int countryID);
    // The repair the first news page after a turn runs, and the autogame after each turn: when the
    // handler's activateBordersFix is set (every turn pass and every lost country set it), clears it
    // and repairs countries 1 to 17 in this order.
    static void activateBordersFix(Zimo_Handler& h);
    // BorderDataX with the five amounts on the border with countryID replaced.
    static IntArray returnForcesFromWar(int countryID, std::int64_t returnTroops, int returnAPCs, int returnTanks,
                                        int returnRobots, int returnArtillery, const IntArray& BorderDataX);

    // Scratch of the last rule: the six columns of the row it split, and the repair's fields.
    static countries::ByCountry<int> BorderCountryID, BTroopsCountry, BTanksCountry, BArtilleryCountry, BAPCCountry,
        BRobotsCountry;
    static countries::ByCountry<int> relationsIDT, UpdateOwners, NewOwnerID;
    static int cbID, cOwnerID;
    // Clears the scratch; the new-game builder calls it so games don't share leftovers.
    static void resetScratch();
};
