/*
 * Lays out a column of seat rows between a heading and a bottom button, then fills it from the
 * handler's game state on each refresh. An opening starts by clearing the two turn flags and
 * preparing the lobby; a refresh reloads the seats, may raise activateTurn and paints the shown
 * rows and the figures. The frame step acts on that flag and opens the pass-turn screen. The
 * message buttons first set up the handler's message state, then open the messages screen.
 */
#include "screens/hotseat/show_game_multiplayer_lobby.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/base/fitted_text.h"
#include "screens/base/mirror_placement.h"
#include "screens/base/seat_colours.h"
#include "screens/hotseat/hot_seat_lobby.h"
#include "screens/rows/game_row_parts.h"
#include "screens/shared/hot_seat_messages.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using Self = showGameMultiplayerLobby;
using L = LanguageData;

constexpr int kScreenSound = OtherSound::Waiting15;

constexpr float kSubtitleHeight = 100.0f, kInformationHeight = 330.0f;
constexpr float kRowHeight = 200.0f;
// A seat row from its leading edge: marker, number, portrait, name, play button, message button.
constexpr float kPad = 16.0f;
constexpr float kMarkerWidth = 12.0f;
// Each column starts where the one before it ends plus a gap, so widening one shifts all that
// follow. The number runs from 20 to 64, the portrait from 72 to 222, the name from 238 to 558,
// the play button from 574 to 874 and the message button from 890 to 1010.
constexpr float kNumberLeft = kMarkerWidth + kPad / 2, kNumberWidth = 44.0f;
constexpr float kPortraitLeft = kNumberLeft + kNumberWidth + kPad / 2, kPortraitSide = 150.0f;
constexpr float kNameLeft = kPortraitLeft + kPortraitSide + kPad, kNameWidth = 320.0f;
constexpr float kButtonHeight = 120.0f, kButtonTop = (kRowHeight - kButtonHeight) / 2;
constexpr float kPlayLeft = kNameLeft + kNameWidth + kPad, kPlayWidth = 300.0f;
constexpr float kMessageLeft = kPlayLeft + kPlayWidth + kPad, kMessageSide = kButtonHeight, kEnvelopeSide = 80.0f;

// The play button's look for a seat's state: fill, dot and word.
struct StateLook {
    engine::Color fill;
    const char* dot;
    ScreenKit::Key word;
};
// Out leaves the switch and shares the last return with any value outside the enum, so the
// function returns a look on every path. Waiting and Out differ only in their word.
StateLook lookOf(LobbySeatState state) {
    switch (state) {
        case LobbySeatState::Ready: return {kSeatReadyColour, "icon_greendot", &L::_MULTIPL135};
        case LobbySeatState::Waiting: return {kSeatNotReadyColour, "icon_reddot", &L::_MULTIPL133};
        case LobbySeatState::Out: break;
    }
    return {kSeatNotReadyColour, "icon_reddot", &L::_spy_actionnews2_9};
}

std::string figureLine(const LanguageData& texts, ScreenKit::Key key, int value) {
    return (texts.*key).InnerText() + ": " + Functions::getFormatedAmount(value);
}

}  // namespace

void Self::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &L::_MULTIPL129, [this] { goBackScreen(); });
    title_ = &frame.title;
    title_->gameObject().setName("title");

    const seatrows::LobbyHeading heading = seatrows::lobbyHeading(kit, frame.body, kSubtitleHeight, "GameInformation",
                                                                  "gameInformation_txt", kInformationHeight);
    subtitle_ = &heading.subtitle;
    gameInformation_ = &heading.information;

    // The messages button holds the bottom of the screen; the seats scroll between.
    const float band = th.buttonHeight + 2 * th.padding;
    // The band is one button height plus a padding above and below, so stretching the button with
    // that padding leaves it exactly buttonHeight tall.
    engine::GameObject& buttons = seatrows::buttonBand(frame.body, band);
    engine::Button& messages = kit.button(buttons, "checkMessages", &L::_MULTIPL143, [this] { checkMessagesDone(); });
    messages.gameObject().rect().stretch(th.padding, th.padding, th.padding, th.padding);

    const float top = heading.bottom;
    const seatrows::SeatList list = seatrows::seatList(kit, frame.body);
    list.area.rect().stretch(0.0f, band, 0.0f, top);
    for (int seat = 1; seat <= seatrows::kSeats; ++seat) buildSeat(kit, list.content, seat);
}

