// Which countries share a land border; every pair is listed under both countries.
#include "world/borders.h"

const std::vector<int>& Borders::landNeighbours(int CountryID) {
    static const std::array<std::vector<int>, 18> kNeighbours{{
        {},
        {2, 15},                        // 1 Egypt
        {1, 7, 15},                     // 2 Palestine
        {6, 8},                         // 3 Iran
        {5, 15},                        // 4 Lebanon
        {4, 6, 7, 8, 15},               // 5 Syria
        {3, 5, 8, 17},                  // 6 Turkey
        {2, 5, 8, 10, 15},              // 7 Jordan
        {3, 5, 6, 7, 9, 10},            // 8 Iraq
        {8, 10},                        // 9 Kuwait
        {7, 8, 9, 11, 12, 13, 14, 16},  // 10 Saudi Arabia
        {10, 13},                       // 11 United Arab Emirates
        {10, 13},                       // 12 Yemen
        {10, 11, 12},                   // 13 Oman
        {10},                           // 14 Qatar
        {1, 2, 4, 5, 7},                // 15 Israel
        {10},                           // 16 Bahrain
        {6},                            // 17 Cyprus
    }};
    static const std::vector<int> kNone;
    if (CountryID < 1 || CountryID > 17) return kNone;
    return kNeighbours[static_cast<std::size_t>(CountryID)];
}
