#pragma once
// The pop-up where the player types the e-mail address the server's notifications go to. An
// accepted address closes it back to the notifications menu; a refused one stays with the
// server's reason; a send that fails is reported once and may be sent again.
#include "net/screen_flags.h"
#include "screens/base/screen.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

class popMultiplayerContactAllow : public engine::ComponentOf<popMultiplayerContactAllow, Screen> {
public:
    popMultiplayerContactAllow(ScreenContext& context, ScreenId id);

    static constexpr ScreenId kId = ScreenId::popMultiplayerContactAllow;
    // What the notifications menu asks when it opens it (`open<popMultiplayerContactAllow>({.refreshTexts = true})`).
    struct Args {
        bool refreshTexts = false;  // raises loadScreenOnce: the showing refreshes the texts
    };
    static void receive(ScreenContext& context, const Args& args);

    // A refused address is to be shown.
    static inline bool& updateStatus = net::ContactPopupFlags::updateStatus;
    // The texts are refreshed at the next showing (the menu sets it).
    static inline bool loadScreenOnce = false;

    // Buttons.
    void UpdateData();
    void goBackButton();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackButton(); }

private:
    void placeButtons(bool rightToLeft);

    // The address sent from here is awaited.
    static inline bool addressAwaited = false;

    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    engine::InputField* contactInputField = nullptr;
    engine::GameObject* close_ = nullptr;
    engine::GameObject* send_ = nullptr;
    bool rightToLeft_ = false;
};
