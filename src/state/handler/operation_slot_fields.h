#pragma once
// Operation working slots: zombies, war markers, blockade, sea invasions, borders,
// diplomatic operations and actions, spy markers.
#include <string>

#include "state/shared_array.h"

struct OperationSlotFields {
    // Zombies (single row, key 1).
    int RZombies = 0, totalZombiesCountries = 0;
    IntArray zombiesID, zombiesData;
    std::string zombiesCountries;
    // The name of a country id, for zombiesCountries. The names belong to the world above the handler,
    // which hands over Map::CountryText when it wires the handler; unset, the zombie countries are
    // counted but not named.
    std::string (*countryName)(int CountryID) = nullptr;
    // War markers of the turn.
    int WOPPlayerID = 0;
    IntArray WarCIDX, WarCIDData;
    // Blockade (single row, key 1).
    IntArray BlockadeCountry, BlockadeData;
    // Sea invasions: slots X and Y, and the repair slot (set by its caller).
    int IPlayerIDX = 0, IPlayerIDY = 0, IPlayerIDBFX = 0;
    IntArray InvadeCountryIDX, InvadeDataX, InvadeCountryIDY, InvadeDataY, InvadeCountryIDBFX;
    // Border slot X: key, the six per-country arrays split from the row, the row's own array.
    int CIDX = 0;
    IntArray BorderCountryIDX, BTroopsCountryX, BTanksCountryX, BArtilleryCountryX, BAPCCountryX, BRobotsCountryX;
    IntArray BorderDataX;
    // Border slot Y.
    int CIDY = 0;
    IntArray BorderCountryIDY, BTroopsCountryY, BTanksCountryY, BArtilleryCountryY, BAPCCountryY, BRobotsCountryY;
    IntArray BorderDataY;
    // Border checking slot: the row as it is.
    int CIDCX = 0;
    IntArray BorderDataCX;
    // Border rows left by the border rules.
    IntArray BorderDataXNew, BorderDataXFixed;
    // Diplomatic operations, slots X and Y.
    int ROPPlayerIDX = 0, ROPPlayerIDY = 0;
    IntArray relationsCIDX, relationsDataCIDX, relationsCIDY, relationsDataCIDY;
    // Diplomatic actions of the turn.
    int RAPlayerID = 0;
    IntArray relationsAID, relationsDataAID;
    // Spy markers of the turn.
    int SOPPlayerID = 0;
    IntArray SpyCIDX, SpyCIDData;
};
