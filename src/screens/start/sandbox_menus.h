/*
 * Declares the thin classes that give SandboxMenu its part for one setting each. A class overrides
 * look() with its description and offers a named operation that forwards the row's value to
 * choose(), which stores it and goes back. The classes hold no state, and the base makes layout,
 * showing and refresh final, so their behaviour can differ through the description alone.
 */
#pragma once
// Seven menus of the custom game's settings, one per setting: the computer countries'
// aggressiveness, the five budget shares and unlimited money. The weapons of mass destruction and
// United Nations menus have their own files.
#include "screens/start/sandbox_menu.h"

class menuSelectAIAggressiveness : public engine::ComponentOf<menuSelectAIAggressiveness, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    // The level is kept unchanged, since this menu's setting is stored as passed.
    void selectAIAggressiveness(int selectedAI) { choose(selectedAI); }

protected:
    const Look& look() const override;
};

class menuSelectBudgetDefense : public engine::ComponentOf<menuSelectBudgetDefense, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    // Takes the row number, not a percentage: row 3 ends up as a share of 15.
    void calcPrecent(int row) { choose(row); }

protected:
    const Look& look() const override;
};

class menuSelectBudgetEconomy : public engine::ComponentOf<menuSelectBudgetEconomy, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    void calcPrecent(int row) { choose(row); }

protected:
    const Look& look() const override;
};

class menuSelectBudgetTechnology : public engine::ComponentOf<menuSelectBudgetTechnology, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    void calcPrecent(int row) { choose(row); }

protected:
    const Look& look() const override;
};

class menuSelectBudgetDiplomacy : public engine::ComponentOf<menuSelectBudgetDiplomacy, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    void calcPrecent(int row) { choose(row); }

protected:
    const Look& look() const override;
};

class menuSelectBudgetSpy : public engine::ComponentOf<menuSelectBudgetSpy, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    void calcPrecent(int row) { choose(row); }

protected:
    const Look& look() const override;
};

class menuSelectUnlimitedMoney : public engine::ComponentOf<menuSelectUnlimitedMoney, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    // Shares its name with the budget operation, but the value is stored as it is: 2 stays 2
    // instead of becoming 10.
    void calcPrecent(int moneyUnlimited) { choose(moneyUnlimited); }

protected:
    const Look& look() const override;
};
