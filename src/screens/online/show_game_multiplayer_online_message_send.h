#pragma once
// Writes one canned message to one player of the selected online world: the message from the
// canned-message picker, for a message that names a country the country from the country picker,
// a preview, and the send. Its answer shows the message-sent notice or the server's refusal; a
// send that brings no answer is reported once and the player may send again. Back and Escape lead
// to the screen that opened it, the game lobby or the messages lobby.
#include "net/screen_flags.h"
#include "screens/base/screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class showGameMultiplayerOnlineMessageSend : public engine::ComponentOf<showGameMultiplayerOnlineMessageSend, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    showGameMultiplayerOnlineMessageSend(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        messageSent = false;
    }

    static constexpr ScreenId kId = ScreenId::showGameMultiplayerOnlineMessageSend;
    // What an opener asks (`open<showGameMultiplayerOnlineMessageSend>({.newMessage = true})`).
    struct Args {
        bool newMessage = false;  // clears messageSent: an earlier send's answer is not this one's
    };
    static void receive(ScreenContext& context, const Args& args);

    // Raised by the send's answer, whatever its status; the openers clear it (through receive).
    static inline bool& messageSent = net::MessageComposerFlags::messageSent;
    // Refresh the texts on the next frame.
    bool updateScreen = false;

    // Buttons.
    void goBackScreen();
    void openSelectTranslatedMessage();
    void openSelectCountry();
    void sendNewMessage();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackScreen(); }

private:
    void takeSendAnswer();

    engine::Text* title = nullptr;
    engine::Text* messageText = nullptr;
    engine::Text* previewText = nullptr;
    engine::Text* countryText = nullptr;
    engine::GameObject* messageButton = nullptr;
    engine::GameObject* countryButton = nullptr;
    // A send started here has had no answer yet; leaving by Back gives it up.
    bool awaitingSend_ = false;
};
