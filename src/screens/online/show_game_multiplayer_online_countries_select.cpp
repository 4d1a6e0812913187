/*
 * Shows an online world before its game starts: the settings, the seats, and the buttons to
 * reload, to leave or delete, and to start. buildLayout makes the objects and keeps pointers to
 * them; refresh rewrites their texts, pictures and colours from the handler, which holds the state
 * the screen works from. Several button handlers only raise a flag or open another screen, while
 * everyFrame sends reloads and the country choice. Reloads, choices and kicks that were sent are
 * noted in replies_, whose poll later tells whether to reload or to show an error.
 */
#include "screens/online/show_game_multiplayer_online_countries_select.h"

#include <string>

#include "engine/core/canvas.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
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
#include "screens/online/online_countries_select.h"
#include "screens/online/online_seats.h"
#include "screens/rows/game_row_parts.h"
#include "screens/shared/menu_select_country.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using Self = showGameMultiplayerOnlineCountriesSelect;
namespace cs = countriesselect;

constexpr int kScreenSound = OtherSound::Waiting2;

constexpr float kSubtitleHeight = 90.0f;
constexpr float kWorldDataHeight = 380.0f;
constexpr int kWorldDataLeadingLines = 5;
constexpr float kRowHeight = 170.0f;
// A seat row from its leading edge: number, player button (name over home country), country
// button (fill with the picture, then the name), ready cell, status picture or kick control.
constexpr float kPad = 16.0f;
// 170 less 12 above and below leaves cells 146 high.
constexpr float kInset = 12.0f, kCellHeight = kRowHeight - 2 * kInset;
constexpr float kNumberWidth = 44.0f;
constexpr float kPlayerLeft = kPad + kNumberWidth + kPad, kPlayerWidth = 290.0f;
// Each left edge is built from the cell before it: the player starts at 16 + 44 + 16 = 76, the
// country at 76 + 290 + 16 = 382, the ready cell at 718 and the kick control at 934. Widening one
// cell moves all that follow.
constexpr float kCountryLeft = kPlayerLeft + kPlayerWidth + kPad, kCountryWidth = 320.0f;
constexpr float kFillWidth = 110.0f, kPictureSide = 96.0f;
// Measured inside the country button, not the row: the text starts at 110 + 8 = 118 and gets 320 -
// 118 - 8 = 194.
constexpr float kCountryTextLeft = kFillWidth + kPad / 2,
                kCountryTextWidth = kCountryWidth - kCountryTextLeft - kPad / 2;
constexpr float kReadyLeft = kCountryLeft + kCountryWidth + kPad, kReadyWidth = 200.0f, kReadyHeight = 110.0f;
constexpr float kKickLeft = kReadyLeft + kReadyWidth + kPad;
// The square takes whatever width the row has left, so a wider cell before it makes it smaller in
// both directions.
constexpr float kKickSide = gamerows::kRowWidth - kKickLeft - kPad;
constexpr float kStatusSide = 64.0f;

// Makes a row along the parent's lower edge. The anchors span the parent's width, so the negative
// size delta takes one padding off each side; bottom is the distance from the edge.
engine::GameObject& bottomRow(engine::GameObject& parent, std::string name, float bottom) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = parent.createChild(std::move(name));
    engine::RectTransform& r = row.rect();
    r.anchorMin = {0.0f, 0.0f};
    r.anchorMax = {1.0f, 0.0f};
    r.pivot = {0.5f, 0.0f};
    r.sizeDelta = {-2 * th.padding, th.buttonHeight};
    r.anchoredPosition = {0.0f, bottom};
    return row;
}

// One of two buttons side by side in a row: the leading half or the trailing one.
void halfOf(engine::GameObject& button, bool trailing) {
    // The anchors give each button half the row, the size delta narrows it by one spacing, and the
    // shift moves it outwards. With a centred pivot, a row 600 wide and a spacing of 20 give 0 to
    // 280 and 320 to 600.
    const engine::Theme& th = engine::theme();
    engine::RectTransform& r = button.rect();
    r.anchorMin = {trailing ? 0.5f : 0.0f, 0.0f};
    r.anchorMax = {trailing ? 1.0f : 0.5f, 1.0f};
    r.sizeDelta = {-th.spacing, 0.0f};
    r.anchoredPosition = {trailing ? th.spacing / 2 : -th.spacing / 2, 0.0f};
}

}  // namespace

