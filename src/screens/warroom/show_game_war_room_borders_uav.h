#pragma once
// The result of a reconnaissance by UAVs, opened by the spy centre: the reconnoitred country's
// flag and name, the result texts and animation, and on success the target's forces on each of
// its borders. Back and Escape return to the spy centre.
#include "screens/warroom/border_forces_view.h"

class GifDataContainer;
class GifPlayer;

class showGameWarRoomBordersUAV : public engine::ComponentOf<showGameWarRoomBordersUAV, BorderForcesView> {
public:
    using ComponentOf::ComponentOf;

    // Back: the spy centre.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackToScreen(); }

private:
    void loadGifPath();

    engine::GameObject* spyWithUAV1_ = nullptr;
    engine::GameObject* spyTextUAV1_ = nullptr;
    engine::GameObject* spyTextUAV2_ = nullptr;
    engine::GameObject* animationLL_ = nullptr;
    engine::GameObject* Borders_ = nullptr;
    engine::Image* img_country_ = nullptr;
    engine::Text* txt_country_ = nullptr;
    engine::Text* spyText1_ = nullptr;
    engine::Text* spyText2_ = nullptr;
    GifPlayer* gifPlayer_ = nullptr;
    GifDataContainer* gifDataContainer_ = nullptr;
};
