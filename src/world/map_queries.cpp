// Counts and single-value tests over the relation, border, sea-invasion and zombie rows loaded
// into the handler's working slots.
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "world/map.h"
#include "world/map_rows.h"

using world::entry;

// One static row serves both the queries and selectRandomTargetCountry, and each use overwrites
// it. Its contents hold only until the next such call, and two threads must not run those methods
// at once.
countries::ByCountry<int> Map::relationsIDXX{};

namespace {

template <class Test>
int countCountries(Test test) {
    int n = 0;
    for (int k : countries::all()) n += test(k) ? 1 : 0;
    return n;
}

// Clearing first keeps values of an earlier row out of slots that the country list does not visit.
void copyIntoScratch(const IntArray& row) {
    Map::relationsIDXX.fill(0);
    for (int k : countries::all()) Map::relationsIDXX[static_cast<std::size_t>(k)] = entry(row, k);
}

int countOwned(const IntArray& row, int target) {
    // The target counts as its own land, hence the 1 at the start: two entries carrying its
    // ownership code give 3, and none gives 1.
    return 1 + countCountries([&](int k) { return entry(row, k) == RelationEntry::ownershipCode(target); });
}

int landMass(const IntArray& row, int target) {
    // A target that is not a country is matched on code 0, so countries whose entry is 0 or
    // missing are the ones added up.
    const int code = countries::isCountry(target) ? RelationEntry::ownershipCode(target) : 0;
    // The target's own land is added up front, separately from the entries matched in the row.
    int land = Map::CountryBaseLand(target);
    for (int k : countries::all()) {
        if (entry(row, k) == code) land += Map::CountryBaseLand(k);
    }
    return land;
}

int countAtWar(const IntArray& row) {
    // Relation level 1 is war; the pickers test for the same value.
    return countCountries([&](int k) { return entry(row, k) == 1; });
}

}  // namespace

void Map::resetScratch() { relationsIDXX.fill(0); }

int Map::CountryOwned(const Zimo_Handler& h, int TargetCountryID, int typeOpen) {
    const IntArray& row = typeOpen == 1 ? h.relationsDataY : h.relationsDataX;
    // The count reads the row itself. The copy only leaves that row in relationsIDXX for whoever
    // reads it next.
    copyIntoScratch(row);
    return countOwned(row, TargetCountryID);
}
int Map::CountryOwnedX(const Zimo_Handler& h, int TargetCountryID) {
    return countOwned(h.relationsIDX, TargetCountryID);
}
int Map::CountryOwnedY(const Zimo_Handler& h, int TargetCountryID) {
    return countOwned(h.relationsIDY, TargetCountryID);
}
int Map::CountryOwnedZ(const Zimo_Handler& h, int TargetCountryID) {
    return countOwned(h.relationsIDZ, TargetCountryID);
}
int Map::CountryLandMassX(const Zimo_Handler& h, int TargetCountryID) {
    return landMass(h.relationsIDX, TargetCountryID);
}
int Map::CountryLandMassY(const Zimo_Handler& h, int TargetCountryID) {
    return landMass(h.relationsIDY, TargetCountryID);
}

int Map::CountriesAtWar(const Zimo_Handler& h, int typeCheck) {
    // Type 1 means relationsDataZ here but relationsDataY in CountryOwned, so the two type
    // arguments are not interchangeable.
    const IntArray& row = typeCheck == 1 ? h.relationsDataZ : h.relationsDataX;
    copyIntoScratch(row);
    return countAtWar(row);
}
int Map::CountriesAtWarX(const Zimo_Handler& h) { return countAtWar(h.relationsIDX); }
int Map::CountriesAtWarY(const Zimo_Handler& h) { return countAtWar(h.relationsIDY); }
int Map::CountriesAtWarYY(const Zimo_Handler& h) { return countAtWar(h.relationsIDYY); }

int Map::CountriesAlliesX(const Zimo_Handler& h) {
    return countCountries([&](int k) { return entry(h.relationsIDX, k) == 10; });
}

