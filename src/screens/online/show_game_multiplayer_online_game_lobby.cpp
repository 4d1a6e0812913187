/*
 * Shows a started online world between turns and runs its exchange with the server by polling.
 * Buttons and refresh raise flags; everyFrame walks a fixed list of steps that start requests,
 * watch their status on the shared Zimo_Handler and lower the flag once an answer is in. A
 * finished turn is uploaded, a winner reported if there is one, and the world fetched again, after
 * which the lobby is redrawn or the end lobby opened. startFetch empties the world's fields, so
 * fetchBackup_ holds them until the reply comes, and uploadGoesFirst delays a fetch while a
 * finished turn is unsent.
 */
#include "screens/online/show_game_multiplayer_online_game_lobby.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "multiplayer/multiplayer.h"
#include "news/sound.h"
#include "screens/base/fitted_text.h"
#include "screens/base/mirror_placement.h"
#include "screens/base/seat_colours.h"
#include "screens/online/online_game_lobby.h"
#include "screens/online/online_seats.h"
#include "screens/online/request_faults.h"
#include "screens/online/show_game_multiplayer_online_message_send.h"
#include "screens/online/show_game_multiplayer_online_messages_lobby.h"
#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "screens/rows/game_row_parts.h"
#include "screens/shared/seat_rows.h"
#include "state/codes/error_return_code.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using Self = showGameMultiplayerOnlineGameLobby;
using L = LanguageData;
using gamelobby::SeatMessage;
using gamelobby::SeatPlay;

constexpr int kScreenSound = OtherSound::Waiting8;

constexpr float kSubtitleHeight = 90.0f, kWorldDataHeight = 540.0f, kTurnTimeHeight = 120.0f;
constexpr float kRowHeight = 190.0f;
// A seat row from its leading edge: number, player button (name over home country), country
// (fill with the leader, then the name), play button, message button.
constexpr float kPad = 12.0f;
constexpr float kNumberWidth = 44.0f;
// Each left edge is the previous column's right edge plus a gap, so widening one column shifts all
// that follow. Here 12 + 44 + 12 puts the player at 68, and his 220 end at 288.
constexpr float kPlayerLeft = kPad + kNumberWidth + kPad, kPlayerWidth = 220.0f;
// The inset applies above and below: 190 - 2 * 20 leaves cells 150 high.
constexpr float kInset = 20.0f, kInnerHeight = kRowHeight - 2 * kInset;
constexpr float kCountryFillLeft = kPlayerLeft + kPlayerWidth + kPad, kCountryFillSide = 140.0f, kLeaderSide = 116.0f;
// The name stands half a pad from the fill, as the two belong together: 300 + 140 + 6 = 446,
// ending at 576.
constexpr float kCountryNameLeft = kCountryFillLeft + kCountryFillSide + kPad / 2, kCountryNameWidth = 130.0f;
constexpr float kPlayLeft = kCountryNameLeft + kCountryNameWidth + kPad, kPlayWidth = 300.0f;
// With the play cell at 588 and 300 wide, the message button starts at 900 and the row's content
// ends at 1000.
constexpr float kMessageLeft = kPlayLeft + kPlayWidth + kPad, kMessageSide = 100.0f, kMessagePictureSide = 64.0f;

std::string seatSprite(SeatMessage message) {
    switch (message) {
        case SeatMessage::Own: return seatrows::sprite("icon_arrow");
        case SeatMessage::Out: return seatrows::sprite("icon_exit");
        case SeatMessage::Open: break;
    }
    // Reached for Open, and for a value outside the enumeration, so a sprite name is returned in
    // either case.
    return seatrows::sprite("icon_envelope_send");
}

// One of the two halves of the bottom band, the leading one first.
void placeHalf(engine::GameObject& holder, bool leading) {
    const engine::Theme& th = engine::theme();
    engine::RectTransform& r = holder.rect();
    r.anchorMin = {leading ? 0.0f : 0.5f, 0.0f};
    r.anchorMax = {leading ? 0.5f : 1.0f, 1.0f};
    r.pivot = {0.5f, 0.5f};
    // The width loses one and a half paddings and the centre moves a quarter towards the middle.
    // With a padding of 16 the leading half runs from 16 to 8 short of the middle, and the other
    // mirrors it: 16 at the outer edges and 16 between the halves.
    r.sizeDelta = {-1.5f * th.padding, -2 * th.padding};
    r.anchoredPosition = {leading ? th.padding / 4 : -th.padding / 4, 0.0f};
}

}  // namespace

