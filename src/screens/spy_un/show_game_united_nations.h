#pragma once
// The United Nations: the player chooses a target, a resolution type and, for most types, a bribe
// pool and rate, and sends the resolution to the vote; a button leads to the list of resolutions.
// While a resolution awaits its vote the list is shown instead, so pending votes come first.
#include "screens/base/screen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameUnitedNations : public engine::ComponentOf<showGameUnitedNations, Screen> {
public:
    using ComponentOf::ComponentOf;

    void showGameMenu();
    void showSelectCountryMenu();
    void showSelectUNActionMenu();
    void showSelectBribePoolMenu();
    void showUnitedNationsList();
    // Sends the proposal: the votes follow, or the error pop-up returning here.
    void sendUNRequest();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void firstShowing() override;
    void goBack() override { showGameMenu(); }

private:
    // A resolution awaits its vote: the list is shown in this screen's place.
    bool voteAwaits() const;

    engine::Image* menuIcon = nullptr;
    engine::Text* wMoney = nullptr;
    engine::Text* un_target_txt = nullptr;
    engine::Text* select_request_txt = nullptr;
    engine::Text* select_bribe_txt = nullptr;
    engine::GameObject* select_bribe_btn = nullptr;
    engine::GameObject* bribeHeading = nullptr;
    engine::Button* un_list_img = nullptr;
};
