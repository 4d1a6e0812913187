// The create-world form's operations on the handler and the record store alone: the checks on
// the device, the seats and computer budget of the new world, the message of every outcome, and
// the password's choice.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/online/create_world_form.h"
#include "screens/popups/error_messages.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/server_requests.h"
#include "state/state_fixture.h"

namespace {

namespace S = CreateWorldStatus;

// The form's functions run here without a screen or a real server. Requests leave their name in
// server.asked, which lets a test tell a refusal on the device, where the list stays empty, from a
// request that went out. Results are read back from the handler's fields.
class CreateWorldForm : public StateFixture {
protected:
    // The handler only points to the recorder, which belongs to the fixture, so it has to be set
    // before a test starts a world.
    CreateWorldForm() { handler.server = &server; }

    // Every choice made and valid: three people, aggressiveness 2, turn time 8, win condition 3,
    // weapons and United Nations as the world keeps them.
    void chooseAll() {
        // Every field that a refusal case changes is written again here, so one case's fault
        // cannot reach the next. Three people and 14 computers make 17 players, the largest total
        // the checks accept.
        handler.playersPlaying = 3;
        handler.AIPlayersSelect = 14;
        handler.custom1 = 2;
        handler.selectedTurnTime = 8;
        handler.selectedWinConditions = 3;
        handler.custom8 = 0;
        handler.custom9 = 0;
    }

    // The five shares in field order, custom2 first. The case names below call the first one
    // defence and the last one espionage.
    std::array<int, 5> shares() const {
        return {handler.custom2, handler.custom3, handler.custom4, handler.custom5, handler.custom6};
    }

    RecordingServerRequests server;
};

// Each case spoils a valid set of choices. Where two choices are wrong at once, the expected
// refusal is that of the earlier check, which fixes the order as well as the limits.
TEST_F(CreateWorldForm, TheChecksRefuseInTheirOrder) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything; each
        // gets the handler as its argument.
        void (*change)(Zimo_Handler&);
        std::optional<int> refusal;
    };
    const std::vector<Case> cases{
        {"everything chosen", [](Zimo_Handler&) {}, std::nullopt},
        {"no player count", [](Zimo_Handler& h) { h.playersPlaying = 0; }, S::ChoosePlayers},
        {"no player count before no aggressiveness",
         [](Zimo_Handler& h) {
             // Both the player count and the aggressiveness are wrong, and the player count is the
             // one reported.
             h.playersPlaying = 0;
             h.custom1 = 0;
         },
         S::ChoosePlayers},
        {"eight people and nine computers",
         [](Zimo_Handler& h) {
             // 8 + 9 = 17 players is still accepted.
             h.playersPlaying = 8;
             h.AIPlayersSelect = 9;
         },
         std::nullopt},
        {"eight people and ten computers",
         [](Zimo_Handler& h) {
             // 8 + 10 = 18 is one player too many, though eight people alone are allowed.
             h.playersPlaying = 8;
             h.AIPlayersSelect = 10;
         },
         S::ChoosePlayers},
        {"nine people",
         [](Zimo_Handler& h) {
             // 9 + 8 is 17 again, a total that passed above, so this refusal comes from the number
             // of people alone.
             h.playersPlaying = 9;
             h.AIPlayersSelect = 8;
         },
         S::ChoosePlayers},
        {"no computer", [](Zimo_Handler& h) { h.AIPlayersSelect = 0; }, S::ChoosePlayers},
        {"no aggressiveness", [](Zimo_Handler& h) { h.custom1 = 0; }, S::ChooseAggressiveness},
        {"aggressiveness 7", [](Zimo_Handler& h) { h.custom1 = 7; }, S::ChooseAggressiveness},
        {"aggressiveness 6", [](Zimo_Handler& h) { h.custom1 = 6; }, std::nullopt},
        {"no turn time", [](Zimo_Handler& h) { h.selectedTurnTime = 0; }, S::ChooseTurnTime},
        {"turn time 17, which no row offers", [](Zimo_Handler& h) { h.selectedTurnTime = 17; }, std::nullopt},
        {"turn time 18", [](Zimo_Handler& h) { h.selectedTurnTime = 18; }, S::ChooseTurnTime},
        {"no win condition", [](Zimo_Handler& h) { h.selectedWinConditions = 0; }, S::ChooseWinConditions},
        {"win condition 15", [](Zimo_Handler& h) { h.selectedWinConditions = 15; }, std::nullopt},
        {"win condition 16", [](Zimo_Handler& h) { h.selectedWinConditions = 16; }, S::ChooseWinConditions},
        {"weapons removed", [](Zimo_Handler& h) { h.custom8 = 2; }, std::nullopt},
        {"weapons 3", [](Zimo_Handler& h) { h.custom8 = 3; }, S::ChooseWeapons},
        {"weapons before United Nations",
         [](Zimo_Handler& h) {
             // With both settings out of range, weapons are reported and United Nations is not
             // reached.
             h.custom8 = 3;
             h.custom9 = 3;
         },
         S::ChooseWeapons},
        {"United Nations 3", [](Zimo_Handler& h) { h.custom9 = 3; }, S::ChooseUnitedNations},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The choices are made anew before each change, since all cases share one handler.
        chooseAll();
        c.change(handler);
        // An empty optional means that the checks found nothing to refuse.
        EXPECT_EQ(checkCreateWorld(handler), c.refusal);
    }
}