int Map::CountriesCanSpy(const Zimo_Handler& h) {
    const IntArray& row = h.relationsDataX;
    copyIntoScratch(row);
    // Everything below 7 counts, including war at 1 and entries that read as 0.
    return countCountries([&](int k) { return entry(row, k) < 7; });
}

int Map::CountriesCanBombX(const Zimo_Handler& h) {
    return countCountries([&](int k) {
        const int level = entry(h.relationsIDX, k);
        // War itself, level 1, is outside this band.
        return level == 2 || level == 3;
    });
}

int Map::CountriesWithBorderX(const Zimo_Handler& h) {
    return countCountries([&](int k) { return entry(h.BorderCountryIDX, k) == 1; });
}

int Map::CountriesAtWarWithBorderX(const Zimo_Handler& h) {
    return countCountries([&](int k) { return entry(h.relationsIDX, k) == 1 && entry(h.BorderCountryIDX, k) == 1; });
}

int Map::CountriesAtWarWithSeaInvasionX(const Zimo_Handler& h) {
    // Any positive invasion entry counts here, while PreventCounterSeaInvasion accepts exactly 1.
    return countCountries([&](int k) { return entry(h.relationsIDX, k) == 1 && entry(h.InvadeCountryIDX, k) > 0; });
}

int Map::PreventCounterSeaInvasion(const Zimo_Handler& h) {
    // Both rows must mark the same country k; marks on two different countries do not add up to a
    // hit.
    return countCountries(
        [&](int k) { return entry(h.InvadeCountryIDX, k) == 1 && entry(h.InvadeCountryIDY, k) == 1; });
}

int Map::ForcesBackFromBorder(const Zimo_Handler& h) {
    // This drops countries at war from what ForcesBackFromBorderCheck counts, so for the same rows
    // its result is never the larger of the two.
    return countCountries([&](int k) { return entry(h.BTroopsCountryX, k) > 0 && entry(h.relationsIDX, k) != 1; });
}

int Map::ForcesBackFromBorderCheck(const Zimo_Handler& h) {
    return countCountries([&](int k) { return entry(h.BTroopsCountryX, k) > 0; });
}

int Map::checkIfNoSeaX(int) { return 0; }
int Map::checkIfIsland(int) { return 0; }

int Map::checkZombie(const Zimo_Handler& h, int targetCountry) {
    // Other stored values become 0, so the answer is always 0 or 1.
    return entry(h.zombiesData, targetCountry) == 1 ? 1 : 0;
}

int Map::filterAttacks(const Zimo_Handler& h, int targetCountry) {
    // Identifiers that are not countries pass through unchanged; a country without a border entry
    // is turned into 0.
    if (!countries::isCountry(targetCountry)) return targetCountry;
    return entry(h.BorderCountryIDX, targetCountry) != 0 ? targetCountry : 0;
}

// Only the bounds check in entry applies here. The X variant also demands a country identifier, so
// a value stored in another slot is not returned there.
int Map::markRelationsByTargetID(const Zimo_Handler& h, int playerID) { return entry(h.relationsDataY, playerID); }

int Map::markRelationsByTargetIDX(const Zimo_Handler& h, int playerID) {
    return countries::isCountry(playerID) ? entry(h.relationsIDX, playerID) : 0;
}

int Map::checkIfCanDecreaseRelations(int RelationsStatus, int decreaseBy) {
    // Below 4 and from 10 upward no decrease is allowed.
    if (RelationsStatus < 4 || RelationsStatus >= 10) return 0;
    if (RelationsStatus == 4) return 1;
    // At 5 the answer is capped at 2 and at 4 it is 1, so taking it off the level ends no lower
    // than 3. A request for 3 at level 5 gives 2. Levels 6 to 9 get the request back unchanged.
    if (RelationsStatus == 5) return decreaseBy > 1 ? 2 : 1;
    return decreaseBy;
}
