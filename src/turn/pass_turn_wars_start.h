#pragma once
#include <functional>

class RandomSource;
class Zimo_Handler;
struct TurnContext;

// The computer war pass of the world turn.
class PassTurnWarsStart {
public:
    // Runs this pass for country x (1 to 17) of the world turn.
    static void run(const TurnContext& turn, int x);

    // The war operation of the pass: the caller loads the acting country into slot X and sets
    // targetCountry, selectedMission and borderAction.
    static void WarOperationSent(Zimo_Handler& h, RandomSource& random);

    // Set when the running call sent at least one war operation.
    static inline bool sentAttack = false;
    // Land masses of the war operation's two countries.
    static inline int LandMassX = 0;
    static inline int LandMassY = 0;

    // When set, run() hands each admitted operation to this instead of WarOperationSent (tests
    // watch the pass's choices without resolving the battles).
    static inline std::function<void()> operationSender;
};