void Self::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = seatrows::seatsFrame(kit, gameObject(), &LanguageData::_MULTIPL84, &LanguageData::_MULTIPL50,
                                      kSubtitleHeight, [this] { goBackScreen(); });
    title_ = &frame.title;

    // The world's settings in two columns, so that a script of tall lines keeps its size.
    const float columnWidth = (engine::CanvasScaler::referenceSize.x - 2 * th.padding - th.spacing) / 2;
    for (std::size_t column = 0; column < worldData_.size(); ++column) {
        engine::Text& text = kit.text(frame.body, column == 0 ? "worldData_txt" : "worldData2_txt", th.small);
        fittedText(text, th.small, engine::TextAlignment::UpperLeft, true);
        text.color = th.text;
        // With a reference width of 1080, a padding of 20 and a spacing of 10, a column is 515
        // wide. The second then starts at 20 + 525 = 545, and its right inset is 1080 - 545 - 515
        // = 20, the padding again.
        const float leading = th.padding + static_cast<float>(column) * (columnWidth + th.spacing);
        text.gameObject().rect().topBand(kWorldDataHeight, kSubtitleHeight + 2 * th.spacing, leading,
                                         engine::CanvasScaler::referenceSize.x - leading - columnWidth);
        worldData_[column] = &text;
    }

    // placeButtons sets the height of this band, according to whether the start button shows.
    buttons_ = &seatrows::buttonBand(frame.body, 0.0f);
    buildButtons(kit, *buttons_);

    const seatrows::SeatList list = seatrows::seatList(kit, frame.body);
    // The list struct is a local, but area and content refer to objects in the screen's tree, so
    // the pointers stay good after it is gone.
    seatsArea_ = &list.area;
    scrollContent_ = &list.content;
    // Has to follow the steps above: it uses buttons_, startOnlineGameBtn_ and seatsArea_.
    placeButtons(true);
    for (int seat = 1; seat <= seatrows::kSeats; ++seat) buildSeat(kit, list.content, seat);
}

void Self::buildButtons(ScreenKit& kit, engine::GameObject& band) {
    const engine::Theme& th = engine::theme();
    reloadRow_ = &bottomRow(band, "worldButtons", th.padding);
    engine::Button& reload =
        kit.button(*reloadRow_, "reloadWorldData", &LanguageData::_MULTIPL173, [this] { reloadWorldData(); });
    halfOf(reload.gameObject(), false);
    reload_ = &reload.gameObject();
    engine::Button& options =
        kit.button(*reloadRow_, "loadWorldOptions", &LanguageData::_GAMEUPDATE1309, [this] { loadWorldOptions(); });
    halfOf(options.gameObject(), true);
    options_ = &options.gameObject();

    // The start button lies above the reload row, so hiding it lets placeButtons cut the band from
    // the top without moving the other two buttons.
    startOnlineGameBtn_ = &bottomRow(band, "startOnlineGameHolder", 2 * th.padding + th.buttonHeight);
    seatrows::startButton(kit, *startOnlineGameBtn_, "startOnlineGameBtn", "startOnlineGame_txt",
                          [this] { startOnlineGame(); });
}