void Self::buildSeat(ScreenKit& kit, engine::GameObject& list, int seat) {
    const engine::Theme& th = engine::theme();
    const std::string n = std::to_string(seat);
    // Seats count from 1 in names, callbacks and state calls, but the array counts from 0: seat 8
    // is seats_[7].
    Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
    s.row = &seatrows::seatRowRoot(list, seat, kRowHeight);

    // The seat on turn is marked along its leading edge.
    s.marker = &gamerows::placed(*s.row, "readyPlayer" + n, 0.0f, 0.0f, kMarkerWidth, kRowHeight);
    s.marker->addComponent<engine::Image>().color = kSeatReadyColour;

    seatrows::seatNumber(kit, *s.row, seat, kNumberLeft, kNumberWidth, kRowHeight);
    s.portrait = &gamerows::picture(kit, *s.row, "countryFlag" + n, "", kPortraitLeft, (kRowHeight - kPortraitSide) / 2,
                                    kPortraitSide);
    s.portrait->raycastTarget = false;
    s.countryName = &gamerows::text(kit, *s.row, "countryName" + n, kNameLeft, 0.0f, kNameWidth, kRowHeight, 2);
    fittedText(*s.countryName, th.button, engine::TextAlignment::MiddleLeft, true);
    s.countryName->color = th.text;

    s.play = seatrows::statusCell(kit, *s.row, {"readyPlayer_btn" + n, "readyPlayer_icon" + n, "readyPlayer_txt" + n},
                                  kPlayLeft, kButtonTop, kPlayWidth, kButtonHeight);
    // The button sits on the status cell's fill, so the whole coloured area can be pressed. The
    // seat number is handed to the callback as its argument.
    s.playButton = &s.play.fill->addComponent<engine::Button>();
    s.playButton->onClick([this](int k) { startPlay(k); }, seat);
    // Only the label is added here; its words depend on the seat's state and are set in showSeat.
    s.play.fill->addComponent<engine::ScreenReaderLabel>();

    const seatrows::MessageButton message =
        seatrows::messageButton(kit, *s.row, "sendMessagePlayer" + n, "sendMessagePlayer_icon" + n, kMessageLeft,
                                kButtonTop, kMessageSide, kEnvelopeSide);
    s.messageButton = &message.button;
    s.messageButton->onClick([this](int k) { sendMessagePlayer(k); }, seat);
    kit.speaks(message.button.gameObject(), &L::_MULTIPL140);
}

void Self::whenShown() {
    activateTurn = false;
    turnActivated = false;
    prepareHotSeatLobby(handler());
    playScreenSound(kScreenSound, true);
}

void Self::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    reloadLobbySeats(h);
    // A refresh only raises the flag and leaves opening the other screen to everyFrame.
    // turnActivated tells the check whether this opening has already passed a turn on.
    if (lobbyPassesTurnOn(h, turnActivated)) activateTurn = true;

    title_->setText(shown(texts._MULTIPL2.InnerText() + " " + texts._MULTIPL129.InnerText()));
    // A game with every seat out has ended: nobody waits for a turn any more.
    subtitle_->setText(shown(texts, hotSeatGameOver(h) ? &L::_game_restart4 : &L::_MULTIPL130));

    // mirrored_ has to be the opposite of isFontLTR, so equal values mean the rows face the wrong
    // way. With mirrored_ false, a change to a right-to-left language makes both false: the flag
    // turns true and the rows are mirrored once. Later refreshes find them different and leave the
    // rows alone. Hidden rows are mirrored too, so they are right when shown later.
    if (mirrored_ == h.isFontLTR) {
        mirrored_ = !mirrored_;
        for (const Seat& s : seats_) mirrorPlacementsWithin(*s.row);
    }
    for (int seat = 1; seat <= seatrows::kSeats; ++seat) {
        const bool rowShown = seatrows::seatRowShown(h.playersPlaying, seat);
        seats_[static_cast<std::size_t>(seat - 1)].row->setActive(rowShown);
        // A hidden row keeps its old content; it is filled again by the refresh that shows it.
        if (rowShown) showSeat(texts, seat);
    }
    showFigures(texts);
}

void Self::showSeat(const LanguageData& texts, int seat) {
    const Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
    const LobbySeat shownSeat = lobbySeat(handler(), seat);
    s.countryName->setText(shown(Map::CountryText(shownSeat.country)));
    s.portrait->setSprite(Map::CountryLeaderImageSprite(shownSeat.country));

    const StateLook look = lookOf(shownSeat.state);
    const bool ready = shownSeat.state == LobbySeatState::Ready;
    seatrows::paintStatus(s.play, look.fill, look.dot, shown(texts, look.word));
    // The button's tint is the fill, whether it can be pressed or not.
    s.playButton->normalColor = s.playButton->disabledColor = look.fill;
    s.playButton->pressedColor = engine::theme().primaryPressed;
    s.playButton->setInteractable(ready);
    s.marker->setActive(ready);
    s.messageButton->setInteractable(shownSeat.takesMessages);
    // This reads back the name and the state word, so it must follow both setText and paintStatus.
    // Seat 3 is spoken as "3", its country, a comma and its state.
    setSpoken(*s.play.fill, std::to_string(seat) + " " + s.countryName->text() + ", " + s.play.text->text());
}

void Self::showFigures(const LanguageData& texts) {
    const LobbyFigures f = lobbyFigures(handler(), db());
    gameInformation_->setText(shown(figureLine(texts, &L::_MULTIPL137, f.turn) + "\r\n" +
                                    figureLine(texts, &L::_MULTIPL8, f.humanPlayers) + "\r\n" +
                                    figureLine(texts, &L::_MULTIPL9, f.computerPlayers) + "\r\n" +
                                    figureLine(texts, &L::_MULTIPL143, f.messages)));
}

void Self::everyFrame() {
    if (!activateTurn) return;
    // Lowered before the screen opens, so one request opens it once. turnActivated then stays set
    // until the next whenShown.
    activateTurn = false;
    turnActivated = true;
    // Nobody plays this seat: the pass-turn screen hands the turn on.
    open(ScreenId::showGamePassTurn);
}

void Self::startPlay(int playClick) {
    // Asks the current state at the press instead of relying on what the row last showed; a seat
    // that may not play leaves the lobby open.
    if (!seatMayPlay(handler(), playClick)) return;
    open(ScreenId::popEnterGameMessage);
}

void Self::sendMessagePlayer(int checkPlayerID) {
    // The messages screen takes its mode and receiver from the handler, so they are set before it
    // opens.
    writeMessageToSeat(handler(), checkPlayerID);
    open(ScreenId::showGameMultiplayerMessages);
}

void Self::checkMessagesDone() {
    openInbox(handler());
    open(ScreenId::showGameMultiplayerMessages);
}
