#pragma once
// The multiplayer entry: a hot-seat game on this device or the online hub. A returning player
// also finds the instructions and social links here. Back leads to the start screen.
#include "screens/start/start_entry_screen.h"

namespace engine {
class GameObject;
}

class showGameStartMultiPlayerScreenNew
    : public engine::ComponentOf<showGameStartMultiPlayerScreenNew, StartEntryScreen> {
public:
    using ComponentOf::ComponentOf;

    // Buttons.
    void loadGameStartNewMultiPlayerHotSeat();
    void loadGameStartNewMultiPlayerOnline();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;

private:
    engine::GameObject* onlineButton_ = nullptr;
};
