#pragma once
// The ways to search the server's worlds: all of them here at once, or by world number, player
// number, number of human players, turn time or win conditions in the screens that ask for it.
#include <array>
#include <optional>

#include "screens/base/screen.h"
#include "screens/online/show_game_start_multi_player_online_screen.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class menuSelectMultiplayerSearchWorldsOptions
    : public engine::ComponentOf<menuSelectMultiplayerSearchWorldsOptions, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    menuSelectMultiplayerSearchWorldsOptions(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        loadSearchWorlds = false;
    }

    // The menu's own search for all worlds is on its way.
    static inline bool loadSearchWorlds = false;
    // The row that searches all worlds (any number outside 1 to 6).
    static constexpr int kAllWorldsRow = 0;

    // A row's button: 1 to 6 open the screen of that criterion, any other value searches all.
    void selectedSearchOption(int option);
    // Back: the worlds lobby.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    void openLobby();

    engine::Text* title_ = nullptr;
    // The rows of options 1 to 6.
    std::array<engine::Button*, 6> rows_{};
    std::optional<showGameStartMultiPlayerOnlineScreen::WorldParameters> kept_;
};
