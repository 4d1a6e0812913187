#pragma once
// The settings page of a new single-player game: the country, difficulty and scenario and, for
// the custom game only, its nine settings; each row opens its menu, which comes back here. The
// start button checks the choices, refusing through the error pop-up, and starts the game.
#include <array>
#include <vector>

#include "screens/base/screen.h"
#include "screens/base/setup_form.h"
#include "screens/shared/new_game_setup.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameStartNewSinglePlayer : public engine::ComponentOf<showGameStartNewSinglePlayer, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The rows: each stops the sound and opens its menu.
    void loadMenuSelectCountry() { open(ScreenId::menuSelectCountry); }
    void loadMenuSelectDifficulty() { open(ScreenId::menuSelectDifficulty); }
    void loadMenuSelectScenario() { open(ScreenId::menuSelectScenario); }
    void loadMenuSelectAIAggressiveness() { open(ScreenId::menuSelectAIAggressiveness); }
    void loadMenuSelectBudgetDefense() { open(ScreenId::menuSelectBudgetDefense); }
    void loadMenuSelectBudgetEconomy() { open(ScreenId::menuSelectBudgetEconomy); }
    void loadMenuSelectBudgetTechnology() { open(ScreenId::menuSelectBudgetTechnology); }
    void loadMenuSelectBudgetDiplomacy() { open(ScreenId::menuSelectBudgetDiplomacy); }
    void loadMenuSelectBudgetSpy() { open(ScreenId::menuSelectBudgetSpy); }
    void loadMenuSelectUnlimitedMoney() { open(ScreenId::menuSelectUnlimitedMoney); }
    void loadMenuSelectAllowWMD() { open(ScreenId::menuSelectRemoveWMD); }
    void loadMenuSelectAllowUnitedNations() { open(ScreenId::menuSelectRemoveUnitedNations); }
    void loadWorldStatistics() { open(ScreenId::showGameWorldStatistics); }
    // The title bar's back button leads to the single-player entry; Escape to the start screen.
    void goBackScreen() { open(ScreenId::showGameStartSinglePlayerScreen); }

    // The start button.
    void startSinglePlayerGame();
    void fastScrollUp();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void firstShowing() override;

private:
    using Row = SetupFormRow;
    Row formRow(ScreenKit& kit, const char* rowName, const char* operation, ScreenKit::Key caption,
                const char* valueName, void (showGameStartNewSinglePlayer::*action)());
    void setRow(const Row& row, const std::string& value) const;

    SetupForm form_;
    engine::Image* countryFlag_ = nullptr;
    Row country_, difficulty_, scenario_, aggressiveness_, money_, massDestruction_, unitedNations_;
    std::array<Row, kBudgetShares> budgets_{};
    engine::GameObject* sandboxHeading_ = nullptr;
    engine::GameObject* countriesStatistics_ = nullptr;
    engine::Text* countriesStatisticsTxt_ = nullptr;
};