void Self::buildSeat(ScreenKit& kit, engine::GameObject& list, int seat) {
    const engine::Theme& th = engine::theme();
    const std::string n = std::to_string(seat);
    // Seats count from 1 and the array from 0: seat 1 is seats_[0].
    Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
    s.row = &seatrows::seatRowRoot(list, seat, kRowHeight);
    seatrows::seatNumber(kit, *s.row, seat, kPad, kNumberWidth, kRowHeight);

    const auto button = [&](const std::string& name, float left, float width, auto action) -> engine::GameObject& {
        engine::GameObject& o = gamerows::placed(*s.row, name, left, kInset, width, kCellHeight);
        o.addComponent<engine::Image>().color = th.panel;
        engine::Button& b = o.addComponent<engine::Button>();
        b.normalColor = th.panel;
        b.pressedColor = th.panelBorder;
        // A seat's controls that do not apply keep the row's look: the fills tell the state.
        b.disabledColor = th.panel;
        // The seat number is bound to the button and handed to the action, so one handler serves
        // all rows.
        b.onClick(action, seat);
        o.addComponent<engine::ScreenReaderLabel>();
        return o;
    };

    // The player: his nickname over his home country, the two lines meeting in the middle.
    const seatrows::PlayerCell player =
        seatrows::playerCell(kit, *s.row, seat,
                             {kPlayerLeft, kInset, kPlayerWidth, kCellHeight, kPad, engine::TextAlignment::LowerLeft,
                              engine::TextAlignment::UpperLeft},
                             [this](int k) { checkPlayerInformation(k); });
    s.player = &player.button.gameObject();
    s.playerName = &player.name;
    s.playerFrom = &player.from;

    // The seat's country: the fill with the picture, and the name beside it.
    s.country = &button("countrySelect" + n, kCountryLeft, kCountryWidth, [this](int k) { loadMenuSelectCountry(k); });
    engine::GameObject& fill =
        gamerows::placed(*s.country, "countrySelect" + n + "_img", 0.0f, 0.0f, kFillWidth, kCellHeight);
    s.countryFill = &fill.addComponent<engine::Image>();
    // The fill and its picture must not catch the press meant for the country button they lie on.
    s.countryFill->raycastTarget = false;
    s.countryPicture = &gamerows::picture(kit, fill, "countrySelect" + n + "_icon", "", (kFillWidth - kPictureSide) / 2,
                                          (kCellHeight - kPictureSide) / 2, kPictureSide);
    s.countryPicture->raycastTarget = false;
    s.countryText = &gamerows::text(kit, *s.country, "countrySelect" + n + "_txt", kCountryTextLeft, 0.0f,
                                    kCountryTextWidth, kCellHeight, /*lines=*/2);
    fittedText(*s.countryText, th.small, engine::TextAlignment::MiddleLeft, true);
    s.countryText->color = th.text;

    s.ready = seatrows::statusCell(
        kit, *s.row, {"readyOption" + n + "_img", "readyOption" + n + "_icon", "readyOption" + n + "_txt"}, kReadyLeft,
        (kRowHeight - kReadyHeight) / 2, kReadyWidth, kReadyHeight);

    // Seat 1 is the creator's: a status picture only. The others hold the kick control.
    engine::GameObject* holder = s.row;
    // Centres the picture in the kick column, measured from the row; this is the position seat 1
    // keeps.
    float left = kKickLeft + (kKickSide - kStatusSide) / 2;
    float top = (kRowHeight - kStatusSide) / 2;
    if (seat >= 2) {
        engine::GameObject& kick = gamerows::placed(*s.row, "kickHumanPlayer" + n, kKickLeft,
                                                    (kRowHeight - kKickSide) / 2, kKickSide, kKickSide);
        // Fully transparent: the image gives the button its area, and the status picture on top is
        // what the user sees.
        kick.addComponent<engine::Image>().color = engine::Color::rgb8(0, 0, 0, 0);
        kick.addComponent<engine::Button>().onClick([this](int k) { kickPlayerNumber(k); }, seat);
        kick.addComponent<engine::ScreenReaderLabel>();
        // Stays null for seat 1, which is why speakControls tests it before use.
        s.kick = &kick;
        holder = &kick;
        // Now measured from the kick control, yet the picture lands on the same spot of the row:
        // vertically (170 - side) / 2 + (side - 64) / 2 is 53, just as for seat 1.
        left = top = (kKickSide - kStatusSide) / 2;
    }
    s.status = &gamerows::picture(kit, *holder, "kickHumanPlayer" + n + "_img", "", left, top, kStatusSide);
    s.status->raycastTarget = false;
}

// Shows or hides the start button and divides the height anew between the button band and the seat
// list.
void Self::placeButtons(bool start) {
    const engine::Theme& th = engine::theme();
    startOnlineGameBtn_->setActive(start);
    // One padding at the bottom, then a button and a padding for each row. With a padding of 20
    // and buttons 100 high, that is 260 with the start button and 140 without; the list's lower
    // edge follows the same value.
    const float height = th.padding + (th.buttonHeight + th.padding) * (start ? 2.0f : 1.0f);
    buttons_->rect().sizeDelta = {0.0f, height};
    seatsArea_->rect().stretch(0.0f, height, 0.0f, kSubtitleHeight + kWorldDataHeight + 3 * th.spacing);
}

