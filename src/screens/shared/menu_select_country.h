#pragma once
// The one country list of the game: the new single-player setup, the seat selections, the spy
// centre, the war room, the United Nations, the news pages' country view and the message
// composers open it to have a country chosen. The opener's context (selectScreenForCountryID)
// decides which countries are listed, where the choice goes and which screen it returns to
// (country_picker_rows.h); an empty target list is refused through the error pop-up.
#include "screens/base/screen.h"

namespace engine {
class GameObject;
class ScrollView;
}  // namespace engine

class menuSelectCountry : public engine::ComponentOf<menuSelectCountry, Screen> {
public:
    using ComponentOf::ComponentOf;

    static constexpr ScreenId kId = ScreenId::menuSelectCountry;
    // What an opener gives (`open<menuSelectCountry>({.reloadList = true})`).
    struct Args {
        bool reloadList = false;  // into reloadCountriesList
    };
    static void receive(ScreenContext& context, const Args& args);

    // Raised by an opener: the list is built once more on the next frame.
    bool reloadCountriesList = false;
    // The scroll button's state.
    bool scrollUp = false;
    bool scrollDown = false;

    // The row of country k.
    void selectCountry(int selectedCountryID);
    void goBackToScreen();
    void fastScrollUpDown();
    void resetParameters(int typeReset);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override;
    void whenHidden() override;
    // Back leads to the opener of the context, not to a fixed parent.
    void goBack() override { goBackToScreen(); }

private:
    void buildRowTemplate(ScreenKit& kit);
    void addRow(const LanguageData& texts, int country, bool relations, bool odd);

    engine::GameObject* EmptyCountry = nullptr;
    engine::GameObject* scrollViewCheck = nullptr;
    engine::ScrollView* scrollView = nullptr;
    engine::GameObject* ScrollIcon = nullptr;
};
