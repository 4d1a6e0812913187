#pragma once
// The outline builders and colour rules of the map: one builder per playable country and one for
// the grey surrounding lands, each returning a new record. No state of its own.
#include <string>

#include "engine/core/math.h"
#include "map/country.h"

class GameMapDraw {
public:
    // Each takes the country's identifier, its ownership code (its entry of the relation row in
    // slot X) and its zombie flag.
    static Country Bahrain(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Cyprus(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Egypt(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Iran(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Iraq(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Jordan(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Kuwait(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Lebanon(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Oman(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Israel(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Palestine(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Qatar(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country SaudiArabia(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Syria(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Turkey(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country UnitedArabEmirates(int CountryID, int CountryOwn, int ZombiesCountry);
    static Country Yemen(int CountryID, int CountryOwn, int ZombiesCountry);
    // The neighbouring lands that take no part in the game, in one grey record.
    static Country GrayCountries();

    // Fill colour code: zombies first, then the country's own colour while independent, the
    // owner's while annexed, dark grey for anything else.
    static std::string getCountryColor(int countryID, int ownerShip, int zombieCountry);
    // Label colour: white or black, by owner for codes 101 to 1017, else by the country itself.
    static engine::Color getCountryTextColor(int CountryID, int CountryOwn);
    // "#RRGGBB" (either case) as a colour of alpha 1. An unreadable code gives opaque black.
    static engine::Color colorFromHex(const std::string& HexColorCode);
};
