#pragma once
// The pop-up that greets the player on entering a turn, before the main screen: the game's
// instructions on the first turn, a summary of the player's situation on every later one.
// Showing it also does the turn's entry steps (turn_entry_message.h). Back and Escape lead to the
// main screen.
#include "screens/base/screen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class popEnterGameMessage : public engine::ComponentOf<popEnterGameMessage, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Back: the main screen.
    void goBackButton();
    // Asks the advert controller for an interstitial advert.
    void callForAds();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackButton(); }

private:
    engine::Text* popTitle = nullptr;
    engine::Text* popMessage = nullptr;
    engine::Image* menuIcon = nullptr;
};
