#pragma once
// A plain waiting screen that a scene may show while it prepares: the game's title, the news
// heading and the waiting line. No screen of the game scene opens it. It refreshes at every
// language update, without a flag; Back shows the start screen without refreshing it.
#include "screens/base/screen.h"

class showGameLoading : public engine::ComponentOf<showGameLoading, Screen> {
public:
    using ComponentOf::ComponentOf;

protected:
    void buildLayout(ScreenKit& kit) override;
    bool refreshesAlways() const override { return true; }
    void goBack() override;
};
