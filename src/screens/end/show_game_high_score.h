#pragma once
// The high-score table: every recorded result of the account, newest first, each row with the
// leader and name of the country played, its land, the countries it held, the difficulty, the
// date reached and the score. The list is built on the first frame after each showing and its
// rows removed when the screen is hidden. Back and Escape lead to the start screen.
#include <vector>

#include "screens/base/screen.h"
#include "screens/rows/game_high_score_row.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameHighScore : public engine::ComponentOf<showGameHighScore, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    showGameHighScore(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    // Raised when shown: the next frame builds the list and refreshes the texts.
    static inline bool updateData = false;

    // The screen reader was on when the screen was shown: the cells are read with their labels.
    bool activateAccessible = false;
    // The records of the rows shown, newest first.
    std::vector<GameHighScoreData> DataList;

    void UpdatePanel();
    void SpawnDataPrefab(const GameHighScoreData& data);
    // Back: to the start screen.
    void backToMain();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void whenHidden() override;
    void goBack() override { backToMain(); }

private:
    engine::Image* menuIcon = nullptr;
    engine::GameObject* Container = nullptr;
    // The row template (hidden).
    engine::GameObject* GameHighScoreItem = nullptr;
};
