#include "screens/hotseat/hot_seat_countries_select.h"

#include "screens/shared/country_picker_rows.h"
#include "screens/shared/new_game_setup.h"
#include "state/codes/kind_of_game.h"
#include "state/zimo_handler.h"

void prepareHotSeatCountriesSelect(Zimo_Handler& h) {
    h.typeOfGamePlaying = KindOfGame::HotSeat;
    h.selectScreenForCountryID = PickerContext::SeatSelection;
}

void chooseCountryForSeat(Zimo_Handler& h, int seat) { h.playerIDSelect = seat; }

bool everySeatChosen(const Zimo_Handler& h) { return h.playersPlaying > 0 && h.playersJoined == h.playersPlaying; }

bool startHotSeatGame(Zimo_Handler& h) {
    if (!everySeatChosen(h)) return false;
    h.selectedCountryDone = kSeatsHoldTheCountries;
    h.updateHotSeatPlayersDataDone();
    abandonOnlineGameRegistration(h);
    return true;
}
