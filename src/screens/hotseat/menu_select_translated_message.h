#pragma once
// The canned messages to choose from, one button per message labelled with its text. The choice
// goes to the composer of the kind of game being played (online or hot seat) and the picker
// returns there; Back returns there without a choice.
#include "screens/base/screen.h"

class menuSelectTranslatedMessage : public engine::ComponentOf<menuSelectTranslatedMessage, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The button of message `mMessage`.
    void selectedMessage(int mMessage);
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void firstShowing() override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }
};
