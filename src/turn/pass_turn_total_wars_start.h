#pragma once

class RandomSource;
class Zimo_Handler;
struct TurnContext;

// Total wars between bordering enemies.
class PassTurnTotalWarsStart {
public:
    // Runs this pass for country x (1 to 17) of the world turn.
    static void run(const TurnContext& turn, int x);

    // One full-scale battle of AttackerID against DefenderID and its consequences. Expects the
    // attacker in slot X (country record, relation row, border row and sea-invasion flags), as
    // run leaves it. PlayerID: the country of the human whose turn it is (0 for none);
    // SeaInvadeStatus 1 for a sea invasion, 0 across a land border. Stores both countries,
    // their border rows, the blockade record and the news.
    static void TotalWarSent(Zimo_Handler& h, RandomSource& random, int AttackerID, int DefenderID, int PlayerID,
                             int SeaInvadeStatus);

    // The call in progress.
    static inline int ptwssCountryID = 0;
    static inline int twsAttackerID = 0;
    static inline int twsDefenderID = 0;
    static inline int twsPlayerID = 0;
    static inline int twsSeaInvadeStatus = 0;
    static inline int LandMassX = 0;
    static inline int LandMassY = 0;
};
