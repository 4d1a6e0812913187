#pragma once
// The password pop-up of the create-world form: a masked input that starts empty at every
// showing; confirming sets the world's password (nothing typed, or one blank, sets none) and goes
// back to the form, as Close and Escape do without setting one.
#include "screens/base/screen.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class popMultiplayerSetWorldPassword : public engine::ComponentOf<popMultiplayerSetWorldPassword, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Confirm: the typed text becomes the password; the form shows on the next frame.
    void UpdateData();
    // Close: back to the form, the sound stopped.
    void goBackButton();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override { goBackButton(); }
    void goBack() override { goBackButton(); }

private:
    engine::Text* title_ = nullptr;
    engine::Text* message_ = nullptr;
    engine::InputField* input_ = nullptr;
};
