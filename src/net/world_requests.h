#pragma once
// The requests that answer with a whole world (the world reply record): create, join, reload,
// select country and repair duplicates. A reply with "success" 1 replaces the current world and
// its eight seats, all or nothing, and then runs the request's own step.
#include "net/request_definition.h"

namespace net {

// Opens a world with the create form's choices and password; the new world becomes current.
const RequestDefinition& createWorldRequest();
// Takes a seat in selectedWorldID with the typed password; sets
// checkForCountDownInCountriesSelect.
const RequestDefinition& joinWorldRequest();
// The three below refresh selectedWorldID and make the online countries selection redraw.
const RequestDefinition& reloadWorldRequest();
// Sends the country the picker chose for the player's seat (selectedCountryDone).
const RequestDefinition& worldSelectCountryRequest();
// Sends the countries of all eight seats, seat 1 first. Nothing starts it yet.
const RequestDefinition& worldRepairDuplicatesRequest();

}  // namespace net
