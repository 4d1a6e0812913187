/*
 * Fights out a commando attack and reports it as text. fightSquads settles the strengths, the
 * chance and the losses of both sides; a separate roll afterwards decides success and leaves those
 * losses as they are.
 */
#include "rules/war/squad_battle.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/codes/general.h"

namespace {

namespace G = General;
// The squad of fifty goes in only when one more troop stays behind.
constexpr std::int64_t kCommandoTroops = 51;
}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::CommandoAttack(RandomSource& random, std::int64_t Troops,
                                                       std::int32_t TroopsTech, std::int64_t TroopsY,
                                                       std::int32_t TroopsTechY, std::int32_t GeneralsX,
                                                       std::int32_t GeneralsY) {
    namespace Out = CommandoAttackOut;
    std::array<std::int64_t, Out::Count> r{};
    const SquadBattle fight =
        fightSquads(random, Troops, TroopsTech, TroopsY, TroopsTechY, GeneralsX, GeneralsY, kCommandoTroops,
                    {{10, {G::AlSaid, G::Darwish}},
                     {5, {G::Nasser, G::Khoury, G::Demir}},
                     {3, {G::Rahimi, G::AlHarbi, G::Petrou, G::AlThani}}});
    // Drawn after the fight, so whatever fightSquads takes from the same random source comes
    // first; swapping the two would change which numbers each receives.
    const std::int32_t draw = battle::successDraw(random);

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
    // The limit itself succeeds: a chance of 60 is met by a draw of 60 but not by 61. Success
    // needs no damage to the target.
    r[Out::success] = draw <= fight.chance ? 1 : 0;
    return battle::texts(r);
}
