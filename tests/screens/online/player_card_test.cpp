// The player card as its openers leave it: it shows the card's fields and never the player's own
// profile, offers the invitation only to a player not yet asked, marks an accepted one, reports
// one that fails, and goes back to the screen that opened it.
#include <string>

#include "screens/online/online_profile_screens.h"
#include "screens/online/player_card_return.h"
#include "screens/online/players_lobby_operations.h"
#include "screens/online/pop_multiplayer_check_player_info.h"
#include "screens/online/request_faults.h"
#include "screens/shared/help_cards.h"

namespace {

using onlineprofile::kOwnID;

// Opens the player card from fields written on the handler, then reads back its texts, its
// invitation button and the screen it leaves to. The card fields have to be written before the
// pop-up is shown, which openCardOf takes care of. An invitation goes out on a press, the test
// writes the reply's status or unused reason on the handler, and the card reads it in the next
// frame. Tests that loop reopen the card at each pass with fresh values in the same game.
constexpr const char* kCard = "popMultiplayerCheckPlayerInfo";

// Builds on the shared fixture, whose SetUp has already written the own profile (ID 500, nickname
// "Own"). The tests can thus tell the card's values from the player's.
class PlayerCard : public onlineprofile::OnlineProfileScreens {
protected:
    // What an opener writes before the card opens.
    void openCardOf(int player, int areFriends, int inLobby = 1) {
        // This ID is shown on the card, and the invitation is withheld when it equals the user's
        // own.
        h().selectedPlayerID = player;
        h().cardNickname = "Other";
        h().cardWins = 1500;
        h().cardLosts = 4;
        h().cardDraws = 2;
        h().cardRank = 9;
        h().cardReputation = 250;
        h().cardInLobby = inLobby;
        h().cardNumFriends = 6;
        h().cardAreFriends = areFriends;
        h().cardFromCountry = 1;
        show(ScreenId::popMultiplayerCheckPlayerInfo);
    }
    std::string at(const std::string& name) { return std::string(kCard) + "/" + name; }
};

TEST_F(PlayerCard, ShowsTheCardFieldsAndLeavesTheOwnProfileAlone) {
    openCardOf(77, PlayerFriendship::None);
    EXPECT_EQ(game.textOf(at("popTitle")), "MULTIPL206: Other");
    const std::string standing = game.textOf(at("playerInfoText1"));
    // Only the first line is compared whole; the checks below search the text, so they do not fix
    // the order of the other lines.
    EXPECT_EQ(standing.substr(0, standing.find("\r\n")), "MULTIPL190: 77");
    // The 1500 wins are shown with a thousands separator, and the reputation of 250 stands in
    // brackets.
    EXPECT_NE(standing.find("MULTIPL191: 1,500"), std::string::npos);
    EXPECT_NE(standing.find("(250)"), std::string::npos);
    // The own fields must still hold what SetUp wrote, since opening a card may touch only the
    // card's fields.
    EXPECT_EQ(h().nickname, "Own");
    EXPECT_EQ(h().playerWins, 7);
    EXPECT_EQ(h().uID, kOwnID);
}

TEST_F(PlayerCard, TheInLobbyLineCountsHoursFromTwo) {
    struct Case {
        int inLobby;
        const char* line;
    };
    // 0 and 1 give the same text without a number; from 2 on the number is shown with a different
    // word.
    const Case cases[] = {
        {1, "GAMEUPDATE1330: MULTIPL30"}, {2, "GAMEUPDATE1330: 2 MULTIPL31"}, {0, "GAMEUPDATE1330: MULTIPL30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inLobby);
        openCardOf(77, PlayerFriendship::None, c.inLobby);
        const std::string profile = game.textOf(at("playerInfoText2"));
        EXPECT_EQ(profile.substr(0, profile.find("\r\n")), c.line);
    }
}

TEST_F(PlayerCard, TheInvitationIsOfferedOnlyToAPlayerNotYetAsked) {
    struct Case {
        const char* who;
        int player, areFriends;
        bool offered;
        const char* friendship;
    };
    // The player himself has the same friendship value as the stranger, so only his ID of 500
    // hides the button. For the last two it is the friendship value that hides it.
    const Case cases[] = {
        {"a stranger", 77, PlayerFriendship::None, true, "GAMEUPDATE1331: none"},
        {"the player himself", kOwnID, PlayerFriendship::None, false, "GAMEUPDATE1331: none"},
        {"a player invited", 77, PlayerFriendship::Invited, false, "GAMEUPDATE1331: MULTIPL204"},
        {"a friend", 77, PlayerFriendship::Friends, false, "GAMEUPDATE1331: MULTIPL187"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        openCardOf(c.player, c.areFriends);
        EXPECT_EQ(game.isVisible(at("sendFriendship")), c.offered);
        const std::string profile = game.textOf(at("playerInfoText2"));
        // The friendship is the last line: the text after the final line break, whose two
        // characters the + 2 skips.
        EXPECT_EQ(profile.substr(profile.rfind("\r\n") + 2), c.friendship);
    }
}

TEST_F(PlayerCard, AnAcceptedInvitationMarksThePlayerInvitedAfterItsOwnReply) {
    openCardOf(77, PlayerFriendship::None);
    // The press has to clear this old status. Otherwise the next frame would mark the player as
    // invited before the server had answered.
    h().friendsSendInviteStatus = 1;  // an earlier invitation's answer
    ASSERT_TRUE(game.pressButton(at("sendFriendship")));
    EXPECT_EQ(game.server().asked.back(), "friendsSendInvite");
    // With no reply written since the press, these frames must change nothing.
    game.runFrames(2);
    EXPECT_EQ(h().cardAreFriends, PlayerFriendship::None);
    EXPECT_TRUE(game.isVisible(at("sendFriendship")));

    // The same value now counts, because it is written after the press and so answers this
    // invitation.
    h().friendsSendInviteStatus = 1;
    game.runFrames(1);
    EXPECT_EQ(h().cardAreFriends, PlayerFriendship::Invited);
    EXPECT_FALSE(game.isVisible(at("sendFriendship")));
    const std::string profile = game.textOf(at("playerInfoText2"));
    EXPECT_EQ(profile.substr(profile.rfind("\r\n") + 2), "GAMEUPDATE1331: MULTIPL204");
}

TEST_F(PlayerCard, AnInvitationThatBringsNothingIsReportedAndMayBeSentAgain) {
    for (const onlineprofile::UnansweredCase& c : onlineprofile::kUnansweredCases) {
        SCOPED_TRACE(c.what);
        openCardOf(77, PlayerFriendship::None);
        ASSERT_TRUE(game.pressButton(at("sendFriendship")));
        h().friendsSendInviteUnused = c.reason;
        // In the last case the reason is none and only the status of 2 tells of the refusal, which
        // is reported as an unusable reply.
        h().friendsSendInviteStatus = c.status;
        game.runFrames(1);
        expectReported(c.message, ErrorReturnCode::OnlinePlayerCard);
        // The flag must be down after the report, so that the reopened card is not still waiting
        // for the failed invitation.
        EXPECT_FALSE(popMultiplayerCheckPlayerInfo::updateStatus);
        closeReport();
        ASSERT_TRUE(game.shows(ScreenId::popMultiplayerCheckPlayerInfo));
        EXPECT_EQ(h().cardAreFriends, PlayerFriendship::None);
        EXPECT_TRUE(game.isVisible(at("sendFriendship")));
        // openCardOf runs a frame before the next reason is written, so the old reason is removed
        // here.
        h().friendsSendInviteUnused = ReplyUnused::none;
    }
}

TEST_F(PlayerCard, BackGoesToTheScreenThatOpenedIt) {
    struct Case {
        int value;
        ScreenId screen;
    };
    const Case cases[] = {
        {PlayerCardReturn::MessagesLobby, ScreenId::showGameMultiplayerOnlineMessagesLobby},
        {PlayerCardReturn::EndLobby, ScreenId::showGameMultiplayerOnlineEndLobby},
        {PlayerCardReturn::PlayersLobby, ScreenId::showGameMultiplayerOnlinePlayersLobby},
        {PlayerCardReturn::CountriesSelect, ScreenId::showGameMultiplayerOnlineCountriesSelect},
        {PlayerCardReturn::GameLobby, ScreenId::showGameMultiplayerOnlineGameLobby},
        {PlayerCardReturn::None, ScreenId::showGameMultiplayerOnlineCountriesSelect},
    };
    // Checks the mapping alone before any screen is opened. None has no screen of its own and
    // leads to the countries selection.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(playerCardReturnScreen(c.value), c.screen);
    }
    h().playerInfoScreenReturn = PlayerCardReturn::GameLobby;
    openCardOf(77, PlayerFriendship::None);
    ASSERT_TRUE(game.pressButton(at("goBackButton")));
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineGameLobby));
    // The return value is not written again, so the first way back must have left it on the
    // handler for Escape to reach the same lobby.
    openCardOf(77, PlayerFriendship::None);
    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineGameLobby));
}

TEST_F(PlayerCard, TheHelpCardExplainsTheProfileAndReturnsToTheCard) {
    openCardOf(77, PlayerFriendship::None);
    ASSERT_TRUE(game.pressButton(at("showMultiplayerInformation")));
    ASSERT_TRUE(game.shows(ScreenId::popOptionInformation));
    // These two fields tell the shared help pop-up who called it and what to explain.
    EXPECT_EQ(h().optionInformationScreen, HelpCaller::OnlineProfile);
    EXPECT_EQ(h().optionInformationType, HelpOption::Screen);
    // Escape closes only the help and goes one step back to the card, not on to the card's own
    // opener.
    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::popMultiplayerCheckPlayerInfo));
}

}  // namespace
