/*
 * Makes a country's border row in two passes: the first appends the row, the second has Borders
 * repair and store it.
 */
#include "world/start_new_game_borders.h"

#include <memory>

#include "state/database.h"
#include "state/zimo_handler.h"
#include "world/borders.h"

int StartNewGameBuildBordersCountries::createCountriesBorders(Zimo_Handler& h, int x) {
    Borders::BordersOwnershipUpdate(h, x, 0, IntArray(), 1);
    // Must follow the update for x, since the row is read from h's shared scratch.
    h.db->addBorders(std::make_shared<TblBorders>(x, h.BorderDataXFixed));
    return 1;
}

int StartNewGameBuildBordersFix::createCountriesBorders(Zimo_Handler& h, int x) {
    Borders::fixAndStoreBordersData(h, x);
    return 1;
}
