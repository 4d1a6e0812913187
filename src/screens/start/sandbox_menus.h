#pragma once
// The nine menus of the custom game's settings, one per setting: the computer countries'
// aggressiveness, the five budget shares, unlimited money, weapons of mass destruction and the
// United Nations.
#include "screens/start/sandbox_menu.h"

class menuSelectAIAggressiveness : public engine::ComponentOf<menuSelectAIAggressiveness, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    void selectAIAggressiveness(int selectedAI) { choose(selectedAI); }

protected:
    const Look& look() const override;
};

class menuSelectBudgetDefense : public engine::ComponentOf<menuSelectBudgetDefense, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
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
    void calcPrecent(int moneyUnlimited) { choose(moneyUnlimited); }

protected:
    const Look& look() const override;
};

// Weapons of mass destruction kept or removed.
class menuSelectAllowWMD : public engine::ComponentOf<menuSelectAllowWMD, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    void makeSelection(int selectionOption) { choose(selectionOption); }

protected:
    const Look& look() const override;
};

// The United Nations kept or removed.
class menuSelectAllowUnitedNations : public engine::ComponentOf<menuSelectAllowUnitedNations, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    void makeSelection(int selectionOption) { choose(selectionOption); }

protected:
    const Look& look() const override;
};
