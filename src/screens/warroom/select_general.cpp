/*
 * Tests the lock and the number before it writes anything, so a refused call leaves the country's
 * record untouched.
 */
#include "screens/warroom/select_general.h"

#include "screens/warroom/generals_table.h"
#include "state/zimo_handler.h"

bool selectGeneral(Zimo_Handler& h, int k) {
    if (h.GeneralsSelectTimeX > 0 || generalNumbered(k) == nullptr) return false;
    h.GeneralsX = k;
    h.GeneralsSelectTimeX = kGeneralLockTurns;
    h.updatePlayerCountryDataX();
    return true;
}