// The flags are static and would carry over from an earlier scene's lobby.
// makeSurePlayerTurnReloadOnce is cleared here but not in whenShown, so merely returning to the
// lobby does not allow a second forced reload.
Self::showGameMultiplayerOnlineGameLobby(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
    initiateReload = loadMessagesList = reloadScreen = reloadGameData = redirectToEndLobby = false;
    makeSurePlayerTurnReload = makeSurePlayerTurnReloadOnce = reportWinning = false;
    manuallyReload = manuallyReloadScreenData = false;
    net::GameLobbyFlags::uploadPending = false;
}

// --- layout --------------------------------------------------------------------------------------

void Self::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &L::_MULTIPL129, [this] { goBackScreen(); });
    title_ = &frame.title;
    title_->gameObject().setName("title");

    const seatrows::LobbyHeading heading =
        seatrows::lobbyHeading(kit, frame.body, kSubtitleHeight, "worldData", "worldData_txt", kWorldDataHeight);
    subtitle_ = &heading.subtitle;
    worldData_ = &heading.information;

    const float turnTimeTop = heading.bottom;
    buildTurnTime(kit, frame.body, turnTimeTop);

    // Draw or surrender and the world's messages hold the bottom; the seats scroll between.
    const float band = th.buttonHeight + 2 * th.padding;
    buildButtons(kit, seatrows::buttonBand(frame.body, band));

    const seatrows::SeatList list = seatrows::seatList(kit, frame.body);
    // The list fills what the fixed parts leave: it ends above the button band and starts below
    // the turn time row. With heading.bottom at 700 and a spacing of 10, it starts at 700 + 120 +
    // 10 = 830.
    list.area.rect().stretch(0.0f, band, 0.0f, turnTimeTop + kTurnTimeHeight + th.spacing);
    // All eight seats are built whatever the number of players, since refresh and speakControls go
    // through the whole array without checking its pointers. Unused rows are hidden in refresh
    // instead.
    for (int seat = 1; seat <= onlineseats::kSeats; ++seat) buildSeat(kit, list.content, seat);
    // Must follow buildTurnTime, which sets the two pointers that showReload uses.
    showReload(false);
}

void Self::buildTurnTime(ScreenKit& kit, engine::GameObject& body, float top) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = body.createChild("turnTime");
    row.rect().topBand(kTurnTimeHeight, top, th.padding, th.padding);
    row.addComponent<engine::Image>().color = th.panel;
    constexpr float kLabelWidth = 300.0f, kCountdownWidth = 340.0f, kReloadWidth = 330.0f;
    turnTimeA_ = &gamerows::text(kit, row, "turnTimeA_txt", th.padding, 0.0f, kLabelWidth, kTurnTimeHeight, 2);
    fittedText(*turnTimeA_, th.body, engine::TextAlignment::MiddleLeft, true);
    turnTimeA_->color = th.textMuted;
    turnTimeB_ =
        &gamerows::text(kit, row, "turnTimeB_txt", th.padding + kLabelWidth, 0.0f, kCountdownWidth, kTurnTimeHeight);
    fittedText(*turnTimeB_, th.heading, engine::TextAlignment::MiddleCenter);
    turnTimeB_->color = th.text;

    // Placed from the row's trailing end and centred in its height: a button 88 high in the 120
    // row would get (120 - 88) / 2 = 16 above and below.
    engine::GameObject& reload =
        gamerows::placed(row, "reload_main", gamerows::kRowWidth - kReloadWidth - th.padding,
                         (kTurnTimeHeight - th.buttonHeight) / 2, kReloadWidth, th.buttonHeight);
    engine::Button& button = kit.button(reload, "reloadButton", &L::_MULTIPL173, [this] { reloadGameDataAction(); });
    button.gameObject().rect().stretch();
    button.label()->gameObject().setName("reload_txtGO");
    reload_ = &reload;
    reloadButton_ = &button.gameObject();
    reloadText_ = &button.label()->gameObject();
}

