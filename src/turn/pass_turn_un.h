#pragma once

struct TurnContext;

// The United Nations pass of the world turn.
class PassTurnUN {
public:
    // Runs this pass for country x (1 to 17) of the world turn.
    static void run(const TurnContext& turn, int x);

    // The country being processed.
    static inline int unCountryID = 0;
};
