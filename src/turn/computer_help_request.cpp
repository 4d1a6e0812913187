// A computer country at war asks a friend for help, at most once per friend and turn: money,
// APCs, tanks, artillery, or the friend joins the war. What the friend gives is summed into the
// asking country in 64 bits and saturated to 32 bits.
#include <cstdint>

#include "state/codes/diplomacy_operation.h"
#include "state/codes/relation_entry.h"
#include "state/codes/unit_kind.h"
#include "state/functions.h"
#include "state/handler/unit_kind_slots.h"
#include "state/zimo_handler.h"
#include "turn/aid_amounts.h"
#include "turn/aid_news_data.h"
#include "turn/computer_aid.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_functions.h"
#include "turn/turn_amounts.h"
#include "world/map.h"

namespace {

using H = Zimo_Handler;

// A draw of 55 still lets the request through and 56 refuses it, so 45 of the 100 possible draws
// end in refusal before any stock is looked at.
constexpr int kRefusedAbove = 55;  // of a draw 1..100

// A default Help means no help. At most one of amount and enemy is set: gifts of stock fill
// amount, and joining the war fills enemy.
struct Help {
    int kind = HelpAnswer::Nothing;
    int amount = 0;
    int enemy = 0;
};

// The kind a draw 1..100 picks: its band's upper end.
struct HelpBand {
    int upTo;
    int kind;
};
// The bands must stay in ascending order and end at 100, since the first band that reaches the
// draw wins. Their widths are 44, 15, 15, 15 and 11 draws.
constexpr HelpBand kHelpBands[] = {
    {44, HelpAnswer::Money},     {59, HelpAnswer::APCs},     {74, HelpAnswer::Tanks},
    {89, HelpAnswer::Artillery}, {100, HelpAnswer::JoinWar},
};

// A fixed amount given from a stock of `from` up.
struct Tier {
    int from;
    int amount;
};

// A gift of nothing is no help at all (kind 0).
Help given(int kind, int amount) { return amount >= 1 ? Help{kind, amount, 0} : Help{}; }

// The largest random gift, 5,000, equals the stock needed to draw for it, so the supporter can't
// give more than it has.
Help moneyHelp(RandomSource& random, int MoneyY) {
    if (MoneyY >= 5'000) return given(HelpAnswer::Money, Functions::generateNum(random, 5'000, 100));
    // Tiers run from the highest threshold down, because the first match returns. With 1,200 the
    // supporter misses 1,500, matches 1,000 and gives 100; below 500 it gives nothing.
    for (const Tier tier : {Tier{1'500, 250}, Tier{1'000, 100}, Tier{500, 50}})
        if (MoneyY >= tier.from) return given(HelpAnswer::Money, tier.amount);
    return {};
}