void Self::buildButtons(ScreenKit& kit, engine::GameObject& band) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& draw = band.createChild("drawLL");
    placeHalf(draw, true);
    engine::Button& callDraw = kit.button(draw, "callForADraw", &L::_GAMEUPDATE1392, [this] { callForADraw(); });
    callDraw.gameObject().rect().stretch();
    drawButton_ = &callDraw.gameObject();
    draw_ = &draw;

    engine::GameObject& surrender = band.createChild("surrenderLL");
    // Takes the same half as the draw button. The two lie on top of each other, and refresh keeps
    // at most one of them active.
    placeHalf(surrender, true);
    engine::Button& giveUp = kit.button(surrender, "surrender", &L::_DIPLOMACYMESSAGE59, [this] { this->surrender(); });
    giveUp.gameObject().rect().stretch();
    giveUp.normalColor = th.danger;
    giveUp.gameObject().getComponent<engine::Image>()->color = th.danger;
    surrender_ = &surrender;
    surrenderButton_ = &giveUp.gameObject();

    // The world's messages, with how many there are.
    engine::GameObject& messages = band.createChild("messagesLL");
    placeHalf(messages, false);
    engine::Button& open = kit.button(messages, "loadMessagesLobby", &L::_MULTIPL149, [this] { loadMessagesLobby(); });
    open.gameObject().rect().stretch();
    engine::RectTransform& label = open.label()->gameObject().rect();
    // The label stops 130 short of the trailing edge to leave room for the count, which is 110
    // wide and set in by the padding. They stay apart as long as the padding is no more than 20.
    label.stretch(th.padding, 0.0f, 130.0f, 0.0f);
    constexpr float kCountWidth = 110.0f;
    newMessages_ = &kit.text(open.gameObject(), "newMessages_txt", th.button);
    fittedText(*newMessages_, th.button, engine::TextAlignment::MiddleCenter);
    newMessages_->color = th.accent;
    engine::RectTransform& count = newMessages_->gameObject().rect();
    count.anchorMin = {1.0f, 0.0f};
    count.anchorMax = {1.0f, 1.0f};
    count.pivot = {1.0f, 0.5f};
    count.sizeDelta = {kCountWidth, 0.0f};
    count.anchoredPosition = {-th.padding, 0.0f};
    messages_ = &messages;
    messagesButton_ = &open.gameObject();
}

void Self::buildSeat(ScreenKit& kit, engine::GameObject& list, int seat) {
    const engine::Theme& th = engine::theme();
    const std::string n = std::to_string(seat);
    // Seats are numbered from 1 and the array from 0. The button callbacks receive the seat
    // number, not the index.
    Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
    s.row = &seatrows::seatRowRoot(list, seat, kRowHeight);
    seatrows::seatNumber(kit, *s.row, seat, kPad, kNumberWidth, kRowHeight);

    // The player: his nickname over his home country; it opens his card.
    const seatrows::PlayerCell player =
        seatrows::playerCell(kit, *s.row, seat,
                             {kPlayerLeft, kInset, kPlayerWidth, kInnerHeight, kPad, engine::TextAlignment::MiddleLeft,
                              engine::TextAlignment::MiddleLeft},
                             [this](int k) { checkPlayerInformation(k); });
    s.player = &player.button;
    s.name = &player.name;
    s.from = &player.from;

    // The seat's country: the fill behind its leader, and its name.
    engine::GameObject& fill =
        gamerows::placed(*s.row, "countrySelect" + n + "_img", kCountryFillLeft, (kRowHeight - kCountryFillSide) / 2,
                         kCountryFillSide, kCountryFillSide);
    s.countryFill = &fill.addComponent<engine::Image>();
    s.countryFill->raycastTarget = false;
    s.leader = &gamerows::picture(kit, fill, "countrySelect" + n + "_icon", "", (kCountryFillSide - kLeaderSide) / 2,
                                  (kCountryFillSide - kLeaderSide) / 2, kLeaderSide);
    s.leader->raycastTarget = false;
    s.country = &gamerows::text(kit, *s.row, "countrySelect" + n + "_txt", kCountryNameLeft, 0.0f, kCountryNameWidth,
                                kRowHeight, 2);
    fittedText(*s.country, th.button, engine::TextAlignment::MiddleLeft, true);
    s.country->color = th.text;

    // The play button: fill, dot and word; only the user's own seat on turn plays.
    engine::GameObject& play = gamerows::placed(*s.row, "readyOption" + n, kPlayLeft, kInset, kPlayWidth, kInnerHeight);
    const seatrows::StatusCell cell = seatrows::statusCell(
        kit, play, {"readyPlayer" + n + "_img", "readyPlayer" + n + "_icon", "readyPlayer" + n + "_txt"}, 0.0f, 0.0f,
        kPlayWidth, kInnerHeight);
    s.playFill = cell.fill->getComponent<engine::Image>();
    s.dot = cell.dot;
    s.playText = cell.text;
    // Fully transparent, so this image on the button's own object hides neither the fill nor the
    // dot and word.
    play.addComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
    s.play = &play.addComponent<engine::Button>();
    s.play->onClick([this](int k) { startPlay(k); }, seat);
    play.addComponent<engine::ScreenReaderLabel>();

    const seatrows::MessageButton message =
        seatrows::messageButton(kit, *s.row, "sendMessagePlayer" + n, "sendMessagePlayer" + n + "_img", kMessageLeft,
                                (kRowHeight - kMessageSide) / 2, kMessageSide, kMessagePictureSide);
    s.message = &message.button;
    s.message->onClick([this](int k) { sendMessagePlayer(k); }, seat);
    message.button.gameObject().addComponent<engine::ScreenReaderLabel>();
    s.messagePicture = &message.picture;
}

