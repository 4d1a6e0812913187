#pragma once
// The hub of a running game, over the map: the playing country's flag, name, money and date in
// the top bar, its leader, land, civilians and rebels below the map, the in-game menu and the
// pass-turn button in the bottom bar. Each refresh reloads the country and runs the end check;
// once the game has ended the pass-turn button leads to the end screen.
#include "screens/base/screen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class showGameMainScreen : public engine::ComponentOf<showGameMainScreen, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The game has ended: set by the refresh, cleared each time the screen is shown.
    bool gameEndChecking = false;
    // The second of the two refreshes after a new or loaded game.
    bool reloadAgain = false;

    // The menu button.
    void redirectToGameMenu();
    // The pass-turn button.
    void passTurnClicked();

    // The map lies below the top bar, across the canvas (canvas units from the top).
    static constexpr float kTopBarHeight = 300.0f;
    static constexpr float kMapTop = kTopBarHeight;

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override;

private:
    void loadPlayingCountry();
    void placeMap();

    engine::Text* mCountry = nullptr;
    engine::Text* mLand = nullptr;
    engine::Text* mCivilian = nullptr;
    engine::Text* mMoney = nullptr;
    engine::Text* mTurn = nullptr;
    engine::Text* mRebels = nullptr;
    engine::Text* mPassTurn = nullptr;
    engine::Image* menuIcon = nullptr;
    engine::Image* countryFlag = nullptr;
    engine::GameObject* mLeaderImage = nullptr;
};
