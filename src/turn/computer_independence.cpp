// A computer country gives a country it annexed back its independence: the freed country starts
// again with a small army and part of its people, allied with its liberator.
#include <array>
#include <cstdint>

#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/codes/unit_kind.h"
#include "state/handler/unit_kind_slots.h"
#include "state/zimo_handler.h"
#include "turn/aid_amounts.h"
#include "turn/aid_news_data.h"
#include "turn/computer_aid.h"
#include "turn/freed_country.h"
#include "turn/turn_amounts.h"
#include "world/map.h"

namespace {

using H = Zimo_Handler;

// The same amounts of troops, APCs and money serve three times: as the least the liberator must
// own, as what it pays, and as what the freed country starts with.
constexpr std::int64_t kPaidTroops = 20'000;
constexpr int kPaidAPCs = 250;
constexpr int kPaidMoney = 750;
constexpr std::int64_t kLeastCivilians = 1'000'000;
constexpr int kOutsidePowersStartAt = 8;
constexpr int kHighestOutsideRelation = 10;

// A computer liberator also takes the later technologies back to 0.
const std::array<int H::*, 7>& laterTechAtLevelZero() {
    // Built once and shared by later calls; each entry points to a slot Y field, so the resets
    // land on the freed country.
    static const std::array<int H::*, 7> fields{&H::TechFactoriesY, &H::TechSearchY,          &H::TechBlackoutY,
                                                &H::TechGasMasksY,  &H::TechNuclearSheltersY, &H::TechUzbekGuardsY,
                                                &H::TechSafeBankY};
    return fields;
}

// Reads slot X, which must already hold the liberator when giveIndependence is called. A country
// with exactly 750 money passes and is left with 0 after paying.
bool canFreeACountry(const H& h) {
    return h.DifficultyX != Difficulty::Zombies && h.TroopsX >= kPaidTroops && h.APCsX >= kPaidAPCs &&
           h.MoneyX >= kPaidMoney && h.CiviliansX >= kLeastCivilians;
}

// Taking 500 from 300 gives 0 rather than -200.
std::int64_t lessButNotBelowZero(std::int64_t value, std::int64_t taken) {
    const std::int64_t left = turn_amounts::saturatingAdd64(value, -taken);
    return left < 0 ? 0 : left;
}

// Overwrites slot Y in memory only; the caller saves it. People is the number leaving the
// liberator, so it replaces any civilians the freed country had on record.
void startAfresh(H& h, std::int64_t people) {
    h.MoneyY = kPaidMoney;
    h.ReservesY = 0;
    h.TroopsY = kPaidTroops;
    h.CiviliansY = people;
    h.RebelsY = 0;
    h.ScoreY = 0;
    h.APCsY = kPaidAPCs;
    // The freed country keeps only the APCs it was paid.
    for (const UnitKindSlots& unit : kUnitKindSlots)
        if (unit.kind != UnitKind::APCs) h.*unit.y = 0;
    for (int H::*level : freed_country::techAtLevelOne()) h.*level = 1;
    for (int H::*level : freed_country::techAtLevelZero()) h.*level = 0;
    for (int H::*level : laterTechAtLevelZero()) h.*level = 0;
    h.GeneralsY = 0;
    h.GeneralsSelectTimeY = 0;
    h.RelationsWithUSAY = h.RelationsWithRussiaY = h.RelationsWithEuropeY = h.RelationsWithChinaY =
        kOutsidePowersStartAt;
}

}  // namespace

void ComputerAid::giveIndependence(Zimo_Handler& h, RandomSource& random, int x, bool busy) {
    if (busy || !canFreeACountry(h)) return;
    h.getPlayerRelationDataX(x);
    // A result below 1 means there is no country to free, and nothing has been paid or changed at
    // that point.
    const int freed = Map::selectRandomTargetCountryGiveIndependence(h, random, x);
    if (freed < 1) return;

    h.getPlayingCountryDataX(x);
    h.getPlayingCountryDataY(freed);
    h.MoneyX = aid_amounts::minus(h.MoneyX, kPaidMoney);
    h.TroopsX = turn_amounts::saturatingAdd64(h.TroopsX, -kPaidTroops);
    h.APCsX = aid_amounts::minus(h.APCsX, kPaidAPCs);

    // Worked out from the liberator's civilians before any are taken away, since the same number
    // is both subtracted here and handed to the freed country.
    const std::int64_t people = freed_country::peopleLeaving(h.CiviliansX, freed);
    if (people >= 1) {
        h.CiviliansX = lessButNotBelowZero(h.CiviliansX, people);
        // The full number of people is taken from the rebels as well as from the civilians, so a
        // small rebel count drops to 0.
        h.RebelsX = lessButNotBelowZero(h.RebelsX, people);
    }
    startAfresh(h, people);
    // Each outside power warms to the liberator by one step, up to the cap: 9 becomes 10, and 10
    // stays 10.
    for (int* relation :
         {&h.RelationsWithUSAX, &h.RelationsWithRussiaX, &h.RelationsWithEuropeX, &h.RelationsWithChinaX})
        if (*relation < kHighestOutsideRelation) *relation += 1;
    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();

    // Row X was loaded before the pick, so only the freed country's row is still needed.
    h.getPlayerRelationDataY(freed);
    turn_amounts::setEntry(h.relationsIDY, x, RelationEntry::Allied);
    turn_amounts::setEntry(h.relationsIDX, freed, RelationEntry::Allied);
    // The entry for the freed country in its own row carries its status, which is why it is set to
    // Independent beside the two alliance entries.
    turn_amounts::setEntry(h.relationsIDY, freed, RelationEntry::Independent);
    h.updatePlayerDiplomacyY(1);
    h.updatePlayerDiplomacyX(1);

    // Runs once both countries and both relation rows have been saved.
    h.giveIndependence(x, freed);
    h.addDiplomacyNews(x, freed, AidNewsCode::Independence, 0, IntArray::zeros(PlainAidNewsData::count));
}
