#pragma once
// The name dialog of the alliances editor: names the alliance the editor chose, from an input
// that starts empty at every showing, then returns to the editor.
#include "screens/base/screen.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

// Long enough for any alliance's name in any script, short enough to stay on one line of the
// editor and of the hub's summary.
inline constexpr int kAllianceNameCharacters = 40;

class popSetAllianceName : public engine::ComponentOf<popSetAllianceName, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Confirm: stores the typed name, the sound playing on.
    void UpdateData();
    // Close: nothing stored.
    void goBackButton();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override { goBackButton(); }
    void goBack() override { goBackButton(); }

private:
    void returnToEditor(bool stopTheSound);
    void placeButtons(bool rightToLeft);

    engine::Text* popTitle = nullptr;
    engine::GameObject* ExitIcon = nullptr;
    engine::InputField* InputField_alliance_name = nullptr;
    engine::GameObject* close_ = nullptr;
    engine::GameObject* confirm_ = nullptr;
};
