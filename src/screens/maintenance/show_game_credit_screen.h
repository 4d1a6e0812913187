#pragma once
// The credits, opened from the start screen: the configured slogan and credits text and what the
// game knows of the device, in fixed English, filled in each time the screen is shown (it has no
// refresh of its own). Its back button and Back lead to the start screen.
#include <vector>

#include "screens/base/screen.h"

namespace engine {
class Text;
}

class showGameCreditScreen : public engine::ComponentOf<showGameCreditScreen, Screen> {
public:
    using ComponentOf::ComponentOf;

    static constexpr const char* kTitle = "Credits";
    static constexpr const char* kBackSpoken = "GO back";

    // Buttons.
    void loadGameStartScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;

private:
    engine::Text* titleTxt_ = nullptr;
    engine::Text* sloganTxt_ = nullptr;
    engine::Text* versionTxt_ = nullptr;
    engine::Text* screenMetricsTxt_ = nullptr;
    engine::Text* screenDensityTxt_ = nullptr;
    engine::Text* screenSizeTxt_ = nullptr;
    engine::Text* networkTxt_ = nullptr;
    engine::Text* creditsTxt_ = nullptr;
};
