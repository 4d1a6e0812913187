/*
 * Supplies the descriptions that SandboxMenu reads through look(): the handler field a menu
 * writes, how the value is stored, where the menu goes back, its texts and the values of its rows.
 * Each look() builds its description once, in a function-local static, and returns the same object
 * from then on. The five budget menus share budgetLook and differ in the share index alone. Texts
 * are kept as functions of the language data, so a description built once still follows a later
 * change of language.
 */
#include "screens/start/sandbox_menus.h"

#include <cstddef>

#include "screens/shared/new_game_setup.h"
#include "screens/shared/sandbox_texts.h"
#include "state/codes/difficulty.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using Look = SandboxMenu::Look;
using H = Zimo_Handler;

// Both ends are included: 0 to 2 gives 0, 1, 2. A first value above the last gives an empty list.
std::vector<int> valuesFrom(int first, int last) {
    std::vector<int> values;
    for (int v = first; v <= last; ++v) values.push_back(v);
    return values;
}

// Share i of the budget (0 defence to 4 espionage): rows 1 to 10 for 5 to 50 per cent.
Look budgetLook(std::size_t share) {
    // Copied into the title function by value, because that function outlives this call inside the
    // caller's static.
    const sandbox_texts::Key label = sandbox_texts::budgetLabels()[share];
    // Row 7 hands 35 to the caption, the same figure storeSandboxChoice writes for it, so a change
    // of kBudgetStep reaches both.
    return {
        .setting = {budgetShareFields()[share], SandboxStore::BudgetShare, SandboxReturn::SinglePlayerSetup},
        .scrollsToTop = true,
        .title = [label](const LanguageData& t) { return sandbox_texts::budgetTitle(t, label); },
        .option = [](const LanguageData& t, int row) { return sandbox_texts::budgetOption(t, kBudgetStep * row); },
        .rows = {"calcPrecent", "Budget", valuesFrom(1, kBudgetRows)},
    };
}

}  // namespace

const Look& menuSelectAIAggressiveness::look() const {
    static const Look l{
        .setting = {&H::custom1, SandboxStore::AsPassed, SandboxReturn::ByKindOfGame},
        .scrollsToTop = false,
        .title = [](const LanguageData& t) { return t._sandbox_7.InnerText(); },
        .option = [](const LanguageData&, int level) { return Map::selectedAIAggressiveness(level); },
        .rows = {"selectAIAggressiveness", "AIAggressiveness",
                 valuesFrom(Aggressiveness::Easy, Aggressiveness::Warlike)},
    };
    return l;
}

const Look& menuSelectBudgetDefense::look() const {
    static const Look l = budgetLook(0);
    return l;
}

const Look& menuSelectBudgetEconomy::look() const {
    static const Look l = budgetLook(1);
    return l;
}

const Look& menuSelectBudgetTechnology::look() const {
    static const Look l = budgetLook(2);
    return l;
}

const Look& menuSelectBudgetDiplomacy::look() const {
    static const Look l = budgetLook(3);
    return l;
}

const Look& menuSelectBudgetSpy::look() const {
    static const Look l = budgetLook(4);
    return l;
}

const Look& menuSelectUnlimitedMoney::look() const {
    // Row 0 is a real choice here, which works because AsPassed writes it; BudgetShare would drop
    // a 0.
    static const Look l{
        .setting = {&H::custom7, SandboxStore::AsPassed, SandboxReturn::SinglePlayerSetup},
        .scrollsToTop = true,
        .title = [](const LanguageData& t) { return t._money_unlimited_1.InnerText(); },
        .option = &sandbox_texts::unlimitedMoneyOption,
        .rows = {"calcPrecent", "UnlimitedMoney", valuesFrom(0, 2)},
    };
    return l;
}
