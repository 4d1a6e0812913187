#pragma once
#include "screens/base/screen.h"

class menuSelectAIAggressiveness : public engine::ComponentOf<menuSelectAIAggressiveness, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};

class menuSelectBudgetDefense : public engine::ComponentOf<menuSelectBudgetDefense, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};

class menuSelectBudgetEconomy : public engine::ComponentOf<menuSelectBudgetEconomy, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};

class menuSelectBudgetTechnology : public engine::ComponentOf<menuSelectBudgetTechnology, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};

class menuSelectBudgetDiplomacy : public engine::ComponentOf<menuSelectBudgetDiplomacy, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};

class menuSelectBudgetSpy : public engine::ComponentOf<menuSelectBudgetSpy, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};

class menuSelectUnlimitedMoney : public engine::ComponentOf<menuSelectUnlimitedMoney, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};

class menuSelectAllowWMD : public engine::ComponentOf<menuSelectAllowWMD, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};

class menuSelectAllowUnitedNations : public engine::ComponentOf<menuSelectAllowUnitedNations, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
};
