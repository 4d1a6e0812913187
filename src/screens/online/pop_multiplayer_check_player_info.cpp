/*
 * Builds one player's card and fills it at each refresh from the handler's card fields, so it
 * shows whatever was last written there. Sending an invitation raises the static updateStatus and
 * starts the request; everyFrame then reads the request's two handler fields until the wait is
 * over. An accepted invitation marks the player as invited and refreshes the card, and any other
 * outcome goes to the error message. The widget pointers are set in buildLayout, so the refresh
 * needs the layout built first.
 */
#include "screens/online/pop_multiplayer_check_player_info.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "multiplayer/multiplayer.h"
#include "news/sound.h"
#include "screens/base/fitted_text.h"
#include "screens/base/question_popup.h"
#include "screens/online/players_lobby_operations.h"
#include "screens/online/request_faults.h"
#include "screens/shared/help_cards.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

using L = LanguageData;

constexpr float kPanelWidth = 960.0f, kPanelHeight = 1560.0f, kTitleHeight = 120.0f;
constexpr float kFlagHeight = 220.0f, kStandingHeight = 440.0f, kProfileHeight = 340.0f, kIconSide = 110.0f;

}  // namespace

void popMultiplayerCheckPlayerInfo::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    dialogBackground(gameObject());
    // The title names the player: the refresh sets it.
    ScreenKit::Popup popup = kit.popup(gameObject(), &L::_MULTIPL206);
    popTitle = &popup.title;
    popup.panel.rect().anchorAt({0.5f, 0.5f}, {kPanelWidth, kPanelHeight});
    // The side insets of one icon plus the padding keep a long title clear of the icons in the two
    // upper corners.
    popup.title.gameObject().rect().topBand(kTitleHeight, th.padding, kIconSide + th.padding, kIconSide + th.padding);
    fittedText(popup.title, th.heading, engine::TextAlignment::MiddleCenter);
    // The top inset is the panel height less one padding and one button height, which leaves a
    // strip exactly one button high, one padding above the panel's lower edge.
    popup.buttons.rect().stretch(th.padding, th.padding, th.padding, kPanelHeight - th.padding - th.buttonHeight);
    // A running offset from the panel's upper edge: each band is placed at it, then moves it on by
    // its own height plus the spacing, so resizing one band shifts those below. The flag starts at
    // 120 plus two paddings and the standing block at 340 plus two paddings and one spacing.
    float top = kTitleHeight + 2 * th.padding;

    flagImage = &kit.picture(popup.panel, "flagImage", "");
    flagImage->gameObject().rect().topBand(kFlagHeight, top, th.padding, th.padding);
    flagImage->preserveAspect = true;
    flagImage->raycastTarget = false;
    top += kFlagHeight + th.spacing;

    popup.message.gameObject().setName("playerInfoText1");
    playerInfoText1 = &popup.message;
    playerInfoText1->gameObject().rect().topBand(kStandingHeight, top, th.padding, th.padding);
    fittedText(*playerInfoText1, th.body, engine::TextAlignment::MiddleCenter, true);
    top += kStandingHeight + th.spacing;

    playerInfoText2 = &kit.text(popup.panel, "playerInfoText2", th.body);
    playerInfoText2->gameObject().rect().topBand(kProfileHeight, top, th.padding, th.padding);
    fittedText(*playerInfoText2, th.body, engine::TextAlignment::MiddleCenter, true);
    top += kProfileHeight + th.spacing;

    // The refresh shows or hides this whole band, so inviteButton points at the container and not
    // at the button inside it.
    engine::GameObject& inviteBand = popup.panel.createChild("inviteBand");
    inviteBand.rect().topBand(th.buttonHeight, top, th.padding, th.padding);
    engine::Button& invite = kit.button(inviteBand, "sendFriendship", &L::_MULTIPL203, [this] { sendFriendship(); });
    invite.gameObject().rect().stretch();
    invite.label()->gameObject().setName("sendFriendshipText");
    fittedText(*invite.label(), th.button, engine::TextAlignment::MiddleCenter);
    inviteButton = &inviteBand;

    engine::Button& back = kit.button(popup.buttons, "goBackButton", &L::_BACK, [this] { goBackButton(); });
    back.gameObject().rect().stretch();
    back.label()->gameObject().setName("goBackText");

    exitIcon(kit, popup.panel, [this] { goBackButton(); });
    // The help icon mirrors the exit icon in the other upper corner.
    engine::GameObject& help = popup.panel.createChild("showMultiplayerInformation");
    help.rect().anchorAt({0.0f, 1.0f}, {kIconSide, kIconSide}, {th.spacing, -th.spacing});
    help.rect().pivot = {0.0f, 1.0f};
    help.addComponent<engine::Image>("Sprites/drawable-xxxhdpi/icon_question").preserveAspect = true;
    help.addComponent<engine::Button>().onClick([this] { showMultiplayerInformation(); });
    kit.speaks(help, &L::_information);
    helpButton = &help;
}

void popMultiplayerCheckPlayerInfo::whenShown() {
    playScreenSound(OtherSound::ViewPlayer, true);
    // The flag is static and outlasts a showing. Lowered here, it keeps everyFrame from taking the
    // outcome of an invitation sent during an earlier showing.
    updateStatus = false;
}

void popMultiplayerCheckPlayerInfo::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    popTitle->setText(shown(cardTitle(h, texts)));
    flagImage->setSprite(Multiplayer::CountryFlagImageOnline(h.cardFromCountry));
    playerInfoText1->setText(shown(cardStandingBlock(h, texts)));
    playerInfoText2->setText(shown(cardProfileBlock(h, texts)));
    inviteButton->setActive(cardOffersInvite(h));
}

void popMultiplayerCheckPlayerInfo::everyFrame() {
    if (!updateStatus) return;
    Zimo_Handler& h = handler();
    const RequestProgress progress = requestProgress(h.friendsSendInviteStatus, h.friendsSendInviteUnused);
    if (progress.waiting()) return;
    // Lowered before the outcome is handled, so one answer is taken once; left raised, the next
    // frame would handle the same answer again.
    updateStatus = false;
    if (progress.accepted()) {
        markCardPlayerInvited(h);
        // The card's friendship line and the invite band are worked out only in the refresh, so
        // without this the card would still offer the invitation just accepted.
        refreshNow();
        return;
    }
    // Reached by a failed request as well as by a refused one. The card's fields are left as they
    // were, so the invitation stays on offer.
    showErrorMessage({unansweredMessage(progress), ErrorReturnCode::OnlinePlayerCard});
}

void popMultiplayerCheckPlayerInfo::sendFriendship() {
    updateStatus = true;
    sendFriendInvite(handler());
}

void popMultiplayerCheckPlayerInfo::showMultiplayerInformation() {
    handler().optionInformationScreen = HelpCaller::OnlineProfile;
    handler().optionInformationType = HelpOption::Screen;
    open(ScreenId::popOptionInformation);
}

void popMultiplayerCheckPlayerInfo::goBackButton() {
    open(playerCardReturnScreen(handler().playerInfoScreenReturn), {.stopSound = false});
}

// Escape takes the button's way back but silences the sound first, because goBackButton opens the
// next screen with stopSound off.
void popMultiplayerCheckPlayerInfo::onEscape() {
    stopSound();
    goBackButton();
}
