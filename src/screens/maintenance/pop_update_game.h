#pragma once
// Opened by the online hub when the server plays another version of the game: Yes opens the
// game's store page (and the dialog stays, so it can be opened again); No, the exit icon and Back
// lead to the start screen. Its texts are the game's own English ones, in every language.
#include "screens/base/screen.h"

namespace engine {
class Button;
}

class popUpdateGame : public engine::ComponentOf<popUpdateGame, Screen> {
public:
    using ComponentOf::ComponentOf;

    static constexpr const char* kTitle = "Update Available";
    static constexpr const char* kMessage =
        "A new version of Kestrion is available. Update the game from its store page to go on playing online.";
    static constexpr const char* kYes = "Update";
    static constexpr const char* kNo = "Not Now";

    // Buttons.
    void clickYes();
    void clickNo();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;

private:
    engine::Button* yes_ = nullptr;
};
