#pragma once
// The country records of a new game: row 0, a placeholder nobody plays, and rows 1 to 17 with
// their start land and statistics.
#include "state/shared_array.h"

class Zimo_Handler;

class StartNewGameCountriesBuild {
public:
    // Every country with its own start data, into h's store at h's difficulty.
    static void createCountriesData(Zimo_Handler& h);
    // The risk mode: every country starts with the same land and statistics.
    static void createRiskCountriesData(Zimo_Handler& h);

    // Row 0's statistics: all 0 but the turn counter, 1. Made anew for each build.
    static LongArray DataArrayEmpty;
    static void resetScratch();
};