// --- showing -------------------------------------------------------------------------------------

void Self::whenShown() {
    CooldownCountdown = static_cast<float>(handler().gamePlayTime);
    // Waits from an earlier visit are dropped, so a reply that came in meanwhile cannot open a
    // screen or start a fetch now. makeSurePlayerTurnReloadOnce is left out on purpose of its
    // once-only rule.
    initiateReload = loadMessagesList = reloadScreen = reloadGameData = redirectToEndLobby = false;
    makeSurePlayerTurnReload = reportWinning = manuallyReload = manuallyReloadScreenData = false;
    // A fetch left without its answer (the lobby showed another request's fault meanwhile) is no
    // longer waited for: unless it has brought the world, the world comes back as it was shown.
    if (fetchBackup_.held()) {
        // Status 1 means the reply was taken while the lobby was away: the fields then hold the
        // new world, and putting the backup back would overwrite it.
        if (handler().getGameDataStatus == 1)
            fetchBackup_.drop();
        else
            fetchBackup_.putBack(handler());
    }
    // Comes after the backup is settled, so it works on the world that will be shown and not on
    // emptied fields.
    gamelobby::prepareGameLobby(handler());
    playScreenSound(kScreenSound, true);
}

void Self::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    // Here the flags are only raised; forceReloadOnce and checkReportedWinner act on them in the
    // turn loop. A winner whose report failed is not raised again until a fetch succeeds, which
    // stops a failing report from repeating at each refresh.
    if (gamelobby::seatOnTurnIsOut(h)) makeSurePlayerTurnReload = true;
    if (gamelobby::worldHasWinner(h) && !winnerReportFailed_) reportWinning = true;

    title_->setText(shown(texts._GAMEUPDATE1272.InnerText() + " " + texts._MULTIPL2.InnerText() + " - " +
                          texts._MULTIPL129.InnerText()));
    subtitle_->setText(shown(texts, &L::_MULTIPL130));
    turnTimeA_->setText(shown(texts, &L::_MULTIPL11));
    newMessages_->setText(shown(Functions::getFormatedAmount(h.totalMessagesShow)));
    // The last line's break would only add an empty line below the box's text.
    std::string worldData = gamelobby::worldDataText(h, texts);
    if (worldData.ends_with("\r\n")) worldData.resize(worldData.size() - 2);
    worldData_->setText(shown(worldData));

    // Mirroring is a toggle, so it may run only when the direction has changed. mirrored_ should
    // be the opposite of isFontLTR, and equal values mean a change is due: false and false mirrors
    // once and leaves true and false, so the next refresh does nothing until the font direction
    // turns back.
    if (mirrored_ == h.isFontLTR) {
        mirrored_ = !mirrored_;
        for (const Seat& s : seats_) mirrorPlacementsWithin(*s.row);
        mirrorPlacementsWithin(*turnTimeA_->gameObject().parent());
        mirrorPlacementsWithin(*messages_->parent());
    }
    for (int seat = 1; seat <= onlineseats::kSeats; ++seat) {
        seats_[static_cast<std::size_t>(seat - 1)].row->setActive(seatrows::seatRowShown(h.playersPlaying, seat));
        showSeat(texts, seat);
    }

    const bool drawOffered = Multiplayer::checkForDrawOption(h);
    draw_->setActive(drawOffered);
    // An offered draw takes the place of surrender. A user who does not play in this world sees no
    // surrender button.
    surrender_->setActive(!drawOffered && gamelobby::userPlaysInWorld(h));
    // A turn the server has not taken yet can be sent again from the reload button.
    if (net::GameLobbyFlags::uploadPending) showReload(true);

    // Every control carries its spoken label, so it is ready whenever the screen reader starts.
    speakControls(texts);
    // The countdown stands still while the screen reader is on: it is said once.
    if (screenReaderOn()) turnTimeB_->setText(gamelobby::countdownText(CooldownCountdown));
}

