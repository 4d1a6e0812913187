#pragma once
// The difficulty of a new single-player or hot-seat game: eight rows, the custom game hidden in
// a hot-seat game. A choice goes back to the setup at once, its sound still playing.
#include <array>

#include "screens/base/screen.h"

namespace engine {
class GameObject;
}

class menuSelectDifficulty : public engine::ComponentOf<menuSelectDifficulty, Screen> {
public:
    using ComponentOf::ComponentOf;

    static constexpr int kRows = 8;

    // Row n's button.
    void selectedDifficulty(int selectedDifficultyDone);
    // Back: goes back without a choice, the sound still playing.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    // The rows, by difficulty 1 to 8.
    std::array<engine::GameObject*, kRows> activeDifficultyDone_{};
};
