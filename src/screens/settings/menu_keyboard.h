#pragma once
// The keys the screens answer to, one line each. Back and Escape return to the settings as they
// were left, without refreshing them.
#include <array>

#include "screens/base/screen.h"

namespace engine {
class Text;
}

class menuKeyboard : public engine::ComponentOf<menuKeyboard, Screen> {
public:
    using ComponentOf::ComponentOf;

    static constexpr int kLines = 6;

    // Back.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    std::array<engine::Text*, kLines> lines_{};
};