void Self::showSeat(const LanguageData& texts, int seat) {
    Zimo_Handler& h = handler();
    const Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
    const gamelobby::LobbySeat shownSeat = gamelobby::lobbySeat(h, seat);
    // An empty seat keeps whatever its widgets held before, so nothing here may be relied on for a
    // seat without a player.
    if (!shownSeat.hasPlayer) return;
    const onlineseats::OnlineSeatFields& f = onlineseats::onlineSeat(seat);
    s.name->setText(shown(h.*f.nickname));
    s.from->setText(shown(Multiplayer::CountryTextOnline(h.*f.playerFromCountry)));
    // The user cannot open his own card from his seat.
    s.player->setInteractable(!shownSeat.ownSeat);

    // Empty without skips; with two skipped turns it is a line break, the label and ": 2". It
    // follows the word for every state but Out.
    const std::string skips = shownSeat.skips >= 1
                                  ? "\r\n" + texts._MULTIPL184.InnerText() + ": " + std::to_string(shownSeat.skips)
                                  : std::string();
    // Ready alone turns the seat green and makes its button playable. OnTurn shares the other
    // colour and the red dot with Waiting and Out, and differs from them by its word.
    const bool ready = shownSeat.play == SeatPlay::Ready;
    const engine::Color fill = ready ? kSeatReadyColour : kSeatNotReadyColour;
    s.countryFill->color = fill;
    s.playFill->color = fill;
    s.dot->setSprite(seatrows::sprite(ready ? "icon_greendot_btn" : "icon_reddot_btn"));
    std::string word;
    switch (shownSeat.play) {
        case SeatPlay::Ready: word = texts._MULTIPL135.InnerText() + skips; break;
        case SeatPlay::OnTurn: word = texts._MULTIPL132.InnerText() + skips; break;
        case SeatPlay::Waiting: word = texts._MULTIPL133.InnerText() + skips; break;
        case SeatPlay::Out: word = texts._spy_actionnews2_9.InnerText(); break;
    }
    // A word alone shrinks to its line rather than breaking; the skip count takes a line of its own.
    s.playText->wrap = shownSeat.play != SeatPlay::Out && !skips.empty();
    s.playText->setText(shown(word));
    s.play->setInteractable(ready);
    // Without a country yet, the name and leader stay as they were, and no lookup is made with 0.
    if (shownSeat.country > 0) {
        s.country->setText(shown(Map::CountryText(shownSeat.country)));
        s.leader->setSprite(Map::CountryLeaderImageSprite(shownSeat.country));
    }
    s.messagePicture->setSprite(seatSprite(shownSeat.message));
    s.message->setInteractable(shownSeat.message == SeatMessage::Open);
}

