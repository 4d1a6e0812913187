#pragma once
// Ranks and power: the countries ranked by land, each row with its leader, map colour, name,
// land, civilians, rebels and conquests. Its list is built once per showing, on the first frame
// after it is shown, from the power table as it stands then (a turn pass refills it); the rows
// are removed when the screen is hidden. Back and Escape return to the in-game menu.
#include <vector>

#include "screens/base/screen.h"
#include "screens/rows/game_rank_row.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameRanksAndPower : public engine::ComponentOf<showGameRanksAndPower, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    showGameRanksAndPower(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    // Raised when shown: the next frame builds the list and refreshes the texts.
    static inline bool updateData = false;

    // The screen reader was on when the screen was shown: the cells read with their column titles.
    bool activateAccessible = false;
    // The records of the rows shown, in rank order.
    std::vector<GameRankData> DataList;

    // Back: to the in-game menu.
    void showGameMenu();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void whenHidden() override;
    void goBack() override { showGameMenu(); }

private:
    void buildList();

    engine::Text* gameDate = nullptr;
    engine::Image* menuIcon = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    engine::GameObject* Container = nullptr;
    // The row template (hidden).
    engine::GameObject* GameRankItem = nullptr;
};
