#include "screens/popups/pop_enter_game_message.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/message_popup.h"
#include "screens/popups/turn_entry_message.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

constexpr float kPanelHeight = 1640.0f;
constexpr float kPictureHeight = 300.0f;

}  // namespace

void popEnterGameMessage::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    MessagePopup popup = messagePopup(kit, gameObject(), &LanguageData::_MAINPAGE100,
                                      {"popMessage", "closeButton", kPanelHeight}, [this] { goBackButton(); });
    popTitle = &popup.popup.title;
    popMessage = &popup.popup.message;

    // The picture sits under the title, the message below it.
    const float titleBottom = popTitle->gameObject().rect().sizeDelta.y + 2 * th.padding;
    menuIcon = &kit.picture(popup.popup.panel, "menuIcon", "");
    menuIcon->gameObject().rect().topBand(kPictureHeight, titleBottom, th.padding, th.padding);
    popMessage->gameObject().rect().stretch(th.padding, th.buttonHeight + 2 * th.padding, th.padding,
                                            titleBottom + kPictureHeight + th.padding);
}

void popEnterGameMessage::whenShown() {
    const TurnEntry entry = enterTurn(handler(), settings());
    if (entry.advertDue) callForAds();
}

void popEnterGameMessage::refresh(const LanguageData& texts) {
    const TurnEntryGreeting greeting = turnEntryGreeting(handler(), db(), texts, Language::GlobalLanguageVariable);
    popTitle->setText(shown(texts, greeting.title));
    popMessage->setText(shown(greeting.message));
    // A spacing of -1 answers a renderer that lists a right-to-left text's lines bottom up; this
    // one keeps them in order, so only the size of the spacing applies.
    if (greeting.lineSpacing) popMessage->lineSpacing = std::abs(*greeting.lineSpacing);
    menuIcon->setSprite(greeting.picture);
}

void popEnterGameMessage::goBackButton() { open(ScreenId::showGameMainScreen); }

void popEnterGameMessage::callForAds() { handler().showingAds = true; }
