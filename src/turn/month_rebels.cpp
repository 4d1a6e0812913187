// Rebels and chance in a country's month.
#include <cstdint>

#include "state/arith.h"
#include "state/codes/relation_entry.h"
#include "state/random.h"
#include "state/zimo_handler.h"
#include "turn/computer_war_operation.h"
#include "turn/month_steps.h"
#include "turn/pass_turn_functions.h"
#include "turn/turn_amounts.h"
#include "turn/turn_news_rules.h"
#include "world/losing.h"

namespace {

using turn_amounts::clampToInt32;
using turn_amounts::entryOf;

constexpr int kAttackOwnRebels = 120;

// Both values are narrowed before the test, so what is checked is exactly what the news row
// receives. A result without a positive amount is not reported, even if it has a code.
void reportIfAny(Zimo_Handler& h, int x, std::int64_t code, std::int64_t amount) {
    const int c = low32(code);
    const int a = low32(amount);
    if (c > 0 && a > 0) h.addGeneralNews(x, c, a);
}

// Hands the slot X forces to the rule and writes back the totals it returns, not differences.
// Rebels and troops are taken over at full width; the other counts are clamped because their
// fields are 32-bit. The country row is not saved here.
void rebelAction(Zimo_Handler& h, RandomSource& random, int x) {
    using R = RebelsActionResult;
    const auto r = TurnNewsRules::getRandomRebelsAction(random, h.RebelsX, h.TroopsX, h.APCsX, h.TanksX, h.AntiAirX,
                                                        h.ArtilleryX, h.JetsX, h.HelicoptersX, h.ShipsX, h.SubmarinesX,
                                                        h.BallisticMissilesX, h.AntiBallisticMissilesX);
    h.RebelsX = r[R::Rebels];
    h.TroopsX = r[R::Troops];
    h.APCsX = clampToInt32(r[R::APCs]);
    h.TanksX = clampToInt32(r[R::Tanks]);
    h.AntiAirX = clampToInt32(r[R::AntiAir]);
    h.ArtilleryX = clampToInt32(r[R::Artillery]);
    h.JetsX = clampToInt32(r[R::Jets]);
    h.HelicoptersX = clampToInt32(r[R::Helicopters]);
    h.ShipsX = clampToInt32(r[R::Ships]);
    h.SubmarinesX = clampToInt32(r[R::Submarines]);
    h.BallisticMissilesX = clampToInt32(r[R::BallisticMissiles]);
    h.AntiBallisticMissilesX = clampToInt32(r[R::AntiBallisticMissiles]);
    reportIfAny(h, x, r[R::newsCode], r[R::amount]);
}

// Works like rebelAction but also covers money and civilians, and leaves the rebels alone.
void randomEvent(Zimo_Handler& h, RandomSource& random, int x) {
    using E = RandomEventResult;
    const auto r = TurnNewsRules::getRandomEventAction(random, h.MoneyX, h.CiviliansX, h.TroopsX, h.APCsX, h.TanksX,
                                                       h.AntiAirX, h.ArtilleryX, h.JetsX, h.HelicoptersX, h.ShipsX,
                                                       h.SubmarinesX, h.BallisticMissilesX, h.AntiBallisticMissilesX);
    h.MoneyX = clampToInt32(r[E::Money]);
    h.CiviliansX = r[E::Civilians];
    h.TroopsX = r[E::Troops];
    h.APCsX = clampToInt32(r[E::APCs]);
    h.TanksX = clampToInt32(r[E::Tanks]);
    h.AntiAirX = clampToInt32(r[E::AntiAir]);
    h.ArtilleryX = clampToInt32(r[E::Artillery]);
    h.JetsX = clampToInt32(r[E::Jets]);
    h.HelicoptersX = clampToInt32(r[E::Helicopters]);
    h.ShipsX = clampToInt32(r[E::Ships]);
    h.SubmarinesX = clampToInt32(r[E::Submarines]);
    h.BallisticMissilesX = clampToInt32(r[E::BallisticMissiles]);
    h.AntiBallisticMissilesX = clampToInt32(r[E::AntiBallisticMissiles]);
    reportIfAny(h, x, r[E::newsCode], r[E::amount]);
}

}  // namespace

void month_steps::rebelsAndEvents(Zimo_Handler& h, RandomSource& random, int x) {
    // The rebels take the country: more rebels than 80 per whole hundred civilians, one month in five.
    const int victory = random.draw(1, 100);
    // With 10,050 civilians the limit is 100 * 80 = 8,000, so it takes 8,001 rebels. Below 100
    // civilians the limit is 0 and a single rebel is enough. The draw is made before this test, so
    // the random sequence moves on whether or not the rebels are strong enough.
    if (h.RebelsX > (h.CiviliansX / 100) * 80 && h.RebelsX >= 1 && victory >= 81 && h.CiviliansX >= 1) {
        h.LostType = RelationEntry::WoundUp;
        // The later steps all require CiviliansX >= 1, so this zero is what makes them pass over a
        // fallen country.
        h.CiviliansX = 0;
        turn_amounts::setEntry(h.CheckActivePlayer, x, 0);
        // Saved before the losing step, so that the stored row already shows no civilians when it
        // runs.
        h.updatePlayerCountryDataX();
        Losing::updateLosing(h, x, RelationEntry::WoundUp);
    }

    // From 100,000 rebels they act, and with none at all a random event may come instead. Between
    // 1 and 99,999 neither happens.
    if (h.RebelsX >= 100000 && h.CiviliansX >= 1) {
        rebelAction(h, random, x);
    } else if (h.RebelsX == 0 && h.CiviliansX >= 1) {
        randomEvent(h, random, x);
    }

    // A computer country with rebels above a tenth of its civilians may send its army after them.
    const int attack = random.draw(1, 1000);
    const std::int64_t tenth = low32((h.CiviliansX / 100) * 10);
    // Rebels and troops are read as the steps above left them, so losses just taken can rule the
    // attack out. Draws 701 to 1000 pass, three in ten. With 1,234,567 civilians, a tenth is
    // 123,450 and the rebels must exceed it.
    if (entryOf(h.relationsIDX, x) == RelationEntry::Independent && !PassTurnFunctions::verifyHumanPlayer(h, x) &&
        h.RebelsX > tenth && h.RebelsX >= 1 && h.CiviliansX >= 1 && attack >= 701 && h.TroopsX >= 20000) {
        // WarOperationSent receives only the handler and the random source, so the order travels
        // in these fields and must be complete before the call. The target is the country itself.
        h.selectedMission = kAttackOwnRebels;
        h.borderAction = 0;
        h.targetCountry = x;
        PassTurnStart::WarOperationSent(h, random);
    }
}
