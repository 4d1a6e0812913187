#pragma once
// The notice that a message was sent, hot seat or online; Close and Escape lead back to where the
// writer came from (messageSentReturn).
#include "screens/base/screen.h"

class popMessageSent : public engine::ComponentOf<popMessageSent, Screen> {
public:
    using ComponentOf::ComponentOf;

    void goBackButton();

protected:
    void buildLayout(ScreenKit& kit) override;
    void goBack() override { goBackButton(); }
};
