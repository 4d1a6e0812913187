// The hot-seat lobby of a four-seat game (the seat on turn with its marker, a waiting seat, an out
// seat and the game's figures) and the hot-seat country selection with two seats chosen and one
// open, then all three with the start button, in a real window in English and in Arabic; the seat
// fills sampled from the captured frames; saved as PNGs.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/hotseat/hot_seat_game.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/records/hot_seat_records.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;
using namespace countries;

// The two seat fills, as the captured frame must show them.
constexpr SDL_Color kGreen{1, 103, 53, 255};
constexpr SDL_Color kDarkRed{137, 0, 42, 255};

class HotSeatWindows : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
    }
    // A point of an element's fill clear of its picture, dot and text: inside its trailing corner
    // (the dot leads in either direction).
    SDL_Color fillOf(ScreenId id, const std::string& name, bool leadingCorner = false) {
        const engine::Rect r = context().object(id)->findDeep(name)->worldRect();
        const float x = leadingCorner ? r.x + 6.0f : r.xMax() - 6.0f;
        return at({x, r.y + 6.0f});
    }
    std::string textOf(ScreenId id, const std::string& name) {
        engine::GameObject* o = context().object(id)->findDeep(name);
        return o ? o->getComponent<engine::Text>()->text() : std::string();
    }
};

void expectColour(SDL_Color c, SDL_Color want, const std::string& what) {
    EXPECT_NEAR(c.r, want.r, 3) << what;
    EXPECT_NEAR(c.g, want.g, 3) << what;
    EXPECT_NEAR(c.b, want.b, 3) << what;
}

TEST_F(HotSeatWindows, TheLobbyOfAFourSeatGameInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    hotseatgame::build(h, {Syria, Egypt, Oman, Qatar});
    // Seat 2 on turn, seat 3 lost, two messages waiting for Egypt, turn 12.
    hotseatgame::storeSeats(h, 2, 12, {0, 0, 1, 0});
    h.db->addHotSeatMessagesData(std::make_shared<TblHotSeatMessages>(1, Syria, Egypt, 4, 0, 0));
    h.db->addHotSeatMessagesData(std::make_shared<TblHotSeatMessages>(2, Qatar, Egypt, 2000, Iran, 0));
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::showGameMultiplayerLobby);
        ASSERT_TRUE(shows(ScreenId::showGameMultiplayerLobby)) << "nothing was passed on";
        EXPECT_TRUE(
            context().object(ScreenId::showGameMultiplayerLobby)->findDeep("readyPlayer2")->activeInHierarchy());
        EXPECT_FALSE(
            context().object(ScreenId::showGameMultiplayerLobby)->findDeep("readyPlayer1")->activeInHierarchy());
        EXPECT_FALSE(textOf(ScreenId::showGameMultiplayerLobby, "gameInformation_txt").empty());
        expectColour(fillOf(ScreenId::showGameMultiplayerLobby, "readyPlayer_btn2"), kGreen, "the seat on turn");
        expectColour(fillOf(ScreenId::showGameMultiplayerLobby, "readyPlayer_btn1"), kDarkRed, "a waiting seat");
        expectColour(fillOf(ScreenId::showGameMultiplayerLobby, "readyPlayer_btn3"), kDarkRed, "an out seat");
        expectColour(fillOf(ScreenId::showGameMultiplayerLobby, "readyPlayer2"), kGreen, "the marker");
        saveScreenshot(std::string("hot_seat_lobby_") + suffix + ".png");
    }
}

TEST_F(HotSeatWindows, TheCountrySelectionWithTwoSeatsChosenInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    hotseatgame::setUp(h, 3);
    h.countrySelect1 = Syria;
    h.countrySelect2 = UnitedArabEmirates;
    h.playersJoined = 2;
    h.updateHotSeatPlayersDataDone();
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::showGameMultiplayerCountriesSelect);
        const ScreenId id = ScreenId::showGameMultiplayerCountriesSelect;
        expectColour(fillOf(id, "countrySelect1_img", true), kDarkRed, "a chosen country");
        expectColour(fillOf(id, "countrySelect3_img", true), kGreen, "an open seat's country");
        expectColour(fillOf(id, "readyOption1_img"), kGreen, "a ready seat");
        expectColour(fillOf(id, "readyOption3_img"), kDarkRed, "a seat still to choose");
        EXPECT_FALSE(context().object(id)->findDeep("startHotSeatGameBtn")->activeInHierarchy());
        saveScreenshot(std::string("hot_seat_countries_select_") + suffix + ".png");

        // The third seat chooses too: the start button comes under the statistics button.
        h.countrySelect3 = Iran;
        h.playersJoined = 3;
        h.updateHotSeatPlayersDataDone();
        showOnly(id);
        EXPECT_TRUE(context().object(id)->findDeep("startHotSeatGameBtn")->activeInHierarchy());
        saveScreenshot(std::string("hot_seat_countries_select_all_chosen_") + suffix + ".png");
        h.countrySelect3 = 0;
        h.playersJoined = 2;
        h.updateHotSeatPlayersDataDone();
    }
}

}  // namespace
