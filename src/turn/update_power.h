#pragma once
struct TurnContext;

// End-of-turn bookkeeping of one country: the account of a dead country and its seat, the lifted
// blockade and the timed effects of a living one, its row of the power table, and after the last
// country the spread of the zombies in the zombies mode.
class UpdatePower {
public:
    // x a country 1 to 17.
    static void run(const TurnContext& turn, int x);

    // Scratch of the running call.
    static inline int LandMass = 0;
    static inline int CountryOwned = 0;
};
