#pragma once
// The border rows of a new game: first each country's flags from the land adjacency alone, then
// the repair that adds what the starting holdings give.
class Zimo_Handler;

class StartNewGameBuildBordersCountries {
public:
    // Appends country x's first border row to h's store; returns 1.
    static int createCountriesBorders(Zimo_Handler& h, int x);
};

class StartNewGameBuildBordersFix {
public:
    // Repairs and stores country x's border row; returns 1.
    static int createCountriesBorders(Zimo_Handler& h, int x);
};
