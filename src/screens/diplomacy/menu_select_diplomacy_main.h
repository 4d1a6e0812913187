#pragma once
// The diplomacy menu, opened from the diplomacy list: which countries the list shows (every
// country, wars, allies, neighbours) and the two declarations of war, on every neighbour and on
// every country. Back and Escape return to the list.
#include <array>

#include "screens/base/screen.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class menuSelectDiplomacyMain : public engine::ComponentOf<menuSelectDiplomacyMain, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The menu's entries, codes 1 to 8; any other code does nothing.
    void selectedRelations(int relationsSelected);
    // The list with every country.
    void showAllCountries();
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackToScreen(); }

private:
    // The player's relations under a filter, in the list.
    void showList(int filter);

    static constexpr std::size_t kEntryCount = 8;
    std::array<engine::GameObject*, kEntryCount> entries_{};
    std::array<engine::Text*, kEntryCount> labels_{};
};
