#pragma once
// The orderings of the online players list: choosing one asks for its first page and, once it
// has come, goes back to the players lobby. A list that fails or is refused is reported once and
// the lobby keeps the ordering and page of the rows it has.
#include <array>

#include "screens/base/screen.h"
#include "screens/online/players_lobby_operations.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class menuSelectMultiplayerPlayersFilters : public engine::ComponentOf<menuSelectMultiplayerPlayersFilters, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    menuSelectMultiplayerPlayersFilters(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        loadPlayersList = false;
    }

    // A list request started here is awaited.
    static inline bool loadPlayersList = false;

    // Option n's button.
    void selectedOption(int option);
    // Close.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    engine::Text* menuTitle = nullptr;
    std::array<engine::Button*, PlayersFilter::Last> options_{};
    PlayersListAsked asked_;
};
