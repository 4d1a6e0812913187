// The hot-seat message screens in a real window, in English and in Arabic: the canned-message
// picker, the inbox of the seat on turn with two messages, a message naming a country being
// written, and the notice of a sent message; saved as PNGs.
#include <string>

#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "screens/shared/hot_seat_messages.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "support/hot_seat_seats.h"

namespace {

using engine::testing::GameWindow;
using namespace countries;

class HotSeatMessagesWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(Syria, /*difficulty=*/2);
        Zimo_Handler& h = *context().handler;
        hotseat::storeSeats(h, *context().db, {Syria, Iran, Jordan}, 3);
        hotseat::storeMessage(h, Syria, Jordan, 12, 0);
        hotseat::storeMessage(h, Iran, Jordan, 2000, UnitedArabEmirates);
    }
};

TEST_F(HotSeatMessagesWindow, TheScreensInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);

        showOnly(ScreenId::menuSelectTranslatedMessage);
        EXPECT_TRUE(shows(ScreenId::menuSelectTranslatedMessage));
        saveScreenshot(std::string("hot_seat_message_picker_") + suffix + ".png");

        readMessages(h);
        showOnly(ScreenId::showGameMultiplayerMessages);
        EXPECT_TRUE(shows(ScreenId::showGameMultiplayerMessages));
        EXPECT_EQ(shownRows(ScreenId::showGameMultiplayerMessages, "Container"), 2);
        saveScreenshot(std::string("hot_seat_messages_inbox_") + suffix + ".png");

        writeMessageToSeat(h, 1);
        h.mMessage = 6000;
        h.mCountry = Kuwait;
        showOnly(ScreenId::showGameMultiplayerMessages);
        saveScreenshot(std::string("hot_seat_messages_write_") + suffix + ".png");

        // As the send opens it: the messages screen hidden.
        showOnly(ScreenId::popMessageSent);
        EXPECT_TRUE(shows(ScreenId::popMessageSent));
        saveScreenshot(std::string("hot_seat_message_sent_") + suffix + ".png");
    }
}

}  // namespace
