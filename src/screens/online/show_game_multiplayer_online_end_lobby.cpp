/*
 * Shows how an online world ended, reading everything from Zimo_Handler; the screen itself keeps
 * only its widgets and whether they are mirrored. buildLayout() makes all eight seat rows once,
 * and refresh() fills them and hides those the number of players does not call for. The handler's
 * loadEndData tells the two uses apart: when it is set, the winner is worked out by
 * endWinnerSeat() and Back leads to the history; when it is not, refresh() first calls
 * getEndGamePlayerData() and Back leads to the hub.
 */
#include "screens/online/show_game_multiplayer_online_end_lobby.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "multiplayer/multiplayer.h"
#include "news/sound.h"
#include "screens/base/fitted_text.h"
#include "screens/base/mirror_placement.h"
#include "screens/online/end_lobby_seats.h"
#include "screens/online/online_seat_profile.h"
#include "screens/rows/game_row_parts.h"
#include "screens/rows/row_steps.h"
#include "screens/shared/seat_rows.h"
#include "state/codes/kind_of_game.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"

namespace {

using Self = showGameMultiplayerOnlineEndLobby;
using L = LanguageData;

constexpr int kScreenSound = OtherSound::Waiting10;
// The player card returns to this screen.
constexpr int kCardReturnsHere = 2;

constexpr float kSubtitleHeight = 90.0f, kWorldDataHeight = 470.0f;
// The settings' first column: the heading and the world's figures.
constexpr std::size_t kFirstColumnLines = 6;
// A seat row from its leading edge: the leader, the player's lines, the seat's figures, the status.
constexpr float kRowHeight = 320.0f, kPad = 16.0f;
// Across the row each column starts one kPad after the one before: the leader covers 16 to 146,
// the profile 162 to 492, the figures 508 to 818, and the status starts at 834. The status gets
// what remains of gamerows::kRowWidth less a last 16, so widening any other column narrows it.
constexpr float kLeaderSide = 130.0f;
constexpr float kProfileLeft = kPad + kLeaderSide + kPad, kProfileWidth = 330.0f;
// Down the row the name and three lines end at 16 + 76 + 3 * 60 = 272, which leaves 48 of
// kRowHeight; taller lines have to stay within that.
constexpr float kNameHeight = 76.0f, kLineHeight = 60.0f;
constexpr float kDataLeft = kProfileLeft + kProfileWidth + kPad, kDataWidth = 310.0f;
constexpr float kStatusLeft = kDataLeft + kDataWidth + kPad;
constexpr float kStatusWidth = gamerows::kRowWidth - kStatusLeft - kPad, kStatusIconSide = 90.0f;

}  // namespace

void Self::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &L::_GAMEUPDATE1398, [this] { goBackScreen(); });
    title_ = &frame.title;
    title_->gameObject().setName("title");
    frame.backButton.gameObject().setName("go_back_mainA");

    subTitleTop_ = &kit.text(frame.body, "subTitleTop", th.body);
    fittedText(*subTitleTop_, th.body, engine::TextAlignment::MiddleCenter);
    subTitleTop_->color = th.textMuted;
    subTitleTop_->gameObject().rect().topBand(kSubtitleHeight, th.spacing, th.padding, th.padding);

    engine::GameObject& world = frame.body.createChild("WorldData");
    world.rect().topBand(kWorldDataHeight, kSubtitleHeight + 2 * th.spacing, th.padding, th.padding);
    world.addComponent<engine::Image>().color = th.panel;
    // The settings in two columns, the world's figures leading.
    for (std::size_t column = 0; column < worldData_.size(); ++column) {
        engine::Text& t = kit.text(world, column == 0 ? "worldData_txt" : "worldDataMore_txt", th.small);
        fittedText(t, th.small, engine::TextAlignment::MiddleLeft, true);
        engine::RectTransform& r = t.gameObject().rect();
        r.stretch(th.padding, th.spacing, th.padding, th.spacing);
        // Column 0 spans 0 to 0.5 of the panel's width and column 1 spans 0.5 to 1. The factor
        // relies on worldData_ holding exactly two texts.
        r.anchorMin.x = 0.5f * static_cast<float>(column);
        r.anchorMax.x = 0.5f * static_cast<float>(column + 1);
        worldData_[column] = &t;
    }

    // The two bands take 90 + 470 = 560, and the three gaps lie above the subtitle, between the
    // bands and below the panel. The list starts here, so a band made taller without its constant
    // would run into it.
    const float top = kSubtitleHeight + kWorldDataHeight + 3 * th.spacing;
    const seatrows::SeatList list = seatrows::seatList(kit, frame.body);
    list.area.rect().stretch(0.0f, 0.0f, 0.0f, top);
    for (int seat = 1; seat <= kSeats; ++seat) buildSeat(kit, list.content, seat);
}

