#pragma once
// The bribe menus' choices apart from the screens: the values the pool buttons pass (none, the
// amounts in millions, all the money), the rate each rate button stands for, and what choosing
// them does, for the player's own proposal or for a counter-bribe against a resolution naming the
// player's country (the resolution in the handler's working fields).
#include <array>
#include <cstddef>

class Zimo_Handler;

namespace unbribe {

inline constexpr int kNoPool = 1;
inline constexpr int kAllMoney = 23;
// A pool choice below this is "none".
inline constexpr int kLeastPool = 2;
// A counter-bribe flow (addBribe): the playing country answers a resolution against itself.
inline constexpr int kCounterBribe = 1;

inline constexpr std::array<int, 23> kPoolChoices{kNoPool, 500,   1000,  1500,  2000,  2500,  3000,     4000,
                                                  5000,    6000,  7000,  8000,  9000,  10000, 15000,    20000,
                                                  25000,   30000, 35000, 40000, 45000, 50000, kAllMoney};

// The rate of rate button n (1 to 22) is kRates[n - 1]: money per million civilians of a bribed
// voter.
inline constexpr std::array<int, 22> kRates{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                            23, 25, 30, 35, 40, 45, 50, 55, 60, 85, 100};

// The rate of a button; 0 for a value without a button.
constexpr int rateOfButton(int button) {
    if (button < 1 || button > static_cast<int>(kRates.size())) return 0;
    return kRates[static_cast<std::size_t>(button - 1)];
}

enum class PoolEnd {
    Refused,     // the money doesn't cover it: message 6, back to the pool menu
    ChooseRate,  // a pool: on to the rate
    Done,        // none: back to the United Nations screen
};
// Resolves and checks the pool of a choice (slot X as the menu loaded it). None records pool and
// rate 1; as a counter-bribe that is stored as the answer "nothing".
PoolEnd choosePool(Zimo_Handler& h, int choice);

enum class RateEnd { UnitedNations, Votes };
// Takes the rate of a button. As a counter-bribe it pays the pool from slot X and stores the
// resolution; the votes follow for a stored resolution.
RateEnd chooseRate(Zimo_Handler& h, int button);

}  // namespace unbribe
