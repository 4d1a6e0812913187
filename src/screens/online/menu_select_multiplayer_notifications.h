#pragma once
// How the game server may notify the player: four options, once his e-mail address is given and
// confirmed. The menu opens the address pop-up, asks for the confirmation mail again, reloads the
// profile to learn of a confirmation, and sends the chosen option. A request that fails is
// reported once and may be tried again. Close and Escape lead to the online settings.
#include <array>

#include "net/screen_flags.h"
#include "screens/base/screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class menuSelectMultiplayerNotifications : public engine::ComponentOf<menuSelectMultiplayerNotifications, Screen> {
public:
    menuSelectMultiplayerNotifications(ScreenContext& context, ScreenId id);

    static constexpr ScreenId kId = ScreenId::menuSelectMultiplayerNotifications;
    // What an opener asks (`open<menuSelectMultiplayerNotifications>({.newVisit = true})`).
    struct Args {
        bool newVisit = false;  // clears allowReloadOnce: the reload entry may be used again
    };
    static void receive(ScreenContext& context, const Args& args);

    // A contact reply is to be shown.
    static inline bool& updateStatus = net::NotificationsMenuFlags::updateStatus;
    // The reload entry has been used since the settings opened the menu.
    static inline bool& allowReloadOnce = net::NotificationsMenuOpeningFlags::allowReloadOnce;

    // Buttons.
    void updateContactAllow();
    void resendVerificationEmail();
    void reloadScreendata();
    void selectedNotificationOption(int option);
    void showMultiplayerInformation();
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackToScreen(); }

private:
    // The requests started here whose answer the menu waits for.
    void takeResendReply();
    void takeOptionReply();
    void takeReloadReply();
    void refreshMenu() { open(id(), {.stopSound = false}); }
    void report(int message);

    static inline bool resendAwaited = false;
    static inline bool optionAwaited = false;
    static inline bool reloadAwaited = false;

    engine::Text* title = nullptr;
    engine::Text* subtitle = nullptr;
    std::array<engine::Button*, 4> options{};
    engine::Button* setAddressButton = nullptr;
    engine::Button* resendButton = nullptr;
    engine::Button* reloadButton = nullptr;
};
