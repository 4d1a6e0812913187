#pragma once
// The player's own border forces: one row per neighbour (or sea-invaded country) with the troops,
// APCs, tanks, artillery and robots kept there. The war room's borders control and the notice
// after a move of forces open it. Back returns to the war room on its border-forces window;
// Escape returns to the war room as it was.
#include "screens/warroom/border_forces_view.h"

class showGameWarRoomBorders : public engine::ComponentOf<showGameWarRoomBorders, BorderForcesView> {
public:
    using ComponentOf::ComponentOf;

    static constexpr ScreenId kId = ScreenId::showGameWarRoomBorders;
    // What the opener asks (`open<showGameWarRoomBorders>({.refreshAgain = true})`).
    struct Args {
        bool refreshAgain = false;  // raises reloadScreen: one more refresh on the next frame
    };
    static void receive(ScreenContext& context, const Args& args);

    // Back: the war room, on its border-forces window.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }
};