void Self::buildSeat(ScreenKit& kit, engine::GameObject& list, int seat) {
    const engine::Theme& th = engine::theme();
    const std::string n = std::to_string(seat);
    // Seats count from 1 in widget names and callbacks but from 0 in the array: seat 8 is
    // seats_[7].
    Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
    s.row = &seatrows::seatRowRoot(list, seat, kRowHeight);

    // The whole row is the seat's button; its parts only show.
    engine::Button& button = rowsteps::tapArea(*s.row, "playerDataAB" + n, {0.0f, 0.0f}, {1.0f, 1.0f});
    button.onClick([this](int k) { checkPlayerInformation(k); }, seat);
    kit.speaks(button.gameObject(), &L::_MULTIPL193);
    s.button = &button.gameObject();

    s.leader = &gamerows::picture(kit, *s.row, "gameData" + n + "_icon", "", kPad, kPad, kLeaderSide);
    // The picture lies within the row-wide button and would otherwise catch taps meant for it. The
    // row's texts and its status picture are switched off for the same reason.
    s.leader->raycastTarget = false;

    auto lineText = [&](const std::string& name, float lineTop, float height, int size) {
        engine::Text& t = gamerows::text(kit, *s.row, name, kProfileLeft, lineTop, kProfileWidth, height);
        fittedText(t, size, engine::TextAlignment::MiddleLeft);
        t.color = th.text;
        t.raycastTarget = false;
        return &t;
    };
    s.name = lineText("playerDataName" + n + "_txt", kPad, kNameHeight, th.heading);
    s.fromA = lineText("playerDataFromA" + n + "_txt", kPad + kNameHeight, kLineHeight, th.small);
    s.fromB = lineText("playerDataFromB" + n + "_txt", kPad + kNameHeight + kLineHeight, kLineHeight, th.small);
    s.fromC = lineText("playerDataFromC" + n + "_txt", kPad + kNameHeight + 2 * kLineHeight, kLineHeight, th.small);
    s.fromA->color = s.fromB->color = s.fromC->color = th.textMuted;

    s.gameData =
        &gamerows::text(kit, *s.row, "gameData" + n + "_txt", kDataLeft, kPad, kDataWidth, kRowHeight - 2 * kPad, 5);
    fittedText(*s.gameData, th.small, engine::TextAlignment::MiddleLeft, true);
    s.gameData->color = th.text;
    s.gameData->raycastTarget = false;

    s.statusIcon = &gamerows::picture(kit, *s.row, "gameStatus" + n + "_icon", "",
                                      kStatusLeft + (kStatusWidth - kStatusIconSide) / 2, kPad * 2, kStatusIconSide);
    s.statusIcon->raycastTarget = false;
    // The picture covers 32 to 122, so the text starts at 48 + 90 = 138 and has 320 - 138 - 16 =
    // 166 left in height.
    const float statusTop = kPad * 3 + kStatusIconSide;
    s.status = &gamerows::text(kit, *s.row, "gameStatus" + n + "_txt", kStatusLeft, statusTop, kStatusWidth,
                               kRowHeight - statusTop - kPad);
    fittedText(*s.status, th.body, engine::TextAlignment::MiddleCenter);
    s.status->color = th.text;
    s.status->raycastTarget = false;
}