TEST_F(CreateWorldForm, ARefusalOnTheDeviceSendsNothingAndKeepsTheChoices) {
    chooseAll();
    handler.selectedTurnTime = 0;
    handler.countrySelect2 = countries::Egypt;
    // The old status has to give way to the new refusal, or the player would be shown the message
    // of an earlier try.
    handler.createWorldStatus = S::NotCreated;  // an earlier answer
    EXPECT_FALSE(startCreateWorld(handler, db));
    EXPECT_EQ(handler.createWorldStatus, S::ChooseTurnTime);
    EXPECT_TRUE(server.asked.empty());
    // The seats are cleared only once the checks have passed, so a refused start leaves Egypt in
    // seat 2.
    EXPECT_EQ(handler.countrySelect2, countries::Egypt);
    EXPECT_EQ(handler.playersPlaying, 3);
}

TEST_F(CreateWorldForm, StartingClearsTheSeatsAndTheGameAndSendsTheRequest) {
    chooseAll();
    // A stored player country stands for a game already on the device. After the start
    // verifyPlayingGame() has to give 0, so the new world does not begin on top of the old
    // records.
    auto country = std::make_shared<TblCountry>();
    country->PlayerID = countries::Syria;
    db.addPlayerData(country);
    handler.playersJoined = 2;
    // countrySelectFields() gives pointers to members, so the loop reaches every seat without
    // naming the fields.
    for (auto seat : Zimo_Handler::countrySelectFields()) handler.*seat = countries::Iraq;
    // A status and a fault left from an earlier try have to be back at Idle and none when the
    // request goes out; otherwise they could be taken for the answer to this one.
    handler.createWorldStatus = S::ChoosePlayers;
    handler.createWorldUnused = ReplyUnused::connectionFailure;

    EXPECT_TRUE(startCreateWorld(handler, db));
    // The whole list is compared, so a second request or another one beside it would fail as well.
    EXPECT_EQ(server.asked, std::vector<std::string>{"createWorld"});
    EXPECT_EQ(handler.createWorldStatus, S::Idle);
    EXPECT_EQ(handler.createWorldUnused, ReplyUnused::none);
    EXPECT_EQ(handler.playersJoined, 0);
    for (auto seat : Zimo_Handler::countrySelectFields()) EXPECT_EQ(handler.*seat, 0);
    EXPECT_EQ(db.verifyPlayingGame(), 0);
    // What the request sends stays as chosen.
    EXPECT_EQ(handler.playersPlaying, 3);
    EXPECT_EQ(handler.AIPlayersSelect, 14);
    EXPECT_EQ(handler.selectedTurnTime, 8);
}

