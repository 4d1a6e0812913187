#pragma once
#include <cstdint>

#include "state/shared_array.h"

class Zimo_Handler;
struct TurnContext;

// The border forces and military industry pass of the world turn.
class PassTurnBordersCheck {
public:
    // Runs this pass for country x (1 to 17) of the world turn.
    static void run(const TurnContext& turn, int x);

    // Active troops plus reserves of every enemy of relation slot X (each loaded into country
    // slot T), summed in 64 bits.
    static std::int64_t checkWarsRecruit(Zimo_Handler& h);
    // The battle data of the war news this pass writes: two zeros.
    static LongArray getFreshArray();

    // The call in progress: the country, its active-duty level and the counts over its rows.
    static inline int ptbcCountryID = 0;
    static inline int activeDutyTroops = 0;
    static inline int CountriesAtWarBFX = 0;
    static inline int CountriesAtWarWithBorderBFX = 0;
    static inline int CountriesAtWarWithSeaInvasionBFX = 0;
    static inline int CountriesWithBorderBFX = 0;
    static inline int CountriesAtWarWithSeaInvasionBFY = 0;
    static inline int ForcesBackFromBorderBFX = 0;
    // 1 while the front in hand was just brought home.
    static inline int bringBackForcesFromInvadeBFX = 0;
    // The border row / sea-invasion row must be stored at the end of the call.
    static inline bool updateBordersTable = false;
    static inline bool updateSeaInvadeTable = false;
};
