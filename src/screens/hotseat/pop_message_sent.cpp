#include "screens/hotseat/pop_message_sent.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "screens/base/message_popup.h"
#include "screens/shared/hot_seat_messages.h"

namespace {

constexpr float kPanelHeight = 620.0f;

}  // namespace

void popMessageSent::buildLayout(ScreenKit& kit) {
    MessagePopup popup = messagePopup(kit, gameObject(), &LanguageData::_MULTIPL145,
                                      {"popupText", "close_txt", kPanelHeight}, [this] { goBackButton(); });
    popup.close.gameObject().setName("goBackButton");
    kit.bind(popup.popup.message, &LanguageData::_MULTIPL146);
}

void popMessageSent::goBackButton() { open(messageSentReturn(handler())); }
