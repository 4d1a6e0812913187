/*
 * Lands a squad from the sea to sink the target's ships. fightSquads settles the troops on both
 * sides, a roll against its chance follows, and only a won roll leads to a draw for the ships.
 * Sinking nothing turns the attack into a failure, but the troop losses stand either way.
 */
#include "rules/war/squad_battle.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/codes/general.h"
#include "state/functions.h"

namespace {

namespace G = General;
// A squad needs its fifty troops to land from the sea.
constexpr std::int64_t kLandingTroops = 50;
}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::DeepSea(RandomSource& random, std::int64_t Troops, std::int32_t TroopsTech,
                                                std::int64_t TroopsY, std::int32_t TroopsTechY, std::int32_t ShipsY,
                                                std::int32_t GeneralsX, std::int32_t GeneralsY) {
    namespace Out = DeepSeaOut;
    std::array<std::int64_t, Out::Count> r{};
    const SquadBattle fight =
        fightSquads(random, Troops, TroopsTech, TroopsY, TroopsTechY, GeneralsX, GeneralsY, kLandingTroops,
                    {{10, {G::Demir, G::Petrou}},
                     {5, {G::Nasser, G::Khoury, G::AlSaid, G::Darwish}},
                     {3, {G::Rahimi, G::AlHarbi, G::AlThani}}});

    const std::int32_t draw = battle::successDraw(random);
    bool success = draw <= fight.chance;
    std::int64_t ships = ShipsY;
    if (success) {
        // The draw is held to the ships present: with 2 ships, a draw of 3 sinks 2 and leaves 0.
        r[Out::shipsSunk] = battle::atMost(Functions::generateRandNum(random, 1, 4), ships);
        ships -= r[Out::shipsSunk];
        // A target without ships gives nothing to sink, so a draw within the chance can still be
        // reported with success 0.
        if (r[Out::shipsSunk] == 0) success = false;
    }

    r[Out::troopsAfter] = Troops - fight.troopsLost;
    r[Out::attackStrength] = fight.attack;
    r[Out::troopsTech] = TroopsTech;
    r[Out::targetTroopsAfter] = TroopsY - fight.targetTroopsLost;
    r[Out::targetTroopsTech] = TroopsTechY;
    r[Out::defenceStrength] = fight.defence;
    r[Out::ratio] = fight.matchup.ratio;
    r[Out::chance] = fight.chance;
    r[Out::attackerMaxLoss] = fight.attackerMaxLoss;
    r[Out::targetMaxLoss] = fight.targetMaxLoss;
    r[Out::troopsLost] = fight.troopsLost;
    r[Out::targetTroopsLost] = fight.targetTroopsLost;
    r[Out::successDraw] = draw;
    r[Out::targetShipsAfter] = ships;
    r[Out::success] = success ? 1 : 0;
    return battle::texts(r);
}
