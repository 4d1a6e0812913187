#pragma once
// How many people play: rows for two to eight players, shared by the hot-seat setup and the
// online world's creation, to which a choice goes back, and the online worlds search by count.
#include <array>

#include "screens/base/screen.h"

namespace engine {
class Button;
}

class menuSelectHumanSelection : public engine::ComponentOf<menuSelectHumanSelection, Screen> {
public:
    using ComponentOf::ComponentOf;

    static constexpr int kFewestPlayers = 2;
    static constexpr int kMostPlayers = 8;

    // Row n's button.
    void selectHowManyHumans(int players);
    // Back: goes back without a choice, the sound still playing.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    // Waits for the answer of a search by player count.
    void everyFrame() override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    void leaveFor(ScreenId target);

    // The rows, by player count from the fewest.
    std::array<engine::Button*, kMostPlayers - kFewestPlayers + 1> rows_{};
    bool countsCleared_ = false;
};
