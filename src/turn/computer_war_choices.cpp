// The bands of a computer country's war action and the choice of its warhead.
#include "turn/computer_war_choices.h"

#include <limits>

#include "rules/war/war.h"
#include "state/constants.h"
#include "state/zimo_handler.h"

namespace computer_war_choice {
namespace {

namespace C = Constants;
using Requirement = bool (*)(const Zimo_Handler&);

constexpr int kAnyA = std::numeric_limits<int>::max();

// One band: d from..to gives `action` when a is at most maxA and the requirement holds.
struct Choice {
    int action;
    int maxA;
    Requirement requirement;
    bool holds(int a, const Zimo_Handler& h) const { return a <= maxA && requirement(h); }
};
struct FirstBand {
    int from, to;
    Choice choice;
};
struct SecondBand {
    int from, to;
    Choice choice;
    Choice lastResort;  // action 0: none
};

constexpr Requirement none = [](const Zimo_Handler&) { return true; };
constexpr Requirement artillery = [](const Zimo_Handler& h) { return h.ArtilleryX >= C::MinimumArtilleryBarrage; };
constexpr Requirement helicopters = [](const Zimo_Handler& h) { return h.HelicoptersX >= C::MinimumSeekAndDestroy; };
constexpr Requirement ships = [](const Zimo_Handler& h) { return h.ShipsX >= C::MinimumNavyAttack; };
constexpr Requirement uavs = [](const Zimo_Handler& h) { return h.UAVsX >= C::MinimumUAVsSwarmAttack; };
constexpr Requirement troopsDeepSea = [](const Zimo_Handler& h) { return h.TroopsX >= C::MinimumDeepSea; };
constexpr Requirement jetsBlackjack = [](const Zimo_Handler& h) { return h.JetsX >= C::MinimumBlackjack; };
constexpr Requirement submarines = [](const Zimo_Handler& h) { return h.SubmarinesX >= C::MinimumStealthAttack; };
constexpr Requirement fleet = [](const Zimo_Handler& h) {
    return h.ShipsX >= C::MinimumStormAtSea && h.SubmarinesX >= C::MinimumStormAtSea;
};
constexpr Requirement troopsCommando = [](const Zimo_Handler& h) { return h.TroopsX >= C::MinimumCommandoAttack; };
constexpr Requirement jetsMilitary = [](const Zimo_Handler& h) { return h.JetsX >= C::MinimumJetsMilitary; };
constexpr Requirement jetsIndustry = [](const Zimo_Handler& h) { return h.JetsX >= C::MinimumJetsIndustirial; };
constexpr Requirement jetsTechnology = [](const Zimo_Handler& h) { return h.JetsX >= C::MinimumJetsTechnology; };
constexpr Requirement jetsCivilians = [](const Zimo_Handler& h) { return h.JetsX >= C::MinimumJetsCivilians; };
constexpr Requirement weather = [](const Zimo_Handler& h) {
    return h.TechEnergyX == C::MaxLevelsEnergy && h.MoneyX >= C::WeatherControlCost;
};

namespace A = WarAction;

constexpr FirstBand kFirst[] = {
    {1, 80, {A::CyberAttack, kAnyA, none}},
    {81, 140, {A::ArtilleryBarrage, kAnyA, artillery}},
    {141, 200, {A::SeekAndDestroy, 2, helicopters}},
    {201, 250, {A::NavalAttack, 2, ships}},
    {251, 310, {A::SwarmOfAttackDrones, kAnyA, uavs}},
    {311, 350, {A::DeepSea, kAnyA, troopsDeepSea}},
    {351, 425, {A::Blackjack, kAnyA, jetsBlackjack}},
    {426, 500, {A::StealthAttack, kAnyA, submarines}},
    {501, 575, {A::SeaPowerBattle, 0, fleet}},
    {576, 625, {A::CommandoAttack, 0, troopsCommando}},
    {626, 750, {A::BombMilitary, 2, jetsMilitary}},
    {751, 875, {A::BombIndustry, 1, jetsIndustry}},
    {876, 950, {A::BombWarheads, 2, jetsTechnology}},
    {951, 960, {A::BombCivilians, 0, jetsCivilians}},
    {961, 1000, {A::WeatherControl, kAnyA, weather}},
};

constexpr Choice kNoResort{0, kAnyA, none};
constexpr Choice kSeekIfFew{A::SeekAndDestroy, 1, helicopters};
constexpr Choice kBarrage{A::ArtilleryBarrage, kAnyA, artillery};

constexpr SecondBand kSecond[] = {
    {1, 250, {A::CyberAttack, kAnyA, none}, kNoResort},
    {251, 450, {A::NavalAttack, kAnyA, ships}, kSeekIfFew},
    {451, 500, {A::BombMilitary, 2, jetsMilitary}, kSeekIfFew},
    {501, 750, {A::BombMilitary, 2, jetsMilitary}, kBarrage},
    {751, 800, {A::BombIndustry, 0, jetsIndustry}, kBarrage},
    {801, 990, {A::BombIndustry, 0, jetsIndustry}, kNoResort},
    {991, 1000, {A::BombCivilians, 0, jetsCivilians}, kNoResort},
};

constexpr int kConventional = A::MissileConventional;
constexpr int kChemical = A::MissileChemical;
constexpr int kBiological = A::MissileBiological;
constexpr int kNuclear = A::MissileNuclear;
// The strength rule applies to draws r up to this.
constexpr int kStrengthRuleChance = 7;
constexpr int kStrongArmy = 100000;

bool nuclearReady(const Zimo_Handler& h) { return h.TechNuclearWarHeadX == C::MaxLevelsAtom; }
bool biologicalReady(const Zimo_Handler& h) { return h.TechBiologicalWarHeadX == C::MaxLevelsBiological; }
bool chemicalReady(const Zimo_Handler& h) { return h.TechChemicalWarHeadX == C::MaxLevelsChemical; }

}  // namespace

int firstChoice(int d, int a, const Zimo_Handler& h) {
    for (const FirstBand& b : kFirst) {
        if (d >= b.from && d <= b.to) return b.choice.holds(a, h) ? b.choice.action : 0;
    }
    return 0;
}

int secondChoice(int d, int a, const Zimo_Handler& h) {
    for (const SecondBand& b : kSecond) {
        if (d < b.from || d > b.to) continue;
        if (b.choice.holds(a, h)) return b.choice.action;
        return b.lastResort.action != 0 && b.lastResort.holds(a, h) ? b.lastResort.action : 0;
    }
    return 0;
}

int chooseAction(int d, int a, const Zimo_Handler& h) {
    const int first = firstChoice(d, a, h);
    return first != 0 ? first : secondChoice(d, a, h);
}

int bestWarhead(const Zimo_Handler& h) {
    if (nuclearReady(h)) return kNuclear;
    if (biologicalReady(h)) return kBiological;
    if (chemicalReady(h)) return kChemical;
    return kConventional;
}

int strengthWarhead(int a, const Zimo_Handler& h) {
    const bool strongArmy = h.ReservesX > kStrongArmy || h.TroopsX > kStrongArmy;
    const bool navy = h.ShipsX > 0 || h.SubmarinesX > 0 || h.AircraftCarriersX > 0;
    if (a <= 2 && strongArmy && navy) return kConventional;
    return bestWarhead(h);
}

int launchWarhead(std::int64_t base, int r, int a, const Zimo_Handler& h) {
    if (h.CiviliansX < base) {
        // 64 bits: base and the losses are civilian counts.
        const std::int64_t lost = base - h.CiviliansX;
        const std::int64_t u = base / 100;
        if (lost >= 20 * u && nuclearReady(h)) return kNuclear;
        if (lost >= 10 * u && biologicalReady(h)) return kBiological;
        if (lost >= 5 * u && chemicalReady(h)) return kChemical;
    }
    return r <= kStrengthRuleChance ? strengthWarhead(a, h) : 0;
}

}  // namespace computer_war_choice
