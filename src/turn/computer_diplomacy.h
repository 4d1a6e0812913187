#pragma once
class RandomSource;
class Zimo_Handler;

// A computer country's diplomacy in its month: the cease-fire offer of a country at war that is
// losing, then at most one act of the diplomacy ladder, paid from the research budget. Slot X
// and relation slot X hold country x when it is called; the month reloads both afterwards.
class ComputerDiplomacy {
public:
    // warsAtBudgetSplit: the wars counted when the month split its budgets.
    static void run(Zimo_Handler& h, RandomSource& random, int x, int& researchBudget, int warsAtBudgetSplit);
};
