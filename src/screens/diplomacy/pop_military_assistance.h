#pragma once
// The military-aid pop-up of the diplomatic actions: the player's holdings of eight unit kinds,
// an amount to give of each, and Send, which checks them, moves the units to the country in
// Zimo_Handler::DCountryID for good and stays open so that more can follow.
#include <array>

#include "screens/base/screen.h"
#include "screens/diplomacy/military_aid.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

class popMilitaryAssistance : public engine::ComponentOf<popMilitaryAssistance, Screen> {
public:
    using ComponentOf::ComponentOf;

    bool activateUpdate = false;
    bool forcesSent = false;
    bool forcesSentShowText = false;

    void SubmitData();
    void goBackButton();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackButton(); }

private:
    void clearInputs();
    void placeRows(bool rightToLeft);

    engine::Text* popTitle = nullptr;
    engine::GameObject* popupTitleText_military_assistance_sentGO = nullptr;
    engine::Text* popupTitleText_military_assistance_sent = nullptr;
    std::array<engine::InputField*, kMilitaryAidKindCount> inputs_{};
    std::array<engine::Text*, kMilitaryAidKindCount> holdings_{};
    engine::GameObject* close_ = nullptr;
    engine::GameObject* send_ = nullptr;
    bool rightToLeft_ = false;
};
