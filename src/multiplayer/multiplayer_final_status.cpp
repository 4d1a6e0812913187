/*
 * Turns a seat's status code into a fixed row of text key, mark and dot picture. The codes from
 * Lost to Draw pick a table row by their distance from Lost, so the rows must stay in code order.
 * The rows last as long as the program, so a returned reference stays valid.
 */
#include "multiplayer/multiplayer_final_status.h"

#include <array>
#include <cstddef>

#include "multiplayer/multiplayer_codes.h"

namespace multiplayer {

namespace {

// Statuses 1 to 4: lost, out (lost, marked apart: the server put it out), winner, draw.
const std::array<FinalStatus, 4> kStatuses{{{&LanguageData::_GAMEUPDATE1396, "", "icon_reddot"},
                                            {&LanguageData::_GAMEUPDATE1396, "*", "icon_reddot"},
                                            {&LanguageData::_GAMEUPDATE1395, "", "icon_greendot"},
                                            {&LanguageData::_GAMEUPDATE1397, "", "icon_orangedot"}}};
const FinalStatus kOpen{&LanguageData::_GAMEUPDATE1217, "", "icon_orangedot"};

}  // namespace

const FinalStatus& finalStatus(int status) {
    // Keeps the index below inside the table: status 3 reads entry 2, while 0 and 5 leave here
    // with the open row.
    if (status < SeatStatus::Lost || status > SeatStatus::Draw) return kOpen;
    return kStatuses[static_cast<std::size_t>(status - SeatStatus::Lost)];
}

}  // namespace multiplayer
