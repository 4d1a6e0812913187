#pragma once
// What the hot-seat country selection does to the game: its activation, the seat the country
// picker chooses for, whether every seat has chosen, and the start of the game. The screen shows
// and calls these; they touch only the handler and the hot-seat record.
class Zimo_Handler;

// selectedCountryDone of a game whose human countries are the seats' own.
inline constexpr int kSeatsHoldTheCountries = 9999;

// On activation: a hot-seat game, and the picker in its seat context.
void prepareHotSeatCountriesSelect(Zimo_Handler& handler);

// The picker is to choose for seat `seat` (1 to 8).
void chooseCountryForSeat(Zimo_Handler& handler, int seat);

// Every seat of the game has a country: playersJoined has reached playersPlaying (and the game
// has seats at all). The start button shows only then.
bool everySeatChosen(const Zimo_Handler& handler);

// The start button: refused (false, nothing changed) until every seat has chosen. Otherwise the
// builder is told the seats hold the countries, the seats are saved into the hot-seat record, and
// whatever a cancelled online game left behind is forgotten so the new game is not registered as
// one; true, and the loading screen is to open.
bool startHotSeatGame(Zimo_Handler& handler);
