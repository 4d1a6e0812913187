// The bands of a computer country's war action and the choice of its warhead.
#include "turn/computer_war_choices.h"

#include <limits>

#include "state/codes/war_action.h"
#include "state/constants.h"
#include "state/zimo_handler.h"

namespace computer_war_choice {
namespace {

namespace C = Constants;
using Requirement = bool (*)(const Zimo_Handler&);

// The largest int, so that the test a <= maxA holds for every a and the band has no limit on the
// number of wars.
constexpr int kAnyA = std::numeric_limits<int>::max();

// One band: d above the previous band's end up to `to` gives `action` when a is at most maxA and
// the requirement holds.
struct Choice {
    int action;
    int maxA;
    Requirement requirement;
    // The limit on a is inclusive: a maxA of 2 still allows two countries at war, and 0 allows the
    // action only when a is 0.
    bool holds(int a, const Zimo_Handler& h) const { return a <= maxA && requirement(h); }
};
// Only the end is stored; firstChoice derives the start from the band before, so the rows must
// stay in ascending order of `to`.
struct FirstBand {
    int to;
    Choice choice;
};
// Holds both ends, unlike FirstBand, so a row can be read on its own. The last resort has its own
// limit on a and its own requirement.
struct SecondBand {
    int from, to;
    Choice choice;
    Choice lastResort;  // action 0: none
};

// Lambdas without captures convert to plain function pointers, which lets the tables below be
// constexpr. This one always holds, for actions that need no units.
constexpr Requirement none = [](const Zimo_Handler&) { return true; };
constexpr Requirement artillery = [](const Zimo_Handler& h) { return h.ArtilleryX >= C::MinimumArtilleryBarrage; };
constexpr Requirement helicopters = [](const Zimo_Handler& h) { return h.HelicoptersX >= C::MinimumSeekAndDestroy; };
constexpr Requirement ships = [](const Zimo_Handler& h) { return h.ShipsX >= C::MinimumNavyAttack; };
constexpr Requirement uavs = [](const Zimo_Handler& h) { return h.UAVsX >= C::MinimumUAVsSwarmAttack; };
constexpr Requirement troopsDeepSea = [](const Zimo_Handler& h) { return h.TroopsX >= C::MinimumDeepSea; };
constexpr Requirement jetsBlackjack = [](const Zimo_Handler& h) { return h.JetsX >= C::MinimumBlackjack; };
constexpr Requirement submarines = [](const Zimo_Handler& h) { return h.SubmarinesX >= C::MinimumStealthAttack; };
// Ships and submarines must each reach the minimum; a surplus of one doesn't make up for the
// other.
constexpr Requirement fleet = [](const Zimo_Handler& h) {
    return h.ShipsX >= C::MinimumStormAtSea && h.SubmarinesX >= C::MinimumStormAtSea;
};
constexpr Requirement troopsCommando = [](const Zimo_Handler& h) { return h.TroopsX >= C::MinimumCommandoAttack; };
constexpr Requirement jetsMilitary = [](const Zimo_Handler& h) { return h.JetsX >= C::MinimumJetsMilitary; };
constexpr Requirement jetsIndustry = [](const Zimo_Handler& h) { return h.JetsX >= C::MinimumJetsIndustirial; };
constexpr Requirement jetsTechnology = [](const Zimo_Handler& h) { return h.JetsX >= C::MinimumJetsTechnology; };
constexpr Requirement jetsCivilians = [](const Zimo_Handler& h) { return h.JetsX >= C::MinimumJetsCivilians; };
// Needs the energy level to equal its maximum and the money to cover the cost. The money is only
// compared here, not deducted.
constexpr Requirement weather = [](const Zimo_Handler& h) {
    return h.TechEnergyX == C::MaxLevelsEnergy && h.MoneyX >= C::WeatherControlCost;
};

namespace A = WarAction;

// Consecutive from 1, with the ends the computer's war tendencies name.
constexpr FirstBand kFirst[] = {
    {C::ChanceForCyberAttackMilitary, {A::CyberAttack, kAnyA, none}},
    {C::ChanceForArtilleryBarrage, {A::ArtilleryBarrage, kAnyA, artillery}},
    {C::ChanceForSeekAndDestroy, {A::SeekAndDestroy, 2, helicopters}},
    {C::ChanceForNavyAttack, {A::NavalAttack, 2, ships}},
    {C::ChanceForSwarmOfAttackDrones, {A::SwarmOfAttackDrones, kAnyA, uavs}},
    {C::ChanceForDeepSea, {A::DeepSea, kAnyA, troopsDeepSea}},
    {C::ChanceForBlackjack, {A::Blackjack, kAnyA, jetsBlackjack}},
    {C::ChanceForStealthAttack, {A::StealthAttack, kAnyA, submarines}},
    {C::ChanceForStormAtSea, {A::SeaPowerBattle, 0, fleet}},
    {C::ChanceForCommandoAttack, {A::CommandoAttack, 0, troopsCommando}},
    {C::ChanceForJetsBombMilitary, {A::BombMilitary, 2, jetsMilitary}},
    {C::ChanceForJetsBombIndustirial, {A::BombIndustry, 1, jetsIndustry}},
    {C::ChanceForJetsBombTechnology, {A::BombWarheads, 2, jetsTechnology}},
    {C::ChanceForJetsBombCivilians, {A::BombCivilians, 0, jetsCivilians}},
    {C::ChanceForWeatherControlWeapon, {A::WeatherControl, kAnyA, weather}},
};

// Its requirement always holds, so the action 0 is what marks it as empty; secondChoice checks for
// that.
constexpr Choice kNoResort{0, kAnyA, none};
// Stricter than the same action in the first table: at most one country at war instead of two.
constexpr Choice kSeekIfFew{A::SeekAndDestroy, 1, helicopters};
constexpr Choice kBarrage{A::ArtilleryBarrage, kAnyA, artillery};

// The rows cover 1 to 1000 without gap or overlap. With d = 470, a = 2 and enough jets the result
// is BombMilitary; without the jets the last resort is SeekAndDestroy, which a = 2 rules out, so
// the result is 0.
constexpr SecondBand kSecond[] = {
    {1, 250, {A::CyberAttack, kAnyA, none}, kNoResort},
    {251, 450, {A::NavalAttack, kAnyA, ships}, kSeekIfFew},
    {451, 500, {A::BombMilitary, 2, jetsMilitary}, kSeekIfFew},
    {501, 750, {A::BombMilitary, 2, jetsMilitary}, kBarrage},
    {751, 800, {A::BombIndustry, 0, jetsIndustry}, kBarrage},
    {801, 990, {A::BombIndustry, 0, jetsIndustry}, kNoResort},
    {991, 1000, {A::BombCivilians, 0, jetsCivilians}, kNoResort},
};

// The warheads are war action codes, so the functions below return a value that can be used
// directly as an action.
constexpr int kConventional = A::MissileConventional;
constexpr int kChemical = A::MissileChemical;
constexpr int kBiological = A::MissileBiological;
constexpr int kNuclear = A::MissileNuclear;
constexpr int kStrongArmy = 100000;

// Ready means a level exactly equal to the maximum; partial research doesn't count. The next two
// tests work the same way.
bool nuclearReady(const Zimo_Handler& h) { return h.TechNuclearWarHeadX == C::MaxLevelsAtom; }
bool biologicalReady(const Zimo_Handler& h) { return h.TechBiologicalWarHeadX == C::MaxLevelsBiological; }
bool chemicalReady(const Zimo_Handler& h) { return h.TechChemicalWarHeadX == C::MaxLevelsChemical; }

}  // namespace

int firstChoice(int d, int a, const Zimo_Handler& h) {
    int from = 1;
    for (const FirstBand& b : kFirst) {
        // The band holding d settles the result. When its condition fails the answer is 0 and
        // later bands aren't tried.
        if (d >= from && d <= b.to) return b.choice.holds(a, h) ? b.choice.action : 0;
        from = b.to + 1;
    }
    return 0;
}

int secondChoice(int d, int a, const Zimo_Handler& h) {
    for (const SecondBand& b : kSecond) {
        if (d < b.from || d > b.to) continue;
        if (b.choice.holds(a, h)) return b.choice.action;
        // The last resort is tested against the same a and forces as the choice it replaces.
        return b.lastResort.action != 0 && b.lastResort.holds(a, h) ? b.lastResort.action : 0;
    }
    return 0;
}

int chooseAction(int d, int a, const Zimo_Handler& h) {
    // Both tables are read with the same d, with no second draw. A draw whose first choice fails
    // therefore lands in one fixed band of the second table.
    const int first = firstChoice(d, a, h);
    return first != 0 ? first : secondChoice(d, a, h);
}

// Tested in order of preference, so a country with several completed warheads gets the first one
// listed. The conventional one has no requirement, which means the result is never 0.
int bestWarhead(const Zimo_Handler& h) {
    if (nuclearReady(h)) return kNuclear;
    if (biologicalReady(h)) return kBiological;
    if (chemicalReady(h)) return kChemical;
    return kConventional;
}

int strengthWarhead(int a, const Zimo_Handler& h) {
    // Strictly more than 100,000 reserves or troops; the two aren't added together.
    const bool strongArmy = h.ReservesX > kStrongArmy || h.TroopsX > kStrongArmy;
    const bool navy = h.ShipsX > 0 || h.SubmarinesX > 0 || h.AircraftCarriersX > 0;
    // All three conditions are needed. With a = 2, 100,001 troops and one ship the launch is
    // conventional; at a = 3 the same forces fire their best warhead.
    if (a <= 2 && strongArmy && navy) return kConventional;
    return bestWarhead(h);
}

int launchWarhead(std::int64_t base, int r, int a, const Zimo_Handler& h) {
    // Losses are looked at first and don't depend on r. If no branch here returns, the draw below
    // still decides.
    if (h.CiviliansX < base) {
        // 64 bits: base and the losses are civilian counts.
        const std::int64_t lost = base - h.CiviliansX;
        // One percent of the starting civilians, rounded down: a base of 1,050 gives 10, so a
        // chance constant of 20 would ask for 200 lost. A base under 100 gives 0, and then any
        // loss reaches all three thresholds.
        const std::int64_t u = base / 100;
        // A threshold that is reached without the matching warhead falls through to the next line
        // rather than ending the choice.
        if (lost >= C::ChanceToFireBalissticNuclear * u && nuclearReady(h)) return kNuclear;
        if (lost >= C::ChanceToFireBalissticBiological * u && biologicalReady(h)) return kBiological;
        if (lost >= C::ChanceToFireBalissticChemicals * u && chemicalReady(h)) return kChemical;
    }
    // The strength rule applies to draws r up to this chance.
    return r <= C::ChanceToFireBalissticInCaseOfWar ? strengthWarhead(a, h) : 0;
}

}  // namespace computer_war_choice