void Self::whenShown() {
    Cooldown = cs::kCooldownSeconds;
    // Requests left over from an earlier showing are dropped, so the first frame does not act on
    // them.
    updateData = false;
    initiateReload = false;
    cs::prepareCountriesSelect(handler());
    playScreenSound(kScreenSound, true);
}

void Self::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    title_->setText(shown(texts._GAMEUPDATE1272.InnerText() + " " + texts._MULTIPL2.InnerText() + " - " +
                          texts._MULTIPL84.InnerText()));
    // The header and the world's figures lead; its rules follow in the second column.
    const std::string data = cs::worldDataText(h, texts);
    // Moves past one line end per turn, so split ends at the start of the sixth line. For a text
    // of only two lines, the second search finds nothing and the loop stops early.
    std::size_t split = 0;
    for (int line = 0; line < kWorldDataLeadingLines && split != std::string::npos; ++line) {
        split = data.find("\r\n", split);
        if (split != std::string::npos) split += 2;
    }
    // Too few lines: everything goes to the first column. The size is a valid start for substr and
    // gives an empty second column, whereas npos would make it throw.
    if (split == std::string::npos) split = data.size();
    worldData_[0]->setText(shown(data.substr(0, split)));
    worldData_[1]->setText(shown(data.substr(split)));

    // Equal values mean the layout stands for the other reading direction. The mirroring calls are
    // told no direction, so they run only on a change, and mirrored_ must be switched along with
    // them.
    if (mirrored_ == h.isFontLTR) {
        mirrored_ = !mirrored_;
        // Hidden rows are mirrored too, so that a seat shown later already stands the right way
        // round.
        for (const Seat& s : seats_) mirrorPlacementsWithin(*s.row);
        mirrorPlacementsWithin(*reloadRow_);
        for (engine::Text* column : worldData_) mirrorPlacement(column->gameObject());
    }
    showStatusPictures();
    for (int seat = 1; seat <= seatrows::kSeats; ++seat) {
        seats_[static_cast<std::size_t>(seat - 1)].row->setActive(seatrows::seatRowShown(h.playersPlaying, seat));
        showSeat(texts, seat);
    }
    if (screenReaderOn()) speakControls(texts);
    // Whether the game can be started may change with the seats, so the space is divided again at
    // each refresh.
    placeButtons(cs::showsStartButton(h));
}

void Self::showStatusPictures() {
    const Zimo_Handler& h = handler();
    const bool creator = cs::isWorldCreator(h);
    for (int seat = 1; seat <= seatrows::kSeats; ++seat) {
        const bool taken = h.*onlineseats::seat(seat).playerID >= 1;
        // The test for a taken seat comes first, so a free seat with player 0 is not own even
        // while uID is 0.
        const bool own = taken && h.*onlineseats::seat(seat).playerID == h.uID;
        std::string picture = "icon_orangedot";
        if (seat == 1) {
            // The creator's seat; the status picture of a player who is not the creator stays.
            picture = creator || own ? "icon_greendot" : "icon_orangedot";
        } else if (own) {
            picture = "icon_greendot";
        } else if (creator && taken) {
            // Only the picture depends on who looks. The kick button exists on seats 2 and up for
            // every user, and a press is left to cs::kickPlayerNumber to judge.
            picture = "icon_multiplayer_remove";
        }
        seats_[static_cast<std::size_t>(seat - 1)].status->setSprite(seatrows::sprite(picture));
    }
}