// The budget is filled in only when all five shares are 0. In the first three cases the filled
// shares add up to 100, as in 30 + 20 + 20 + 15 + 15 for aggressiveness 3.
TEST_F(CreateWorldForm, TheComputersGetTheBudgetOfTheirAggressivenessUnlessSharesWereChosen) {
    struct Case {
        const char* what;
        int aggressiveness;
        // Empty braces for before set all five shares to 0, which means that no share was chosen.
        std::array<int, 5> before, after;
    };
    const std::vector<Case> cases{
        {"very peaceful", 1, {}, {15, 25, 25, 30, 5}},
        {"aggressiveness 3", 3, {}, {30, 20, 20, 15, 15}},
        {"the most aggressive", 6, {}, {45, 15, 15, 5, 20}},
        {"a defence share of 40 stays", 3, {40, 0, 0, 0, 0}, {40, 0, 0, 0, 0}},
        {"an espionage share of 5 stays", 3, {0, 0, 0, 0, 5}, {0, 0, 0, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooseAll();
        handler.custom1 = c.aggressiveness;
        // chooseAll() does not touch the shares, and the previous start has left its budget in
        // them, so each case writes all five.
        handler.custom2 = c.before[0];
        handler.custom3 = c.before[1];
        handler.custom4 = c.before[2];
        handler.custom5 = c.before[3];
        handler.custom6 = c.before[4];
        ASSERT_TRUE(startCreateWorld(handler, db));
        // A single share is enough to keep the rest as they are: with only espionage at 5 the
        // other four stay 0 and are not filled up to 100.
        EXPECT_EQ(shares(), c.after);
    }
}

TEST_F(CreateWorldForm, ShowingMakesAnOnlineGameWithTheStoredSettings) {
    // No settings are stored yet at this point, so the first call makes the row from the handler
    // and custom1 stays 4.
    handler.custom1 = 4;
    prepareCreateWorldForm(handler, db);
    EXPECT_EQ(handler.typeOfGamePlaying, KindOfGame::Online);
    ASSERT_EQ(db.checkForSandbox(), 1);
    EXPECT_EQ(handler.custom1, 4);  // the new row holds the handler's settings

    // Now a row exists and wins over the handler: the 1 is replaced by the stored 4. A setting
    // changed without being stored is therefore lost when the form is prepared again.
    handler.custom1 = 1;  // changed without being stored
    prepareCreateWorldForm(handler, db);
    EXPECT_EQ(db.checkForSandbox(), 1);
    EXPECT_EQ(handler.custom1, 4);
}

// Each message is a pair of the text's number and the screen to return to. Refusals of the
// device's own checks lead back to the form, where the choice can be mended; the named refusals of
// the server lead to the hub.
TEST_F(CreateWorldForm, EveryOutcomeShowsItsMessageAndReturnsToTheFormOrTheHub) {
    namespace R = ErrorReturnCode;
    struct Case {
        int status;
        std::optional<CreateWorldMessage> message;
    };
    // Idle and Created have no message: the first means that there is no answer yet, the second
    // that the world exists.
    const std::vector<Case> cases{
        {S::Idle, std::nullopt},
        {S::Created, std::nullopt},
        {S::ChoosePlayers, CreateWorldMessage{19, R::OnlineCreateWorld}},
        {S::ChooseAggressiveness, CreateWorldMessage{89, R::OnlineCreateWorld}},
        {S::ChooseTurnTime, CreateWorldMessage{90, R::OnlineCreateWorld}},
        {S::ChooseWinConditions, CreateWorldMessage{91, R::OnlineCreateWorld}},
        {S::ChooseWeapons, CreateWorldMessage{92, R::OnlineCreateWorld}},
        {S::ChooseUnitedNations, CreateWorldMessage{93, R::OnlineCreateWorld}},
        {S::TooManyWorlds, CreateWorldMessage{94, R::OnlineHub}},
        {S::NotAllowed, CreateWorldMessage{98, R::OnlineHub}},
        {S::ServerFault, CreateWorldMessage{99, R::OnlineHub}},
        {S::NotCreated, CreateWorldMessage{95, R::OnlineHub}},
        {S::NoFinishedGame, CreateWorldMessage{109, R::OnlineHub}},
        // A refusal without a message of its own reads as an unusable answer: the form again.
        {13, CreateWorldMessage{99, R::OnlineCreateWorld}},
        {250, CreateWorldMessage{99, R::OnlineCreateWorld}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(createWorldMessage(c.status), c.message);
    }
    // A fault brings its own message number, here 68, and leads back to the form whatever that
    // number is.
    EXPECT_EQ(createWorldFault(68), (CreateWorldMessage{68, R::OnlineCreateWorld}));
}

TEST_F(CreateWorldForm, APasswordIsAnyTextButNothingOrOneBlank) {
    struct Case {
        const char* typed;
        int worldPassword;
        const char* stored;
    };
    // Only the empty text and exactly one blank count as no password. Two blanks are kept as
    // typed, and the Arabic word shows that text outside ASCII is stored unchanged.
    const Case cases[] = {
        {"", 0, ""}, {" ", 0, ""}, {"  ", 1, "  "}, {"sesame 7", 1, "sesame 7"}, {"كلمة", 1, "كلمة"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        // Clearing first lowers the update flag, so the check at the end of the round sees it
        // raised by this case and not by the one before.
        clearWorldPassword(handler);
        EXPECT_FALSE(handler.updateWorldPasswordScreen);
        setWorldPassword(handler, c.typed);
        EXPECT_EQ(handler.worldPassword, c.worldPassword);
        // A single blank is not stored either: the text becomes empty together with the 0 in
        // worldPassword.
        EXPECT_EQ(handler.enterWorldPassword, c.stored);
        // The flag goes up even when no password results, because the form has to refresh its text
        // in that case too.
        EXPECT_TRUE(handler.updateWorldPasswordScreen);
    }
}

TEST_F(CreateWorldForm, ThePasswordButtonForgetsTheOneSet) {
    // A password is set first, so the checks show that clearing removes its mark, its text and the
    // raised update flag.
    setWorldPassword(handler, "sesame");
    clearWorldPassword(handler);
    EXPECT_EQ(handler.worldPassword, 0);
    EXPECT_EQ(handler.enterWorldPassword, "");
    EXPECT_FALSE(handler.updateWorldPasswordScreen);
}

}  // namespace
