#pragma once
// The settings the computer countries play a turn by: one row per difficulty / aggressiveness.
#include "state/zimo_handler.h"

struct ComputerSettings {
    // Budget shares in percent: defence, economy, research, relations, spies.
    int budgetDefense, budgetEconomy, budgetResearch, budgetRelations, budgetSpies;
    // Thresholds on the scale 1 to 1000.
    int war, threaten, improve, signPeace, signAlliance, cancelAlliance, breakPeace, sourRelations, sendMoney,
        sendMilitaryAid, militaryAssistance, askForHelp, giveIndependence;
    double moneyPerExtraCivilian;

    // Row of a difficulty (1, 7, 8 and any other value play the easy row; 6 the hard row).
    static const ComputerSettings& forDifficulty(int difficulty);
    // Row of a custom game's aggressiveness level (2 to 6; any other the easy row). Its budget
    // columns are not used: a custom game keeps its own shares.
    static const ComputerSettings& forAggressiveness(int level);

    void applyBudgets(Zimo_Handler& h) const;
    // Every column from the war chance onwards.
    void applyChances(Zimo_Handler& h) const;
};