Help APCsHelp(RandomSource& random, int APCsY) {
    if (APCsY >= 3'500) return given(HelpAnswer::APCs, Functions::generateNum(random, 750, 100));
    if (APCsY >= 1'500) return given(HelpAnswer::APCs, 75);
    return {};
}

Help tanksHelp(RandomSource& random, int TanksY) {
    if (TanksY >= 2'500) return given(HelpAnswer::Tanks, Functions::generateNum(random, 500, 50));
    if (TanksY >= 1'000) return given(HelpAnswer::Tanks, 50);
    return {};
}

Help artilleryHelp(RandomSource& random, int ArtilleryY) {
    if (ArtilleryY >= 2'000) return given(HelpAnswer::Artillery, Functions::generateNum(random, 600, 50));
    if (ArtilleryY >= 1'000) return given(HelpAnswer::Artillery, 50);
    return {};
}

// The supporter declares war on x's highest-numbered enemy it is not friendly with; both rows.
Help joinWar(H& h, int x, int supporter) {
    // The result is below 1 when no enemy qualifies; the request then ends as no help and no
    // relation row is touched.
    const int enemy = Map::selectTargetCountryJoinWarXY(h, x, supporter);
    if (enemy < 1) return {};
    // Row Y already holds the supporter's relations, loaded by askForHelp, so only the enemy's row
    // is fetched here. Both rows are changed and saved, which keeps the war mutual.
    h.getPlayerRelationDataZ(enemy);
    turn_amounts::setEntry(h.relationsIDY, enemy, RelationEntry::AtWar);
    h.updatePlayerDiplomacyY(1);
    turn_amounts::setEntry(h.relationsIDZ, supporter, RelationEntry::AtWar);
    h.updatePlayerDiplomacyZ(1);
    return Help{HelpAnswer::JoinWar, 0, enemy};
}

// Gifts are sized from the stocks in slot Y, so the supporter must be loaded there before this is
// called.
Help helpOf(RandomSource& random, H& h, int x, int supporter, int kind) {
    switch (kind) {
        case HelpAnswer::Money: return moneyHelp(random, h.MoneyY);
        case HelpAnswer::APCs: return APCsHelp(random, h.APCsY);
        case HelpAnswer::Tanks: return tanksHelp(random, h.TanksY);
        case HelpAnswer::Artillery: return artilleryHelp(random, h.ArtilleryY);
        case HelpAnswer::JoinWar: return joinWar(h, x, supporter);
        default: return {};
    }
}

// A draw of 44 gives Money, 45 gives APCs and 90 gives JoinWar; a draw above 100 would fall
// through to Nothing.
int kindFor(int draw) {
    for (const HelpBand band : kHelpBands)
        if (draw <= band.upTo) return band.kind;
    return HelpAnswer::Nothing;
}

// Changes only the loaded slots; the caller must save both countries afterwards, or the transfer
// is lost.
void receive(H& h, int H::*taker, int H::*giver, int amount) {
    h.*giver = aid_amounts::minus(h.*giver, amount);
    h.*taker = aid_amounts::plus(h.*taker, amount);
}

// Slot X takes units of a kind from slot Y.
void receiveUnits(H& h, UnitKind unit, int amount) { receive(h, unitSlots(unit).x, unitSlots(unit).y, amount); }

}  // namespace

void ComputerAid::askForHelp(Zimo_Handler& h, RandomSource& random, int x) {
    h.getPlayerRelationDataX(x);
    // Row X has to be loaded before this pick and the war count below. The pick comes before the
    // war test, so whatever random numbers it draws are spent even when x is at peace.
    const int supporter =
        Map::selectRandomTargetCountryX(h, random, x, 8, 11, PassTurnFunctions::getHumanPlayerNumber(h));
    if (Map::CountriesAtWarX(h) < 1 || supporter < 1) return;
    h.aaAskForHelpCountryID = supporter;
    h.getPlayerRelationsActions(x);
    // An entry of 1 or more means this friend was already asked, so the request stops before any
    // help is drawn or news is added.
    if (turn::entryOf(h.relationsAID, supporter) >= 1) return;

    h.getPlayerRelationDataY(supporter);
    h.getPlayingCountryDataX(x);
    h.getPlayingCountryDataY(supporter);
    Help help;
    // The draw stands first in the condition, so it is made whatever the power comparison would
    // say. On refusal the second draw, for the kind of help, is skipped.
    const bool refused = Functions::generateNum(random, 100, 1) > kRefusedAbove ||
                         aid_amounts::atLeastTwice(h.attackerPower, h.defenderPower);
    if (!refused) help = helpOf(random, h, x, supporter, kindFor(Functions::generateNum(random, 100, 1)));

    IntArray data = IntArray::zeros(HelpRequestNewsData::count);
    data[HelpRequestNewsData::enemy] = help.enemy;
    data[HelpRequestNewsData::helpKind] = help.kind;
    data[HelpRequestNewsData::amount] = help.amount;
    // News is added for a refusal or an empty gift too; kind, amount and enemy then keep their
    // defaults.
    h.addDiplomacyNews(x, supporter, AidNewsCode::HelpRequest, 0, data);

    switch (help.kind) {
        case HelpAnswer::Money: receive(h, &H::MoneyX, &H::MoneyY, help.amount); break;
        case HelpAnswer::APCs: receiveUnits(h, UnitKind::APCs, help.amount); break;
        case HelpAnswer::Tanks: receiveUnits(h, UnitKind::Tanks, help.amount); break;
        case HelpAnswer::Artillery: receiveUnits(h, UnitKind::Artillery, help.amount); break;
        default: break;
    }
    // JoinWar has saved its relation rows already and moves no stock, so only the four gift kinds
    // need the country slots written back. The test relies on their codes lying between Money and
    // Artillery.
    if (help.kind >= HelpAnswer::Money && help.kind <= HelpAnswer::Artillery) {
        h.updatePlayerCountryDataX();
        h.updatePlayerCountryDataY();
    }

    // Marked after a refusal as well, so a friend that gave nothing can't be asked again while the
    // entry stands.
    turn_amounts::setEntry(h.relationsAID, supporter, 1);
    h.updatePlayerRelationsActionsData();
}
