// Counts and single-value tests over the relation, border, sea-invasion and zombie rows loaded
// into the handler's working slots.
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "world/map.h"
#include "world/map_rows.h"

using world::entry;

countries::ByCountry<int> Map::relationsIDXX{};

namespace {

Zimo_Handler& handler() { return *Zimo_Handler::Instance; }

template <class Test>
int countCountries(Test test) {
    int n = 0;
    for (int k : countries::all()) n += test(k) ? 1 : 0;
    return n;
}

void copyIntoScratch(const IntArray& row) {
    Map::relationsIDXX.fill(0);
    for (int k : countries::all()) Map::relationsIDXX[static_cast<std::size_t>(k)] = entry(row, k);
}

int countOwned(const IntArray& row, int target) {
    return 1 + countCountries([&](int k) { return entry(row, k) == RelationEntry::ownershipCode(target); });
}

int landMass(const IntArray& row, int target) {
    const int code = countries::isCountry(target) ? RelationEntry::ownershipCode(target) : 0;
    int land = Map::CountryBaseLand(target);
    for (int k : countries::all()) {
        if (entry(row, k) == code) land += Map::CountryBaseLand(k);
    }
    return land;
}

int countAtWar(const IntArray& row) {
    return countCountries([&](int k) { return entry(row, k) == 1; });
}

}  // namespace

void Map::resetScratch() { relationsIDXX.fill(0); }

int Map::CountryOwned(int TargetCountryID, int typeOpen) {
    const IntArray& row = typeOpen == 1 ? handler().relationsDataY : handler().relationsDataX;
    copyIntoScratch(row);
    return countOwned(row, TargetCountryID);
}
int Map::CountryOwnedX(int TargetCountryID) { return countOwned(handler().relationsIDX, TargetCountryID); }
int Map::CountryOwnedY(int TargetCountryID) { return countOwned(handler().relationsIDY, TargetCountryID); }
int Map::CountryOwnedZ(int TargetCountryID) { return countOwned(handler().relationsIDZ, TargetCountryID); }
int Map::CountryLandMassX(int TargetCountryID) { return landMass(handler().relationsIDX, TargetCountryID); }
int Map::CountryLandMassY(int TargetCountryID) { return landMass(handler().relationsIDY, TargetCountryID); }

int Map::CountriesAtWar(int typeCheck) {
    const IntArray& row = typeCheck == 1 ? handler().relationsDataZ : handler().relationsDataX;
    copyIntoScratch(row);
    return countAtWar(row);
}
int Map::CountriesAtWarX() { return countAtWar(handler().relationsIDX); }
int Map::CountriesAtWarY() { return countAtWar(handler().relationsIDY); }
int Map::CountriesAtWarYY() { return countAtWar(handler().relationsIDYY); }

int Map::CountriesAlliesX() {
    return countCountries([](int k) { return entry(handler().relationsIDX, k) == 10; });
}

int Map::CountriesCanSpy() {
    const IntArray& row = handler().relationsDataX;
    copyIntoScratch(row);
    return countCountries([&](int k) { return entry(row, k) < 7; });
}

int Map::CountriesCanBombX() {
    return countCountries([](int k) {
        const int level = entry(handler().relationsIDX, k);
        return level == 2 || level == 3;
    });
}

int Map::CountriesWithBorderX() {
    return countCountries([](int k) { return entry(handler().BorderCountryIDX, k) == 1; });
}

int Map::CountriesAtWarWithBorderX() {
    return countCountries(
        [](int k) { return entry(handler().relationsIDX, k) == 1 && entry(handler().BorderCountryIDX, k) == 1; });
}

int Map::CountriesAtWarWithSeaInvasionX() {
    return countCountries(
        [](int k) { return entry(handler().relationsIDX, k) == 1 && entry(handler().InvadeCountryIDX, k) > 0; });
}

int Map::PreventCounterSeaInvasion() {
    return countCountries(
        [](int k) { return entry(handler().InvadeCountryIDX, k) == 1 && entry(handler().InvadeCountryIDY, k) == 1; });
}

int Map::ForcesBackFromBorder() {
    return countCountries(
        [](int k) { return entry(handler().BTroopsCountryX, k) > 0 && entry(handler().relationsIDX, k) != 1; });
}

int Map::ForcesBackFromBorderCheck() {
    return countCountries([](int k) { return entry(handler().BTroopsCountryX, k) > 0; });
}

int Map::checkIfNoSeaX(int) { return 0; }
int Map::checkIfIsland(int) { return 0; }

int Map::checkZombie(int targetCountry) { return entry(handler().zombiesData, targetCountry) == 1 ? 1 : 0; }

int Map::filterAttacks(int targetCountry) {
    if (!countries::isCountry(targetCountry)) return targetCountry;
    return entry(handler().BorderCountryIDX, targetCountry) != 0 ? targetCountry : 0;
}

int Map::markRelationsByTargetID(int playerID) { return entry(handler().relationsDataY, playerID); }

int Map::markRelationsByTargetIDX(int playerID) {
    return countries::isCountry(playerID) ? entry(handler().relationsIDX, playerID) : 0;
}

int Map::checkIfCanDecreaseRelations(int RelationsStatus, int decreaseBy) {
    if (RelationsStatus < 4 || RelationsStatus >= 10) return 0;
    if (RelationsStatus == 4) return 1;
    if (RelationsStatus == 5) return decreaseBy > 1 ? 2 : 1;
    return decreaseBy;
}
