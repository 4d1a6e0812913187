#pragma once
// What the economy screen shows of the coming month: the civilians' money, the taxes and the
// income the budget rule gives for them, and the trade partners of a region with their levels.
// Reads the player's country in slot X and its relation row in relation slot X, which the caller
// loaded; only the handler's working fields change (the month's settings, the world-missions row).
#include <cstdint>
#include <vector>

class Database;
class Zimo_Handler;

struct EconomyFigures {
    double civiliansCalc = 0;           // the civilians' money before truncation
    std::int64_t getCivilianMoney = 0;  // civiliansCalc truncated to 32 bits
    int CivlianMoneyCK = 0;             // the taxes, world-mission bonuses included
    int TotalMoneyNextTurn = 0;         // the month's income, never below 0, bonuses included
};

// A country that holds only itself earns the full rate on its civilians and reserves; a conqueror
// earns it on the people it would have grown to on its own and the conquered rate on the rest.
// The risk mode's countries all count as its one base country.
EconomyFigures economyFigures(Zimo_Handler& h);

struct TradePartner {
    int id;     // a country 1-17 or an outside power
    int level;  // the trade level (a relation entry for a country)
};

// The region's countries in id order, the four outside powers just before Egypt.
std::vector<TradePartner> tradePartners(Database& db, const Zimo_Handler& h, int region);
