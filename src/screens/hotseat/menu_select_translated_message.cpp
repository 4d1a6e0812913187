#include "screens/hotseat/menu_select_translated_message.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"
#include "screens/shared/hot_seat_messages.h"
#include "world/canned_messages.h"

void menuSelectTranslatedMessage::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_MULTIPL140, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    fittedText(frame.title, th.title, frame.title.alignment);
    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    for (const canned_messages::CannedMessage& message : canned_messages::table()) {
        engine::Button& button = kit.menuItem(
            list, "selectedMessage" + std::to_string(message.id), message.text, [this](int id) { selectedMessage(id); },
            message.id);
        fittedText(*button.label(), th.body, engine::TextAlignment::MiddleCenter, true);
    }
}

// Whatever a previous game left chosen is dropped once a run first offers the messages.
void menuSelectTranslatedMessage::firstShowing() { clearMessageChoice(handler()); }

// The composer's sound plays on through the choice.
void menuSelectTranslatedMessage::selectedMessage(int mMessage) {
    open(chooseCannedMessage(handler(), mMessage), {.stopSound = false});
}

void menuSelectTranslatedMessage::goBackToScreen() { open(cannedMessageComposer(handler()), {.stopSound = false}); }

void menuSelectTranslatedMessage::onEscape() {
    stopSound();
    goBackToScreen();
}
