#pragma once
// The name dialog of a save: the chosen slot's name to keep or retype, then the save into that
// slot, after which the editor leaves for the setup of the game being set up. A save that could
// not be stored leaves the slot as it was and says so.
#include "screens/base/screen.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

// Code points a scenario name may have: fits a menu option and the hub's lines at the theme's
// size in every script.
inline constexpr int kScenarioNameCharacters = 40;

class popSetCustomScenarioName : public engine::ComponentOf<popSetCustomScenarioName, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Set by a save that was stored: the next frame leaves for the setup.
    bool redirect = false;

    // Confirm: saves into the chosen slot under the name typed.
    void UpdateData();
    // Close: the hub, nothing stored.
    void goBackButton();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackButton(); }

private:
    void leaveAfterSave();
    void placeButtons(bool rightToLeft);

    engine::InputField* scenarioNameInputField = nullptr;
    engine::GameObject* close_ = nullptr;
    engine::GameObject* confirm_ = nullptr;
    bool rightToLeft_ = false;
};
