/*
 * Pits the education of two countries against each other to knock levels off one technology of the
 * target. The education gap sets the chance, a won roll draws the technology, and that technology
 * loses levels only if it stands at 2 or more. Otherwise the attack fails and the levels come back
 * unchanged.
 */
#include <array>

#include "rules/war/battle_pattern.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/codes/cyber_technology.h"
#include "state/codes/general.h"
#include "state/functions.h"

namespace {
// The drawn technology 1 to 13 names a target technology; 14 hits nothing.
constexpr std::int32_t kTechnologiesHit = CyberTechnology::kCount;
}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::CyberAttackTechnologies(
    RandomSource& random, std::int32_t TechEducationX, std::int32_t GeneralsX, std::int32_t TechEducationY,
    std::int32_t TechTroopsY, std::int32_t TechAPCsY, std::int32_t TechTanksY, std::int32_t TechRobotsY,
    std::int32_t TechAntiAirY, std::int32_t TechArtilleryY, std::int32_t TechJetsY, std::int32_t TechHelicoptersY,
    std::int32_t TechShipsY, std::int32_t TechSubmarinesY, std::int32_t TechAircraftCarriersY,
    std::int32_t TechBallisticY, std::int32_t TechAntiBallisticY) {
    namespace Out = CyberAttackTechnologiesOut;
    std::array<std::int64_t, Out::Count> r{};
    // The order must match the technology codes, since code n is read from position n - 1 and the
    // outputs are written in this same order.
    std::array<std::int64_t, kTechnologiesHit> levels{
        TechTroopsY,           TechAPCsY,      TechTanksY,        TechRobotsY, TechAntiAirY,
        TechArtilleryY,        TechJetsY,      TechHelicoptersY,  TechShipsY,  TechSubmarinesY,
        TechAircraftCarriersY, TechBallisticY, TechAntiBallisticY};

    std::int64_t education = TechEducationX;
    // The bonus counts whole hundreds only: 250 becomes 270, while 99 gains nothing.
    if (GeneralsX == General::Tehrani || GeneralsX == General::Jaber) education += (education / 100) * 10;
    const std::int64_t difference = education - TechEducationY;
    // Equal education gives 5. Trailing by 5 or more gives 0 or less, which the test below rejects
    // whatever the roll.
    const std::int64_t chance = 5 + difference;

    const std::int32_t roll = Functions::generateNum(random, 100, 1);
    bool success = false;
    if (chance >= 1 && chance >= roll) {
        const std::int32_t drawn = Functions::generateRandNum(random, 1, 14);
        r[Out::technologyDrawn] = drawn;
        if (CyberTechnology::isTechnology(drawn)) {
            std::int64_t& level = levels[static_cast<std::size_t>(drawn - 1)];
            if (level >= 2) {
                // A loss of this size still leaves at least level 1: level 3 allows 2, level 9
                // allows 5.
                const std::int64_t most = level < 6 ? level - 1 : 5;
                r[Out::maxLoss] = most;
                r[Out::levelsLost] = battle::drawUpTo(random, most + 1);
                level -= r[Out::levelsLost];
                success = true;
            }
        }
    }

    for (std::size_t i = 0; i < levels.size(); ++i) r[Out::techTroopsAfter + i] = levels[i];
    r[Out::chance] = chance;
    r[Out::success] = success ? 1 : 0;
    r[Out::educationDifference] = difference < 0 ? -difference : difference;
    r[Out::unused] = 0;
    return battle::texts(r);
}