// Fills one row from the handler. A chosen country outranks everything else: only then does it
// matter whether the open seat is the user's own.
void Self::showSeat(const LanguageData& texts, int seat) {
    const Zimo_Handler& h = handler();
    const Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
    const onlineseats::SeatFields& f = onlineseats::seat(seat);
    const int player = h.*f.playerID;
    const int country = h.*f.countrySelect;
    const bool own = player > 0 && player == h.uID;
    // Another player's card can be opened, and so can a free seat's, but not the user's own.
    s.player->getComponent<engine::Button>()->setInteractable(!own);

    const bool chosen = country > 0;
    // A country can be picked just once, and only for the own seat: as soon as countrySelect is
    // above 0, the button goes dead.
    s.country->getComponent<engine::Button>()->setInteractable(!chosen && own);
    if (chosen) {
        s.countryText->setText(shown(Map::CountryText(country)));
        s.countryPicture->setSprite(Map::CountryLeaderImageSprite(country));
    } else {
        s.countryText->setText(shown(texts, own ? &LanguageData::_MULTIPL47 : &LanguageData::_MULTIPL86));
        s.countryPicture->setSprite(seatrows::sprite("icon_question"));
    }
    // An open own seat is green, to be chosen; a chosen one, or another's still open, red.
    s.countryFill->color = !chosen && own ? kSeatReadyColour : kSeatNotReadyColour;
    // On the own seat this cell and the fill show opposite colours. With uID 7, player 7 and no
    // country, the fill is green and this cell red; once a country is chosen, the fill turns red
    // and this cell green.
    seatrows::paintStatus(s.ready, chosen ? kSeatReadyColour : kSeatNotReadyColour,
                          chosen ? "icon_greendot_btn" : "icon_reddot_btn",
                          shown(texts, chosen ? &LanguageData::_MULTIPL48 : &LanguageData::_MULTIPL49));

    // The nickname and home country of a free seat are not read; fixed texts take their place.
    if (player < 1) {
        s.playerName->setText(shown(texts, &LanguageData::_MULTIPL193));
        s.playerFrom->setText(shown(texts, &LanguageData::_GAMEDETX695));
    } else {
        s.playerName->setText(shown(h.*f.nickname));
        s.playerFrom->setText(shown(Multiplayer::CountryTextOnline(h.*f.fromCountry)));
    }
}

// The spoken texts carry the seat's state, such as who sits there and which country is taken, so
// they are set again at each refresh while the screen reader is on.
void Self::speakControls(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    setSpoken(*options_, texts._GAMEUPDATE1272.InnerText() + " " + texts._MULTIPL2.InnerText() + " " +
                             texts._GAMEUPDATE1309.InnerText());
    setSpoken(*reload_, texts._MULTIPL173.InnerText() + " " + texts._GAMEUPDATE1307.InnerText());
    for (int seat = 1; seat <= seatrows::kSeats; ++seat) {
        const Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
        const onlineseats::SeatFields& f = onlineseats::seat(seat);
        if (s.kick) setSpoken(*s.kick, texts._GAMEUPDATE1325.InnerText() + " - " + std::to_string(seat));
        const int player = h.*f.playerID;
        setSpoken(*s.player, player < 1 ? texts._MULTIPL193.InnerText()
                                        : texts._MULTIPL193.InnerText() + ": " + h.*f.nickname + " - " +
                                              texts._GAMEDETX695.InnerText() + ": " +
                                              Multiplayer::CountryTextOnline(h.*f.fromCountry));
        // Same order of cases as in showSeat; change both together, or the spoken text and the
        // visible one will differ.
        const int country = h.*f.countrySelect;
        const bool own = player > 0 && player == h.uID;
        setSpoken(*s.country, country > 0 ? Map::CountryText(country)
                              : own       ? texts._MULTIPL47.InnerText()
                                          : texts._MULTIPL86.InnerText());
    }
}

void Self::everyFrame() {
    Zimo_Handler& h = handler();
    // Status 1 ends the stay in this world. It is set back to 0 first, so that the next visit does
    // not leave again at once, and the return keeps this frame from sending anything more.
    if (h.worldLeaveStatus == 1) {
        h.worldLeaveStatus = 0;
        h.checkForCountDownInCountriesSelect = false;
        open(ScreenId::showGameStartMultiPlayerOnlineScreen, {.stopSound = false});
        return;
    }
    // An error message has been opened, so the rest of the frame is skipped.
    if (takeReplies()) return;
    // Both sources of a reload meet in updateData, so a request from each in the same frame still
    // sends only one.
    if (cs::takeAskedReload(h)) updateData = true;
    if (updateData) {
        updateData = false;
        cs::sendWorldReload(h);
        // Goes with every sendWorldReload: it tells replies_ that an answer is due.
        replies_.waitForReload();
    }
    takeRefreshRequest(initiateReload);
    countDown();
    // Tried on each frame; the wait begins only when the call reports true.
    if (cs::sendCountryChoice(h)) replies_.waitForChoice();
}