void Self::speakControls(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    auto key = [&](ScreenKit::Key k) { return (texts.*k).InnerText(); };
    setSpoken(*drawButton_, key(&L::_GAMEUPDATE1392));
    setSpoken(*surrenderButton_, key(&L::_DIPLOMACYMESSAGE59));
    setSpoken(newMessages_->gameObject(),
              key(&L::_GAMEUPDATE1387) + " " + Functions::getFormatedAmount(h.totalMessagesShow));
    setSpoken(*messagesButton_, key(&L::_MULTIPL149));
    setSpoken(*reloadButton_, key(&L::_MULTIPL173) + " " + key(&L::_MULTIPL136));
    for (int seat = 1; seat <= onlineseats::kSeats; ++seat) {
        const Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
        const onlineseats::OnlineSeatFields& f = onlineseats::onlineSeat(seat);
        setSpoken(s.message->gameObject(),
                  key(&L::_MULTIPL140) + " " + key(&L::_GAMEUPDATE1385) + " - " + std::to_string(seat));
        setSpoken(s.player->gameObject(), key(&L::_MULTIPL193) + ": " + h.*f.nickname + " - " + key(&L::_GAMEDETX695) +
                                              ": " + Multiplayer::CountryTextOnline(h.*f.playerFromCountry));
        const bool ready = gamelobby::lobbySeat(h, seat).play == SeatPlay::Ready;
        setSpoken(s.play->gameObject(), key(ready ? &L::_MULTIPL135 : &L::_MULTIPL133));
    }
}

// --- the buttons ---------------------------------------------------------------------------------

void Self::startPlay(int playClick) {
    // The seat is checked again at the click, because the button's state dates from the last
    // refresh and the handler may have changed since.
    if (!gamelobby::seatMayPlay(handler(), playClick)) return;
    stopSound();
    // The waits are given up before the turn begins, so none of them can fetch the world over the
    // game about to be played.
    initiateReload = loadMessagesList = reloadScreen = reloadGameData = redirectToEndLobby = false;
    makeSurePlayerTurnReload = manuallyReload = manuallyReloadScreenData = false;
    gamelobby::prepareTurnEntry(handler());
    open(ScreenId::popEnterGameMessage);
}

void Self::sendMessagePlayer(int checkPlayerID) {
    // The addressee goes to the handler before the composer opens; the arguments passed to that
    // screen do not name the seat.
    gamelobby::writeMessageToSeat(handler(), checkPlayerID);
    open<showGameMultiplayerOnlineMessageSend>({.newMessage = true});
}

void Self::checkPlayerInformation(int playerNum) {
    gamelobby::writeCardOfSeat(handler(), playerNum);
    open(ScreenId::popMultiplayerCheckPlayerInfo);
}

void Self::callForADraw() { open(ScreenId::popMultiplayerCallDraw); }

void Self::surrender() { open(ScreenId::popMultiplayerSurrender); }

// Only starts the request. loadMessagesList makes openMessagesWhenListed watch for the reply, and
// that step opens the list.
void Self::loadMessagesLobby() {
    stopSound();
    loadMessagesList = true;
    gamelobby::prepareMessagesList(handler());
    net::MessageComposerFlags::messageSent = false;
    handler().PostGameMultiplayerMessagesList();
}

void Self::goBackScreen() {
    handler().checkForCountDownInCountriesSelect = false;
    open(ScreenId::showGameStartMultiPlayerOnlineScreen);
}

// --- the turn loop -------------------------------------------------------------------------------

void Self::everyFrame() {
    // Each step may leave the lobby (a fault's message, the end lobby): the later ones wait.
    const auto steps = {&Self::openMessagesWhenListed, &Self::uploadFinishedTurn,  &Self::checkUploadedTurn,
                        &Self::fetchForEndLobby,       &Self::forceReloadOnce,     &Self::takeFetchedGame,
                        &Self::startManualReload,      &Self::checkReportedWinner, &Self::runCountdown};
    // The order carries work forward within a frame: an accepted upload raises manuallyReload,
    // which startManualReload takes up further down. That step stands after takeFetchedGame, so
    // its own fetch is looked at in the next frame at the earliest.
    for (auto step : steps) {
        if (!gameObject().activeInHierarchy()) return;
        (this->*step)();
    }
}

void Self::openMessagesWhenListed() {
    if (!loadMessagesList) return;
    Zimo_Handler& h = handler();
    const RequestProgress p = requestProgress(h.messagesListStatus, h.messagesListUnused);
    if (p.waiting()) return;
    // Lowered before the outcome is judged, so that a failure is shown once and not again each
    // frame.
    loadMessagesList = false;
    if (!p.accepted()) return reportFailure(unansweredMessage(p));
    h.messagesListStatus = 0;
    open<showGameMultiplayerOnlineMessagesLobby>({.rebuild = true});
}

