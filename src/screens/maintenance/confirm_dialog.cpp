/*
 * Turns the engine's yes/no panel into the maintenance dialogs' common look and hands back
 * references to its parts. confirmDialog builds the panel with empty texts and wires the three
 * handlers; asksInLanguage can then bind the texts, while a caller with fixed wording sets them
 * itself.
 */
#include "screens/maintenance/confirm_dialog.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace {

constexpr float kExitIconSide = 110.0f;
constexpr float kTitleHeight = 120.0f;

// Wraps the text and lets it shrink to three quarters of th.small, in whole numbers: a small size
// of 30 gives 22.
void shrinksToFit(engine::Text& text, int largest) {
    const engine::Theme& th = engine::theme();
    text.wrap = true;
    text.autoSize = true;
    text.minSize = th.small * 3 / 4;
    text.maxSize = largest;
}

}  // namespace

ConfirmDialog confirmDialog(ScreenKit& kit, engine::GameObject& screen, std::function<void()> no,
                            std::function<void()> yes, std::function<void()> exit) {
    const engine::Theme& th = engine::theme();
    dialogBackground(screen);
    const engine::kit::YesNoDialog d = engine::kit::yesNoDialog(screen, "Popup", "", "");
    d.show();
    engine::GameObject& panel = *d.title.gameObject().parent();
    // Keep the title clear of the exit icon.
    d.title.gameObject().rect().topBand(kTitleHeight, th.padding, kExitIconSide + th.spacing,
                                        kExitIconSide + th.spacing);
    shrinksToFit(d.title, th.heading);
    d.message.gameObject().setName("popMessage");
    shrinksToFit(d.message, th.heading);

    // No on the left, Yes on the right, as in the game's other questions.
    std::swap(d.yesButton.gameObject().rect(), d.noButton.gameObject().rect());
    d.noButton.gameObject().setName("clickNo");
    d.noButton.onClick(std::move(no));
    d.yesButton.gameObject().setName("clickYes");
    d.yesButton.onClick(std::move(yes));
    engine::GameObject& icon = exitIcon(kit, panel, std::move(exit));
    // The struct holds references, so it is usable only while the screen's objects exist.
    return {d.title, d.message, d.noButton, d.yesButton, icon};
}

void asksInLanguage(ScreenKit& kit, const ConfirmDialog& dialog, ScreenKit::Key title, ScreenKit::Key message) {
    kit.bind(ScreenKit::localized(dialog.title), title);
    kit.bind(ScreenKit::localized(dialog.message), message);
    const std::pair<engine::Button*, ScreenKit::Key> buttons[] = {{&dialog.no, &LanguageData::_MULTIPL94},
                                                                  {&dialog.yes, &LanguageData::_MULTIPL93}};
    // One key serves both the label and the spoken text, so what is read and what is heard agree.
    for (auto [button, caption] : buttons) {
        kit.bind(ScreenKit::localized(*button->label()), caption);
        kit.speaks(button->gameObject(), caption);
    }
}
