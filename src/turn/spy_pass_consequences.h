#pragma once
// What a spy mission does beyond the spy rule, for the computer countries' missions and the
// spy centre's alike: the relations a framing or rigged elections change. Both work on the
// handler's mission fields and relation slots.
class RandomSource;
class Zimo_Handler;

namespace spy_pass {

// The relation levels with the target a country framed for a mission may stand at (both ends
// included). The spy centre frames among more countries than the computer countries do.
struct BlameBand {
    int lowest;
    int highest;
};
inline constexpr BlameBand kComputerBlameBand{4, 8};
inline constexpr BlameBand kSpyCenterBlameBand{4, 10};

// After a successful framing of targetCountry by x: a third country whose relation with the
// target lies in the band takes the blame and both their relations drop by DataHolder2 (never
// below war, status codes kept), which then names that country. Without one the mission is
// recorded as failed (SpyIndex 18).
void blameThirdCountry(Zimo_Handler& h, RandomSource& random, int x, BlameBand band);

// After elections of targetCountry rigged by x: the two become allies. Slot X holds x's
// stored row afterwards.
void allyAfterRiggedElections(Zimo_Handler& h, int x);

}  // namespace spy_pass
