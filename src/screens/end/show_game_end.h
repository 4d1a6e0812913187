#pragma once
// The end screen: opened by the main screen's pass-turn button once its end check fired. Each
// showing plays the outcome's sound once and its sheet; its refresh (once per opening) shows the
// outcome and the score block and records the result in the account's high-score table. Its one
// button, Back and Escape lead to the start screen.
#include "screens/base/screen.h"
#include "screens/end/other_games_panel.h"

class GifDataContainer;
class GifPlayer;
namespace engine {
class Text;
}  // namespace engine

class showGameEnd : public engine::ComponentOf<showGameEnd, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The new-game button: to the start screen.
    void backToMain();
    // The other-games panel: opens game 1 to 7's configured store page; any other number nothing.
    void MoreGames(int GameID);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { backToMain(); }

private:
    engine::Text* Title = nullptr;
    engine::Text* subTitle = nullptr;
    engine::Text* endText1 = nullptr;
    engine::Text* endText2 = nullptr;
    engine::Text* NewGame_txt = nullptr;
    GifPlayer* gifPlayer = nullptr;
    GifDataContainer* gifDataContainer = nullptr;
    OtherGamesPanel otherGames_;
};
