#pragma once
// The names the map labels countries with, in the current language. These belong to the world
// model; until it exists the part the map uses lives here, under the names it will keep.
#include <string>

class Map {
public:
    // 1 to 17 the country's name; 100 the United Nations; any other value the unknown-country
    // text. (The outside powers' names come with the world model.)
    static std::string CountryText(int CountryID);
    // 1001 to 1017 the owner's name (country ownerID - 1000); any other code the lost-country text.
    static std::string OwnerCountryText(int ownerID);
};
