#pragma once
// The size of a bribe pool: for the player's own proposal (kept until the request is sent), or as
// the counter-bribe the player's country puts up against a resolution naming it (paid once the
// rate is chosen). A pool goes on to the rate; none returns to the United Nations screen.
#include <vector>

#include "screens/base/screen.h"

namespace engine {
class Text;
}

class menuUnitedNationsBribePool : public engine::ComponentOf<menuUnitedNationsBribePool, Screen> {
public:
    using ComponentOf::ComponentOf;

    // A pool button, with the value it passes (1 none, an amount, 23 all the money).
    void selectUNBribePool(int selectedBribePool);
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackToScreen(); }

private:
    struct Choice {
        int value;
        engine::Text* caption;
    };
    std::vector<Choice> choices_;
};
