#pragma once
// What economic intelligence learns of the target: its income of the next month projected from its
// stored record (working copy Y) and its relation row, without its reserves, which only the month's
// own budget counts. Loads the target's relation row into relation slot Y and refreshes the month's
// settings; changes nothing else.
#include <cstdint>

class Zimo_Handler;

struct SpyEconomyEstimate {
    int precentProfit = 0;                   // the percentage the conquered civilians yield
    std::int64_t civiliansOfTheCountry = 0;  // the target's native civilians
    std::int64_t getBasedCivilians = 0;      // its start civilians
    double calcCiviliansGDPValue = 0;        // money per native civilian
    double birthRateData = 0;
    double civiliansCalc = 0;  // the civilians' money
    int CivlianMoneyCK = 0;    // with the education and banks bonus
    int TotalMoneyNextTurn = 0;
    int TotalTradeProfits = 0;
};

SpyEconomyEstimate estimateTargetEconomy(Zimo_Handler& h);
