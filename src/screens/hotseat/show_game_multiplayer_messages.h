#pragma once
// The canned messages between the seats of a hot-seat game, in two modes (messageTypeX): read,
// the messages addressed to the country of the seat on turn, newest first, each with a reply
// button; and write, a message to the country in mReceiverID, chosen in the message picker (and,
// for a message naming a country, the country picker), previewed, and sent. An empty inbox is
// reported once per opening and leads back to the lobby. Back and Escape lead to the lobby.
#include <vector>

#include "screens/base/screen.h"
#include "screens/rows/game_messages_row.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class showGameMultiplayerMessages : public engine::ComponentOf<showGameMultiplayerMessages, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    showGameMultiplayerMessages(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        showErrorOnce = false;
    }

    // The empty-inbox notice may still be shown during this opening.
    static inline bool showErrorOnce = false;
    // Refresh the screen on the next frame.
    bool updateScreen = false;
    // The rows of the read mode.
    std::vector<GameMessagesData> DataList;

    // Buttons.
    void goBackScreen();
    void openSelectTranslatedMessage();
    void openSelectCountry();
    void checkMessagesDone();
    void sendNewMessage();
    // A row's reply: a message to the seat that sent the row's message.
    void sendMessagePlayer();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackScreen(); }

private:
    void rebuildList();
    void refuse(int message, int returnTo);

    engine::Text* title = nullptr;
    engine::Text* messageText = nullptr;
    engine::GameObject* sendMessage_ll = nullptr;
    engine::GameObject* checkMessageList = nullptr;
    engine::GameObject* Container = nullptr;
    engine::GameObject* GameMessagesItem_ = nullptr;
    engine::GameObject* countryButton = nullptr;
    engine::Button* checkMessages_ = nullptr;
    engine::Button* send_ = nullptr;
};
