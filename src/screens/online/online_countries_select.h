#pragma once
// What the online countries selection does to the game: its activation with the removal of
// duplicate choices, the seat the country picker chooses for, the kick of a seat, the reloads
// and the country choice sent to the server, the start of the game, and what the screen shows of
// the world. The screen shows and calls these; they touch only the handler.
#include <optional>
#include <string>

#include "screens/online/online_seats.h"

class Zimo_Handler;
struct LanguageData;

namespace countriesselect {

// playerInfoScreenReturn of a player card opened here: the card comes back to this screen.
inline constexpr int kCardReturnsHere = 4;
// Reloads are counted from a reset of reloadWorldCount; counts up to this one send.
inline constexpr int kLastCountedReload = 10;
// reloadWorldCount once the game starts: no further reloads.
inline constexpr int kNoMoreReloads = 100;
// Seconds between two reloads by a tap on the screen.
inline constexpr float kCooldownSeconds = 30.0f;

bool isWorldCreator(const Zimo_Handler& handler);
// The seat of the user (his uID), 0 when he holds none.
int ownSeat(const Zimo_Handler& handler);
// Every seat taken.
bool worldFull(const Zimo_Handler& handler);

// On activation: an online game, the picker in its seat context, the screen and card numbers, the
// loading chain of an earlier start forgotten, then the duplicate choices removed.
void prepareCountriesSelect(Zimo_Handler& handler);

// Seats 1 to 8 in order: every later seat whose country equals that of an earlier seat is emptied
// of it, so the lowest-numbered seat keeps a country several chose. When one was emptied the
// choice is to be sent again (checkCountrySelect, repairDuplicates); returns whether one was.
bool removeDuplicateChoices(Zimo_Handler& handler);

// The picker is to choose for seat `seat`; the tap countdown stops for the rest of the visit.
void chooseCountryFor(Zimo_Handler& handler, int seat);

// A seat the creator emptied, as it was, until the server has answered the kick.
struct KickedSeat {
    int seat = 0;
    onlineseats::SeatValues before;
};
// The kick control of seat `seat`: only the creator kicks. A seat 2 to 8 is emptied at once and,
// when it held a player, the kick is sent; the seat as it was is returned to put back should the
// server not take it. Any other seat sends only a player id left from before.
std::optional<KickedSeat> kickPlayerNumber(Zimo_Handler& handler, int seat);

// A reload asked for (activateWorldReload) that may be sent now: the world not full and fewer
// than eleven reloads since the last reset. The flag is taken down and the reload counted.
bool takeAskedReload(Zimo_Handler& handler);
// A reload this screen needs whatever the world's fullness and the count: after an accepted kick
// or a choice the server did not take.
void countNeededReload(Zimo_Handler& handler);
// Sends the reload of the current world.
void sendWorldReload(Zimo_Handler& handler);

// A choice or a repair is to be sent (checkCountrySelect or repairDuplicates): both are taken down
// and, when the user holds a seat with a country, that seat's country is sent. Returns whether it
// was sent.
bool sendCountryChoice(Zimo_Handler& handler);

// The start button shows: the creator's world is full and every joined seat has a country.
bool showsStartButton(const Zimo_Handler& handler);

// The start button, after the screen has dropped its own reload flags: reloads end for the visit;
// with the world full the game's settings are taken from the world (the sandbox record stored)
// and the loading chain is started. Returns whether the loading screen is to open.
bool startOnlineGame(Zimo_Handler& handler);

// The world's settings, one "label: value" line each, in the current language.
std::string worldDataText(const Zimo_Handler& handler, const LanguageData& texts);

}  // namespace countriesselect
