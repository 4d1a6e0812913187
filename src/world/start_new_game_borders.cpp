#include "world/start_new_game_borders.h"

#include <memory>

#include "state/database.h"
#include "state/zimo_handler.h"
#include "world/borders.h"

int StartNewGameBuildBordersCountries::createCountriesBorders(int x) {
    Zimo_Handler& h = *Zimo_Handler::Instance;
    Borders::BordersOwnershipUpdate(h, x, 0, IntArray(), 1);
    h.db->addBorders(std::make_shared<TblBorders>(x, h.BorderDataXFixed));
    return 1;
}

int StartNewGameBuildBordersFix::createCountriesBorders(int x) {
    Borders::fixAndStoreBordersData(*Zimo_Handler::Instance, x);
    return 1;
}
