#pragma once

// The computer espionage pass of the world turn.
class PassTurnSpyStart {
public:
    // Runs this pass for country x (1 to 17) of the world turn.
    static void run(int x);

    // The country being processed.
    static inline int ptssCountryID = 0;
};
