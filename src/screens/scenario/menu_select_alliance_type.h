#pragma once
// The type menu of the alliances editor: a military alliance or a peace treaty for the alliance
// the editor chose, then back to the editor.
#include "screens/base/screen.h"

namespace engine {
class Text;
}  // namespace engine

class menuSelectAllianceType : public engine::ComponentOf<menuSelectAllianceType, Screen> {
public:
    using ComponentOf::ComponentOf;

    // A choice: the type, the sound playing on.
    void makeSelection(int selectionOption);
    // Close: back to the editor, nothing stored.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void goBack() override { goBackToScreen(); }

private:
    engine::Text* menuTitle = nullptr;
};