void Self::whenShown() {
    Zimo_Handler& h = handler();
    h.messageScreenReturn = 0;
    h.typeOfGamePlaying = KindOfGame::Online;
    h.showScreenNumber = ScreenNumber::EndLobby;
    h.playerInfoScreenReturn = kCardReturnsHere;
    playScreenSound(kScreenSound, true);
}

void Self::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    title_->setText(shown(texts._GAMEUPDATE1272.InnerText() + " " + texts._MULTIPL2.InnerText() + " - " +
                          texts._GAMEUPDATE1398.InnerText()));
    subTitleTop_->setText(shown(texts, &L::_GAMEDETX400));
    const std::vector<std::string> lines = endWorldLines(h);
    // The cut is capped at the number of lines, because an iterator must not step past the end:
    // nine lines split into six and three, while four all go to the first column and leave the
    // second empty. The lines are joined with nothing between them, so a line break has to come
    // with the line itself.
    const auto split = lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), kFirstColumnLines));
    std::string first, second;
    for (auto it = lines.begin(); it != lines.end(); ++it) (it < split ? first : second) += *it;
    worldData_[0]->setText(shown(first));
    worldData_[1]->setText(shown(second));

    // mirrored_ should be the opposite of isFontLTR, so equal values mean the layout faces the
    // wrong way. It starts false: a right-to-left language flips it once, later refreshes leave it
    // alone, and a change back to left-to-right flips it again. Mirroring the parent of the first
    // text also makes the two columns swap sides.
    if (mirrored_ == h.isFontLTR) {
        mirrored_ = !mirrored_;
        for (const Seat& s : seats_) mirrorPlacementsWithin(*s.row);
        mirrorPlacementsWithin(*worldData_[0]->gameObject().parent());
    }
    for (int seat = 1; seat <= kSeats; ++seat)
        seats_[static_cast<std::size_t>(seat - 1)].row->setActive(seatrows::seatRowShown(h.playersPlaying, seat));

    // Seats start at 1, so 0 names no seat. The call on the next line has to come before the loop,
    // which reads each seat's player ID from the handler.
    const int winnerSeat = h.loadEndData ? endWinnerSeat(h) : 0;
    if (!h.loadEndData) Multiplayer::getEndGamePlayerData(h);
    const bool speaking = screenReaderOn();
    // In the test below, .playerID binds before h.*: seatProfile() yields pointers to the
    // handler's members for this seat, and the chosen one is then read from h. An ID of 0 or less
    // marks a seat without a player.
    for (int seat = 1; seat <= kSeats; ++seat) {
        // A seat without a player keeps what its row showed before.
        if (h.*onlineseats::seatProfile<Zimo_Handler>(seat).playerID <= 0) continue;
        const Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
        const EndSeatTexts t = endSeatTexts(h, seat, winnerSeat);
        s.name->setText(t.name);
        s.fromA->setText(t.homeCountry);
        s.fromB->setText(t.skill);
        s.fromC->setText(t.rank);
        s.gameData->setText(t.gameData);
        s.status->setText(t.status);
        s.leader->setSprite(t.leaderSprite);
        s.statusIcon->setSprite(t.statusSprite);
        if (speaking) setSpoken(*s.button, t.spoken);
    }
}

void Self::goBackScreen() {
    Zimo_Handler& h = handler();
    // The way back to the history returns early and leaves checkForCountDownInCountriesSelect
    // untouched; only the way to the hub clears it.
    if (h.loadEndData) {
        open(ScreenId::showGameMultiplayerOnlineHistoryLobby);
        return;
    }
    h.checkForCountDownInCountriesSelect = false;
    open(ScreenId::showGameStartMultiPlayerOnlineScreen);
}

void Self::checkPlayerInformation(int playerNum) {
    // The card is opened by its id alone, so the seat has to be copied into the handler first.
    copySeatToCard(handler(), playerNum);
    open(ScreenId::popMultiplayerCheckPlayerInfo);
}