void Self::uploadFinishedTurn() {
    Zimo_Handler& h = handler();
    if (!h.sendGameDataToServer) return;
    // The flag asks for one upload and is lowered first; left up, it would post the turn again
    // every frame.
    h.sendGameDataToServer = false;
    startUpload();
}

void Self::checkUploadedTurn() {
    if (!reloadScreen) return;
    Zimo_Handler& h = handler();
    const RequestProgress p = requestProgress(h.updateGameDataStatus, h.updateGameDataUnused);
    if (p.waiting()) return;
    reloadScreen = false;
    if (!p.accepted()) {
        // A turn lost on the way is kept and sent again; one the server refused, or one that
        // cannot be sealed, is dropped and the next fetch brings the server's state.
        const bool lostOnTheWay = h.updateGameDataUnused == ReplyUnused::connectionFailure ||
                                  h.updateGameDataUnused == ReplyUnused::unusableReply;
        net::GameLobbyFlags::uploadPending = lostOnTheWay;
        // The world is remembered with the unsent turn, because the player may open another one
        // before it is sent again. uploadGoesFirst compares the two.
        net::GameLobbyFlags::uploadPendingWorld = lostOnTheWay ? h.selectedWorldID : 0;
        return reportFailure(unansweredMessage(p));
    }
    h.updateGameDataStatus = 0;
    // Must be cleared before startManualReload runs, or uploadGoesFirst would send the accepted
    // turn a second time instead of letting the fetch start.
    net::GameLobbyFlags::uploadPending = false;
    manuallyReload = true;
    // A winning turn starts the report as well as the fetch asked for above. Both may be out
    // together, and fetchForEndLobby then starts a further fetch once the report is accepted.
    if (Multiplayer::checkWinningConditions(h)) startStatusReport();
}

void Self::fetchForEndLobby() {
    if (!reloadGameData) return;
    Zimo_Handler& h = handler();
    const RequestProgress p = requestProgress(h.updatePlayerStatus, h.updatePlayerStatusUnused);
    if (p.waiting()) return;
    if (!p.accepted()) {
        reloadGameData = false;
        // Reported again once the world has been fetched anew, not at every return to the lobby.
        winnerReportFailed_ = true;
        return reportFailure(unansweredMessage(p));
    }
    // Leaves reloadGameData and the accepted status untouched, so this step comes back each frame
    // and goes on once the pending turn is dealt with.
    if (uploadGoesFirst()) return;
    reloadGameData = false;
    h.updatePlayerStatus = 0;
    redirectToEndLobby = true;
    startFetch();
}

void Self::forceReloadOnce() {
    // The second flag limits this to one forced fetch: if the fetched world still has its seat on
    // turn out, refresh raises the first flag again and nothing happens here.
    if (!makeSurePlayerTurnReload || makeSurePlayerTurnReloadOnce) return;
    if (uploadGoesFirst()) return;
    initiateReload = true;
    makeSurePlayerTurnReloadOnce = true;
    makeSurePlayerTurnReload = false;
    startFetch();
}

void Self::takeFetchedGame() {
    if (!redirectToEndLobby && !initiateReload && !manuallyReloadScreenData) return;
    Zimo_Handler& h = handler();
    const RequestProgress p = requestProgress(h.getGameDataStatus, h.getGameDataUnused);
    if (p.waiting()) return;
    if (!p.accepted()) {
        // Nothing of the world came: it stays as it was shown.
        fetchBackup_.putBack(h);
        // The three waits share one status, so a failure ends them all; one left up would report
        // the same fault again.
        redirectToEndLobby = initiateReload = manuallyReloadScreenData = false;
        return reportFailure(unansweredMessage(p));
    }
    // One reply serves the first wait in this order; the others wait for a later one.
    fetchBackup_.drop();
    // Cleared ahead of the redraw, so that a winner in the fetched world can be reported again.
    winnerReportFailed_ = false;
    h.getGameDataStatus = 0;
    if (redirectToEndLobby) {
        redirectToEndLobby = false;
        open(ScreenId::showGameMultiplayerOnlineEndLobby);
    } else if (initiateReload) {
        initiateReload = false;
        redraw();
        CooldownCountdown = static_cast<float>(h.gamePlayTime);
    } else {
        manuallyReloadScreenData = false;
        showReload(false);
        redraw();
        CooldownCountdown = static_cast<float>(h.gamePlayTime);
    }
}

