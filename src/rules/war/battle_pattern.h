#pragma once
// The steps most attack rules share: strengths from counts, technologies and generals, the
// land-mass reduction of anti-air defences, the single-precision pass, the match-up of two
// strengths, loss caps, loss draws and the success draw.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "state/random.h"

namespace battle {

// Generals that raise a side's strength by percent.
struct GeneralBonus {
    std::int32_t percent;
    std::initializer_list<std::int32_t> generals;
};

// The percent the general gives under the table, 0 when it is not listed.
std::int32_t generalPercent(std::int32_t general, std::initializer_list<GeneralBonus> table);

// count × technology in 32 bits (wrapping), 0 when either is below 1.
std::int32_t strength(std::int32_t count, std::int32_t technology);

// strength + (strength / 100) × percent, wrapping in 32 bits like the strength itself.
std::int32_t addPercent(std::int32_t strength, std::int32_t percent);
std::int64_t addPercent64(std::int64_t strength, std::int32_t percent);

// The strength through single precision, rounded half to even (exact up to 2^24).
std::int32_t singlePrecision(std::int32_t strength);

// Large countries spread their anti-air thin: from threshold on, the defence is divided by the
// fourth root of the land mass in thousands, in single precision, truncated.
std::int32_t reduceByLandMass(std::int32_t defence, std::int32_t landMass, std::int32_t threshold);

// Who is stronger and by how much.
enum class Side {
    attackerStronger,  // both above 0, attacker strictly stronger
    defenderAtLeast,   // both above 0, defender at least as strong
    defenderNone,      // attacker above 0, defender 0
    attackerNone,      // attacker 0
};

struct Matchup {
    Side side;
    std::int64_t ratio;  // larger / smaller as whole numbers; 0 unless both sides fight
};

Matchup matchup(std::int64_t attack, std::int64_t defence);

// "N → /d": the count itself while below n, else count / d.
std::int64_t capBelow(std::int64_t count, std::int64_t n, std::int64_t d);

// A draw of 1 to max, the range brought into the generator's 32 bits.
std::int64_t drawUpTo(RandomSource& random, std::int64_t max);

// A loss draw of 1 to cap + 1; the loss is the draw, at most the units present.
struct Loss {
    std::int64_t draw = 0;
    std::int64_t lost = 0;
};
Loss drawLoss(RandomSource& random, std::int64_t cap, std::int64_t present);
// value, at most present and never below 0.
std::int64_t atMost(std::int64_t value, std::int64_t present);

// The success draw, 1 to 101.
std::int32_t successDraw(RandomSource& random);

// A rule's result values as its decimal texts, in order.
template <std::size_t N>
std::vector<std::string> texts(const std::array<std::int64_t, N>& values) {
    std::vector<std::string> out;
    out.reserve(N);
    for (std::int64_t value : values) out.push_back(std::to_string(value));
    return out;
}

}  // namespace battle
