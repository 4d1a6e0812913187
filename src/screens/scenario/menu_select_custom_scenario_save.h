#pragma once
// The save menu of the scenario editor: the account's ten slots, each chosen to open the name
// dialog that saves into it, empty or not.
#include <array>

#include "screens/base/screen.h"
#include "screens/scenario/scenario_slots.h"

namespace engine {
class Text;
}  // namespace engine

class menuSelectCustomScenarioSave : public engine::ComponentOf<menuSelectCustomScenarioSave, Screen> {
public:
    using ComponentOf::ComponentOf;

    // A rebuild request: the next frame turns it into one refresh.
    bool updateData = false;

    // Slot 1 to 10: the name dialog for it.
    void selectoptionText(int selectedSlot);
    // Back: the hub.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override { takeRefreshRequest(updateData); }
    void goBack() override { goBackToScreen(); }

private:
    engine::Text* menuTitle = nullptr;
    std::array<engine::Text*, kScenarioSaveSlots> optionText_{};
};
