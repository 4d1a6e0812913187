// Which countries share a land border; every pair is listed under both countries.
#include "world/borders.h"

#include "state/countries.h"

// Returns a reference to a list that lives until the program ends, so callers can loop over it
// without copying. For an id that is no country, flagNeighbours simply loops zero times.
const std::vector<int>& Borders::landNeighbours(int CountryID) {
    using namespace countries;
    // The position in the table is the country id, so slot 0 is an empty filler and the rows can't
    // be reordered. Nothing checks the symmetry: a pair entered under one country only would open
    // the border for one side and not the other. Turkey (6) and Cyprus (17) count as neighbours
    // here.
    static const ByCountry<std::vector<int>> kNeighbours{{
        {},
        {Palestine, Israel},                                                      // 1 Egypt
        {Egypt, Jordan, Israel},                                                  // 2 Palestine
        {Turkey, Iraq},                                                           // 3 Iran
        {Syria, Israel},                                                          // 4 Lebanon
        {Lebanon, Turkey, Jordan, Iraq, Israel},                                  // 5 Syria
        {Iran, Syria, Iraq, Cyprus},                                              // 6 Turkey
        {Palestine, Syria, Iraq, SaudiArabia, Israel},                            // 7 Jordan
        {Iran, Syria, Turkey, Jordan, Kuwait, SaudiArabia},                       // 8 Iraq
        {Iraq, SaudiArabia},                                                      // 9 Kuwait
        {Jordan, Iraq, Kuwait, UnitedArabEmirates, Yemen, Oman, Qatar, Bahrain},  // 10 Saudi Arabia
        {SaudiArabia, Oman},                                                      // 11 United Arab Emirates
        {SaudiArabia, Oman},                                                      // 12 Yemen
        {SaudiArabia, UnitedArabEmirates, Yemen},                                 // 13 Oman
        {SaudiArabia},                                                            // 14 Qatar
        {Egypt, Palestine, Lebanon, Syria, Jordan},                               // 15 Israel
        {SaudiArabia},                                                            // 16 Bahrain
        {Turkey},                                                                 // 17 Cyprus
    }};
    // Static because a reference to it leaves the function.
    static const std::vector<int> kNone;
    // Tested before the cast, since -1 or 18 would read outside the table.
    if (!isCountry(CountryID)) return kNone;
    return kNeighbours[static_cast<std::size_t>(CountryID)];
}
