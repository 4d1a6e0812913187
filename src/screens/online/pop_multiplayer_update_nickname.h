#pragma once
// The nickname pop-up: the typed nickname, kept to ASCII letters, digits, blanks and hyphens, is
// sent once per opening; an accepted one is followed by a connect, so that the title shows the
// nickname as the server keeps it. A refusal shows its message here; a request that fails is
// reported once, after which a nickname may be sent again. Close and Escape lead to the settings.
#include "screens/base/screen.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

class popMultiplayerUpdateNickname : public engine::ComponentOf<popMultiplayerUpdateNickname, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    popMultiplayerUpdateNickname(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        connectMultiplayer = loadScreenOnce = false;
    }

    static constexpr ScreenId kId = ScreenId::popMultiplayerUpdateNickname;
    // What the settings ask when they open it (`open<popMultiplayerUpdateNickname>({.refreshTexts = true})`).
    struct Args {
        bool refreshTexts = false;  // raises loadScreenOnce: the showing refreshes the texts
    };
    static void receive(ScreenContext& context, const Args& args);

    // The connect that follows an accepted nickname is awaited.
    static inline bool connectMultiplayer = false;
    // Refresh the texts at the next showing (the settings screen sets it when it opens the pop-up).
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
    void takeNicknameAnswer();
    void takeConnectAnswer();
    void reportFault(int message);

    engine::Text* popTitle = nullptr;
    engine::Text* popMessage = nullptr;
    engine::InputField* InputField_nickname = nullptr;
    engine::GameObject* close_ = nullptr;
    engine::GameObject* update_ = nullptr;
    // A nickname request started here is awaited.
    bool nicknameSent_ = false;
    // The player's nickname before the request: the one he keeps when the server does not take
    // the new one.
    std::string nicknameBefore_;
};
