#pragma once
// The single-player hub: a new game, the stored game's continuation, the backup copy, the high
// scores, the instructions and social links, and the exit question. Entries the store does not
// allow are hidden. Back leads to the start screen.
#include "screens/start/start_entry_screen.h"

namespace engine {
class GameObject;
}

class showGameStartSinglePlayerScreen : public engine::ComponentOf<showGameStartSinglePlayerScreen, StartEntryScreen> {
public:
    using ComponentOf::ComponentOf;

    // Buttons.
    void loadGameStartNewSinglePlayer();
    void continueSinglePlayerGame();
    void loadGameFromBackup();
    void loadHighScoreScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;

private:
    engine::GameObject* continue_playing = nullptr;
    engine::GameObject* load_playing = nullptr;
    engine::GameObject* score = nullptr;
};
