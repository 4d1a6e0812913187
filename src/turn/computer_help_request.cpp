// A computer country at war asks a friend for help, at most once per friend and turn: money,
// APCs, tanks, artillery, or the friend joins the war. What the friend gives is summed into the
// asking country in 64 bits and saturated to 32 bits.
#include <cstdint>

#include "state/functions.h"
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

constexpr int kRefusedAbove = 55;  // of a draw 1..100
constexpr int kAtWar = 1;

struct HelpKind {
    static constexpr int Nothing = 0;
    static constexpr int Money = 1;
    static constexpr int APCs = 2;
    static constexpr int Tanks = 3;
    static constexpr int Artillery = 4;
    static constexpr int JoinWar = 5;
};

struct Help {
    int kind = HelpKind::Nothing;
    int amount = 0;
    int enemy = 0;
};

// The kind a draw 1..100 picks: its band's upper end.
struct HelpBand {
    int upTo;
    int kind;
};
constexpr HelpBand kHelpBands[] = {
    {44, HelpKind::Money},     {59, HelpKind::APCs},     {74, HelpKind::Tanks},
    {89, HelpKind::Artillery}, {100, HelpKind::JoinWar},
};

// A fixed amount given from a stock of `from` up.
struct Tier {
    int from;
    int amount;
};

// A gift of nothing is no help at all (kind 0).
Help given(int kind, int amount) { return amount >= 1 ? Help{kind, amount, 0} : Help{}; }

Help moneyHelp(int MoneyY) {
    if (MoneyY >= 5'000) return given(HelpKind::Money, Functions::generateNum(5'000, 100));
    for (const Tier tier : {Tier{1'500, 250}, Tier{1'000, 100}, Tier{500, 50}})
        if (MoneyY >= tier.from) return given(HelpKind::Money, tier.amount);
    return {};
}

Help APCsHelp(int APCsY) {
    if (APCsY >= 3'500) return given(HelpKind::APCs, Functions::generateNum(750, 100));
    if (APCsY >= 1'500) return given(HelpKind::APCs, 75);
    return {};
}

Help tanksHelp(int TanksY) {
    if (TanksY >= 2'500) return given(HelpKind::Tanks, Functions::generateNum(500, 50));
    if (TanksY >= 1'000) return given(HelpKind::Tanks, 50);
    return {};
}

Help artilleryHelp(int ArtilleryY) {
    if (ArtilleryY >= 2'000) return given(HelpKind::Artillery, Functions::generateNum(600, 50));
    if (ArtilleryY >= 1'000) return given(HelpKind::Artillery, 50);
    return {};
}

// The supporter declares war on x's highest-numbered enemy it is not friendly with; both rows.
Help joinWar(H& h, int x, int supporter) {
    const int enemy = Map::selectTargetCountryJoinWarXY(x, supporter);
    if (enemy < 1) return {};
    h.getPlayerRelationDataZ(enemy);
    turn_amounts::setEntry(h.relationsIDY, enemy, kAtWar);
    h.updatePlayerDiplomacyY(1);
    turn_amounts::setEntry(h.relationsIDZ, supporter, kAtWar);
    h.updatePlayerDiplomacyZ(1);
    return Help{HelpKind::JoinWar, 0, enemy};
}

Help helpOf(H& h, int x, int supporter, int kind) {
    switch (kind) {
        case HelpKind::Money: return moneyHelp(h.MoneyY);
        case HelpKind::APCs: return APCsHelp(h.APCsY);
        case HelpKind::Tanks: return tanksHelp(h.TanksY);
        case HelpKind::Artillery: return artilleryHelp(h.ArtilleryY);
        case HelpKind::JoinWar: return joinWar(h, x, supporter);
        default: return {};
    }
}

int kindFor(int draw) {
    for (const HelpBand band : kHelpBands)
        if (draw <= band.upTo) return band.kind;
    return HelpKind::Nothing;
}

void receive(H& h, int H::*taker, int H::*giver, int amount) {
    h.*giver = aid_amounts::minus(h.*giver, amount);
    h.*taker = aid_amounts::plus(h.*taker, amount);
}

}  // namespace

void ComputerAid::askForHelp(int x) {
    H& h = *Zimo_Handler::Instance;
    h.getPlayerRelationDataX(x);
    const int supporter = Map::selectRandomTargetCountryX(x, 8, 11, PassTurnFunctions::getHumanPlayerNumber());
    if (Map::CountriesAtWarX() < 1 || supporter < 1) return;
    h.aaAskForHelpCountryID = supporter;
    h.getPlayerRelationsActions(x);
    if (turn::entryOf(h.relationsAID, supporter) >= 1) return;

    h.getPlayerRelationDataY(supporter);
    h.getPlayingCountryDataX(x);
    h.getPlayingCountryDataY(supporter);
    Help help;
    const bool refused =
        Functions::generateNum(100, 1) > kRefusedAbove || aid_amounts::atLeastTwice(h.attackerPower, h.defenderPower);
    if (!refused) help = helpOf(h, x, supporter, kindFor(Functions::generateNum(100, 1)));

    IntArray data = IntArray::zeros(HelpRequestNewsData::count);
    data[HelpRequestNewsData::enemy] = help.enemy;
    data[HelpRequestNewsData::helpKind] = help.kind;
    data[HelpRequestNewsData::amount] = help.amount;
    h.addDiplomacyNews(x, supporter, AidNewsCode::HelpRequest, 0, data);

    switch (help.kind) {
        case HelpKind::Money: receive(h, &H::MoneyX, &H::MoneyY, help.amount); break;
        case HelpKind::APCs: receive(h, &H::APCsX, &H::APCsY, help.amount); break;
        case HelpKind::Tanks: receive(h, &H::TanksX, &H::TanksY, help.amount); break;
        case HelpKind::Artillery: receive(h, &H::ArtilleryX, &H::ArtilleryY, help.amount); break;
        default: break;
    }
    if (help.kind >= HelpKind::Money && help.kind <= HelpKind::Artillery) {
        h.updatePlayerCountryDataX();
        h.updatePlayerCountryDataY();
    }

    turn_amounts::setEntry(h.relationsAID, supporter, 1);
    h.updatePlayerRelationsActionsData();
}
