#pragma once
// The form on which a player sets up a new online world: how many people play (computer
// countries fill the rest of the map), the computers' aggressiveness, the turn time, the win
// conditions, whether weapons of mass destruction and the United Nations take part, and an
// optional password. Each choice row opens its menu, which comes back here; the start button
// checks the choices on the device and asks the server for the world, whose countries selection
// then opens.
#include <string>

#include "screens/base/screen.h"
#include "screens/base/setup_form.h"

namespace engine {
class Text;
}

class showGameMultiplayerOnlineCreateWorld : public engine::ComponentOf<showGameMultiplayerOnlineCreateWorld, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The choice rows: each stops the sound and opens its menu. Turn time, win conditions and
    // password forget their choice first, so leaving their screen with Back leaves none.
    void loadMenuHumanSelection() { open(ScreenId::menuSelectHumanSelection); }
    void loadMenuSelectAIAggressiveness() { open(ScreenId::menuSelectAIAggressiveness); }
    void selectTurnTime();
    void selectWinConditions();
    void loadMenuSelectAllowWMD() { open(ScreenId::menuSelectRemoveWMD); }
    void loadMenuSelectAllowUnitedNations() { open(ScreenId::menuSelectRemoveUnitedNations); }
    void loadMenuSelectScenario() { open(ScreenId::menuSelectScenario); }
    void setWorldPassword();
    // The help card of the form, whose Back comes here.
    void showMultiplayerInformation();
    // The start button: the checks, then the request; the answer is read every frame.
    void createWorld();
    void goBackScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackScreen(); }

private:
    void setRow(const SetupFormRow& row, const std::string& value) const;
    // Takes the create request's answer, or a refusal of the form's own, once.
    void takeAnswer();

    engine::Text* title_ = nullptr;
    engine::Text* summary_ = nullptr;
    SetupForm form_;
    SetupFormRow humans_, computers_, aggressiveness_, turnTime_, winConditions_, weapons_, unitedNations_, scenario_,
        password_;
    // A create request was sent and its answer has not been taken yet.
    bool waitingForWorld_ = false;
};
