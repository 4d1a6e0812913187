#pragma once
// The load menu of the scenario editor: the account's saved slots, one of which replaces the
// scenario being built; empty slots cannot be chosen. A slot that cannot be read changes nothing
// and says so.
#include <array>

#include "screens/base/screen.h"
#include "screens/scenario/scenario_slots.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class menuSelectCustomScenarioLoad : public engine::ComponentOf<menuSelectCustomScenarioLoad, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Set by a load that passed: the next frame leaves for the hub.
    bool redirect = false;
    // A rebuild request: the next frame turns it into one refresh.
    bool updateData = false;

    // Slot 1 to 10 into the scenario being built.
    void selectoptionText(int selectedSlot);
    // Back: the hub.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override { redirect = false; }
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackToScreen(); }

private:
    void leaveAfterLoad();

    engine::Text* menuTitle = nullptr;
    std::array<engine::Button*, kScenarioSaveSlots> optionBtn_{};
    std::array<engine::Text*, kScenarioSaveSlots> optionText_{};
};
