#pragma once
// The filter menu of the country lists: the diplomacy list, the economy screen and the economy
// and relations news pages open it from their region button. A choice writes the filter
// (region_filter.h) and returns to the list, which filters again on its next frame.
#include <array>

#include "screens/base/screen.h"
#include "screens/shared/region_filter.h"

namespace engine {
class GameObject;
}

class menuSelectRegionScreen : public engine::ComponentOf<menuSelectRegionScreen, Screen> {
public:
    using ComponentOf::ComponentOf;

    void selectedRegion(int selectedRegionDone);
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    // Back leads to the list the menu was opened from, not to a fixed parent.
    void goBack() override { goBackToScreen(); }

private:
    // Marks the list to filter again and opens it.
    void returnTo(FilteredList list, Opening how);

    std::array<engine::GameObject*, 10> entries_{};
};
