#pragma once
// The look of the maintenance dialogs: the game's background, dimmed, under the engine's question
// panel with its title, message, No on the left and Yes on the right (named clickNo and clickYes),
// and in the panel's upper right corner the exit icon "ExitIcon", spoken as _BACK.
#include <functional>

#include "screens/base/question_popup.h"
#include "screens/base/screen_kit.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

struct ConfirmDialog {
    engine::Text& title;
    engine::Text& message;
    engine::Button& no;
    engine::Button& yes;
    engine::GameObject& exit;
};
// Its texts are empty: the dialog sets them, or binds them with asksInLanguage.
ConfirmDialog confirmDialog(ScreenKit& kit, engine::GameObject& screen, std::function<void()> no,
                            std::function<void()> yes, std::function<void()> exit);

// Title and message in the player's language, the buttons _MULTIPL94 (No) and _MULTIPL93 (Yes).
void asksInLanguage(ScreenKit& kit, const ConfirmDialog& dialog, ScreenKit::Key title, ScreenKit::Key message);
