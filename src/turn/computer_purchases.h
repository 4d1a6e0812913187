#pragma once
class RandomSource;
class Zimo_Handler;

// A computer country's purchases in its month, each paid from the budget it is handed: at most
// one budget technology from the economy budget, at most one military technology from the
// research budget, at most one batch of weapons from the defence budget. Each works on slot X
// (loaded with country x) and lowers the budget by what it paid; the month keeps the rest.
class ComputerPurchases {
public:
    static void buyBudgetTechnology(Zimo_Handler& h, RandomSource& random, int x, int& economyBudget);
    static void buyMilitaryTechnology(Zimo_Handler& h, RandomSource& random, int x, int& researchBudget);
    // Runs after the diplomacy step has reloaded slot X.
    static void buyWeapons(Zimo_Handler& h, RandomSource& random, int x, int& defenceBudget);
};
