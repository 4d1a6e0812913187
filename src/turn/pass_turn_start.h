#pragma once

class RandomSource;
class Zimo_Handler;
struct TurnContext;

// A country's month: economy, population, events, missions, purchases, diplomacy.
class PassTurnStart {
public:
    // Runs this pass for country x (1 to 17) of the world turn.
    static void run(const TurnContext& turn, int x);

    // The war operation of the month (the attack of a country's army on its own rebels): the
    // caller loads the acting country into slot X and sets targetCountry, selectedMission and
    // borderAction.
    static void WarOperationSent(Zimo_Handler& h, RandomSource& random);

    // The country whose month runs; kept until the next month.
    static inline int ptsCountryID = 0;
    // Land masses of the war operation's two countries.
    static inline int LandMassX = 0;
    static inline int LandMassY = 0;
};