// Returns true only when an error message was opened. A reload alone returns false, and the frame
// goes on.
bool Self::takeReplies() {
    Zimo_Handler& h = handler();
    const cs::ReplyOutcome outcome = replies_.poll(h);
    if (outcome.reload) {
        // Sent before any message: the world is back from the server when the screen is.
        cs::sendWorldReload(h);
        replies_.waitForReload();
    }
    if (outcome.message == 0) return false;
    showErrorMessage({outcome.message, ErrorReturnCode::OnlineCountriesSelect});
    return true;
}

// Asks for a reload when the user touches the screen, at most once per cooldown. It rests while
// counting is switched off, after the last counted reload, and when the world is full.
void Self::countDown() {
    Zimo_Handler& h = handler();
    if (!h.checkForCountDownInCountriesSelect || h.reloadWorldCount > cs::kLastCountedReload || cs::worldFull(h))
        return;
    if (CooldownCountdown <= 0.0f) {
        // The countdown has run out, but nothing is asked for until the pointer is held: a screen
        // left alone stays quiet.
        if (engine().input().pointerHeld()) {
            h.activateWorldReload = true;
            CooldownCountdown = Cooldown;
        }
    } else {
        // Lowers the flag on each counting frame. everyFrame calls cs::takeAskedReload before
        // countDown, so a flag raised in one frame is still up when that call comes round in the
        // next.
        h.activateWorldReload = false;
        CooldownCountdown -= engine().time().deltaTime();
    }
}

// Despite its name, selectedCountry is the seat number bound to the button. It is stored before
// the menu opens, so that the menu's choice goes to that seat.
void Self::loadMenuSelectCountry(int selectedCountry) {
    stopSound();
    cs::chooseCountryFor(handler(), selectedCountry);
    open<menuSelectCountry>({.reloadList = true});
}

void Self::kickPlayerNumber(int playerKick) {
    const std::optional<cs::KickedSeat> kicked = cs::kickPlayerNumber(handler(), playerKick);
    // An empty result means there is no reply to wait for; the redraw below happens either way.
    if (kicked) replies_.waitForKick(*kicked);
    // The emptied seat shows at once.
    bool redraw = true;
    // The call takes a flag, so a local one is raised for it, which leaves initiateReload as it
    // was.
    takeRefreshRequest(redraw);
}

// Sends nothing itself, so a press here and one noticed by countDown raise the same flag.
void Self::reloadWorldData() { handler().activateWorldReload = true; }

// The creator is led to deleting the world, any other user to leaving it.
void Self::loadWorldOptions() {
    Zimo_Handler& h = handler();
    stopSound();
    h.checkForCountDownInCountriesSelect = false;
    if (cs::isWorldCreator(h)) {
        h.deleteWorldStatus = 0;
        open(ScreenId::popMultiplayerDeleteWorld);
    } else {
        // Cleared before the pop-up opens: an old 1 would make everyFrame leave this screen
        // without a new answer.
        h.worldLeaveStatus = 0;
        open(ScreenId::popMultiplayerLeaveWorld);
    }
}

void Self::checkPlayerInformation(int playerNum) {
    // The card's data must be in place before the pop-up that shows it opens.
    onlineseats::showSeatOnCard(handler(), playerNum);
    open(ScreenId::popMultiplayerCheckPlayerInfo);
}

void Self::startOnlineGame() {
    stopSound();
    // Pending reloads and redraws are dropped, since the game is about to take over from this
    // screen.
    updateData = false;
    initiateReload = false;
    // On false the loading screen is not opened and the user stays with the seats.
    if (!cs::startOnlineGame(handler())) return;
    open(ScreenId::showGameStartNewLoading);
}

// Leaves the screen, not the world: no leave request is sent here, only the countdown is switched
// off.
void Self::goBackScreen() {
    stopSound();
    handler().checkForCountDownInCountriesSelect = false;
    open(ScreenId::showGameStartMultiPlayerOnlineScreen);
}

// Zero is the content's unscrolled position.
void Self::fastScrollUp() { scrollContent_->rect().anchoredPosition = {0.0f, 0.0f}; }
