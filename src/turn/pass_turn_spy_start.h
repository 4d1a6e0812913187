#pragma once
class RandomSource;
class Zimo_Handler;
struct TurnContext;

// The computer espionage pass of the world turn.
class PassTurnSpyStart {
public:
    // Runs this pass for country x (1 to 17) of the world turn.
    static void run(const TurnContext& turn, int x);

    // One mission of x, slot X holding x and its marker row loaded, against targetCountry with
    // selectedMission and totalPrice chosen: settled by the spy rule, both countries and the
    // marker stored, a framing's or rigged elections' relations changed, the spy news row added
    // and an overthrown leader's country lost. False, with nothing stored, for a target that is
    // protected against the mission or has no civilians.
    static bool sendMission(Zimo_Handler& h, RandomSource& random, int x);

    // The country being processed.
    static inline int ptssCountryID = 0;
};
