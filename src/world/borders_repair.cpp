// The border repair after ownership changes: each country's flags rebuilt from the stored rows and
// stored again.
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "world/borders.h"
#include "world/map_rows.h"

void Borders::fixAndStoreBordersData(Zimo_Handler& h, int countryID) {
    h.getPlayerRelationDataTTT(countryID);
    h.getBordersDataForChecking(countryID);
    fixBordersData(h, countryID);
    h.updateBordersDataAfterWar(countryID, h.BorderDataXFixed);
}

void Borders::activateBordersFix(Zimo_Handler& h) {
    if (!h.activateBordersFix) return;
    h.activateBordersFix = false;
    for (int c : countries::all()) fixAndStoreBordersData(h, c);
}
