#pragma once
// The bribe rate, money per million civilians of each bribed voter. Proposing, it returns to the
// United Nations screen; as a counter-bribe it pays the pool, stores the resolution and goes on to
// its vote.
#include <vector>

#include "screens/base/screen.h"

namespace engine {
class Text;
}

class menuUnitedNationsBribeCiv : public engine::ComponentOf<menuUnitedNationsBribeCiv, Screen> {
public:
    using ComponentOf::ComponentOf;

    // A rate button, 1 to 22.
    void selectUNBribeCiv(int selectedBribeCiv);
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackToScreen(); }

private:
    struct Choice {
        int button;
        engine::Text* caption;
    };
    std::vector<Choice> choices_;
};