void Self::startManualReload() {
    if (!manuallyReload) return;
    if (uploadGoesFirst()) return;
    // manuallyReload is the wish for a fetch and manuallyReloadScreenData the wait for its reply.
    // While a turn is unsent the wish stays up and is tried again in the next frame.
    manuallyReload = false;
    manuallyReloadScreenData = true;
    startFetch();
}

void Self::checkReportedWinner() {
    if (!reportWinning) return;
    // One check for each time refresh raises the flag. The world's own winning conditions decide
    // whether a report goes out.
    reportWinning = false;
    if (Multiplayer::checkWinningConditions(handler())) startStatusReport();
}

void Self::runCountdown() {
    if (CooldownCountdown <= 0.0f) {
        turnTimeB_->setText("00h:00m:00s");
        // Once time is up, holding the pointer down brings out the reload button, unless a forced
        // reload is already awaited.
        if (engine().input().pointerHeld() && !initiateReload) showReload(true);
        return;
    }
    // Stands below the expiry branch, so a turn that has run out still shows zeros and offers the
    // reload with the screen reader on.
    if (screenReaderOn()) return;
    turnTimeB_->setText(gamelobby::countdownText(CooldownCountdown));
    CooldownCountdown = gamelobby::countdownAfter(CooldownCountdown, engine().time().deltaTimeExact());
    // Hides the button in each frame with time left. Without the condition it would also undo what
    // refresh shows for a turn waiting to be sent again.
    if (!net::GameLobbyFlags::uploadPending) showReload(false);
}

// --- requests ------------------------------------------------------------------------------------

void Self::startUpload() {
    Zimo_Handler& h = handler();
    // reloadScreen is the wait for the upload's reply, polled by checkUploadedTurn. The status
    // goes to 0 first, so an earlier acceptance is not taken for this turn's.
    reloadScreen = true;
    h.updateGameDataStatus = 0;
    h.PostGameMultiplayerUpdateGameData();
}

void Self::startStatusReport() {
    Zimo_Handler& h = handler();
    // reloadGameData is the wait for the report's reply, not for a fetch; fetchForEndLobby polls
    // it.
    reloadGameData = true;
    h.updatePlayerStatus = 0;
    h.PostGameMultiplayerUpdatePlayerStatus();
}

void Self::startFetch() {
    Zimo_Handler& h = handler();
    // A status left at 1 by an earlier fetch would be taken for this one's reply.
    h.getGameDataStatus = 0;
    // A fetch started while another is out keeps the world as it was before the first.
    if (!fetchBackup_.held()) fetchBackup_.take(h);
    // Must follow the backup, which would otherwise keep the emptied fields and have nothing to
    // put back after a failure.
    showGameStartMultiPlayerOnlineScreen::resetWorldParameters(h, showGameStartMultiPlayerOnlineScreen::kBeforeFetch);
    h.PostGameMultiplayerGetGameData();
}

bool Self::uploadGoesFirst() {
    if (!net::GameLobbyFlags::uploadPending) return false;
    // The game of another world is on the device now: sending it would play that world's turn.
    if (net::GameLobbyFlags::uploadPendingWorld != handler().selectedWorldID) {
        net::GameLobbyFlags::uploadPending = false;
        return false;
    }
    // Several steps may ask in the same frame, and later frames ask again. reloadScreen shows that
    // an upload is already out, so the turn is not posted twice.
    if (!reloadScreen) startUpload();
    return true;
}

// Callers lower their wait before coming here; otherwise the message would return with the next
// frame of the lobby.
void Self::reportFailure(int message) { showErrorMessage({message, ErrorReturnCode::OnlineGameLobby}); }

// Opens this same screen again and keeps its sound playing.
void Self::redraw() { open(id(), {.stopSound = false}); }

void Self::showReload(bool shown) {
    reload_->setActive(shown);
    reloadText_->setActive(shown);
}
