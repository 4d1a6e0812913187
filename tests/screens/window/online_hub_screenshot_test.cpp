// The online hub after its login, with the server's totals, and the notifications menu with an
// address awaiting confirmation, in a real window in English and in Arabic; saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

// Shows the online hub, the notifications menu and the contact pop-up, with handler fields written
// by hand in place of the server's replies. Each test sets those fields, lets the window draw,
// checks that the screen is up and saves a picture, once per language. The order differs by
// screen: the hub is shown first and given its totals afterwards, while the contact fields are in
// place before their screens appear.
class OnlineWindows : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
    }
    // The name must exist on that screen, since the result is dereferenced at once.
    engine::GameObject& find(ScreenId id, const std::string& name) { return *context().object(id)->findDeep(name); }
    std::string textOf(ScreenId id, const std::string& name) {
        return find(id, name).getComponent<engine::Text>()->text();
    }
};

TEST_F(OnlineWindows, TheHubWithItsTotalsInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        // The screen comes first because showing it sends the login; the fields below then take
        // the values a reply would bring.
        showOnly(ScreenId::showGameStartMultiPlayerOnlineScreen, 2);  // its login goes out
        h.totalPlayersInGame = 12840;
        h.totalActiveGames = 317;
        h.multiplayerCheckStatus = 1;
        // The hub is already showing, so it needs further frames to pick up the new totals before
        // the panel and its text are checked.
        frame(3);
        ASSERT_TRUE(shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
        EXPECT_TRUE(find(ScreenId::showGameStartMultiPlayerOnlineScreen, "totalsPanel").activeInHierarchy());
        // Searches inside the text, so a label around the number is allowed, but 12840 must appear
        // grouped with a comma and in these digits in Arabic too.
        EXPECT_NE(textOf(ScreenId::showGameStartMultiPlayerOnlineScreen, "totalPlayersInGame").find("12,840"),
                  std::string::npos);
        saveScreenshot(std::string("online_hub_") + suffix + ".png");
    }
}

TEST_F(OnlineWindows, TheNotificationsMenuAndTheContactPopupInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    // Set once ahead of the loop, as both languages show the same contact.
    h.playerContactAllow = 7;
    h.contactOption = "player@example.org";
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::menuSelectMultiplayerNotifications);
        ASSERT_TRUE(shows(ScreenId::menuSelectMultiplayerNotifications));
        saveScreenshot(std::string("online_notifications_") + suffix + ".png");
        // Written between the two screens: the pop-up needs this status in place when it is shown.
        h.updateContactAllowStatus1 = 2;
        showOnly(ScreenId::popMultiplayerContactAllow);
        ASSERT_TRUE(shows(ScreenId::popMultiplayerContactAllow));
        saveScreenshot(std::string("online_contact_") + suffix + ".png");
    }
}

}  // namespace
