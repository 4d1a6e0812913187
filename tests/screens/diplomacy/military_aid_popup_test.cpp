// The military-aid pop-up in a running game: the holdings it shows, the checks of a send (whole
// numbers, holdings, the last failing kind's message), units moved to the receiver for good with
// their news item, and the moving-forces sound that loops until the pop-up is left.
#include "screens/diplomacy/pop_military_assistance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "screens/diplomacy/military_aid.h"
#include "screens/ingame/in_game_fixture.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "state/codes/diplomacy_operation.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_sound_source.h"

namespace {

using namespace countries;
using ingame::kCountry;
using Shown = std::vector<ScreenId>;
using Call = engine::testing::FakeSoundSource::Call;

// The title check spells the receiver as COUNTYID7, so choosing another country here means
// changing that text too.
constexpr int kReceiver = Jordan;
constexpr const char* kPop = "popMilitaryAssistance/";

// Holdings of the player's country in the order of the kinds.
const MilitaryAidAmounts kHoldings{100, 20, 30, 40, 50, 60, 7, 8};

// Each test starts with the pop-up open in a game where the player holds kHoldings and the news
// table is empty. Amounts go by index throughout: the same k picks the kind in militaryAidKinds(),
// its entry in a MilitaryAidAmounts and its input field.
class MilitaryAidPopup : public ::testing::Test {
protected:
    ingame::InGame g;
    Zimo_Handler& h = g.handler();

    // The order matters: the holdings are saved and the receiver is chosen before the pop-up is
    // shown, since its title names the receiver and its lines show the amounts.
    MilitaryAidPopup() {
        g.game.context().saves->game().tblRelationsNews.clear();
        h.getPlayingCountryData();
        // The load above fills the player's X fields, so the save below writes the other values
        // back as they were and changes just these amounts.
        for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) h.*militaryAidKinds()[k].holdingX = kHoldings[k];
        h.updatePlayerCountryDataX();
        receiverBefore = holdingsOf(kReceiver);
        h.DCountryID = kReceiver;
        g.show(ScreenId::popMilitaryAssistance);
        g.game.runFrames(1);
    }

    // Loads the country into the handler's Y fields and copies the amounts out, which works for
    // the player's country as well as the receiver's. What the Y fields held before is lost, so a
    // test that sets one has to save it before calling this.
    MilitaryAidAmounts holdingsOf(int country) {
        h.getPlayingCountryDataY(country);
        MilitaryAidAmounts held{};
        for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) held[k] = h.*militaryAidKinds()[k].holdingY;
        return held;
    }
    // Puts the text straight into the field's component instead of typing it, so a test can enter
    // any string, even an empty one or a lone minus sign.
    void enter(std::size_t kind, const std::string& text) {
        const std::string name = std::string(kPop) + militaryAidKinds()[kind].inputName;
        g.game.object(name).getComponent<engine::InputField>()->setText(text);
    }
    std::string fieldText(std::size_t kind) {
        return g.game.textOf(std::string(kPop) + militaryAidKinds()[kind].inputName);
    }
    // A failed ASSERT_TRUE ends this helper but not the test that called it, so the checks after
    // the send still run.
    void send() { ASSERT_TRUE(g.game.pressButton(std::string(kPop) + "SubmitData")); }
    std::size_t newsCount() { return g.game.context().saves->game().tblRelationsNews.size(); }
    // Compares both sides, because a send that took units from the player without delivering them,
    // or the reverse, would pass a check of one country alone. The news count can be compared with
    // 0 because the constructor cleared the table.
    void expectNothingMoved() {
        EXPECT_EQ(holdingsOf(kCountry), kHoldings);
        EXPECT_EQ(holdingsOf(kReceiver), receiverBefore);
        EXPECT_EQ(newsCount(), 0u);
    }
    const std::vector<Call>& soundCalls() { return g.game.fakes().sound->calls; }

    // The receiver keeps the amounts the new game gave it, so they are read once before any send
    // and serve as the base for what it should hold later.
    MilitaryAidAmounts receiverBefore{};
};

TEST_F(MilitaryAidPopup, ShowsEachHoldingWithItsNameAndZeroInEachField) {
    EXPECT_EQ(g.game.textOf(std::string(kPop) + "popTitle"), "send GAMEUPDATE1260 COUNTYID7");
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) {
        const MilitaryAidKind& kind = militaryAidKinds()[k];
        EXPECT_EQ(fieldText(k), "0");
        // Searching for the colon and the amount leaves the kind's name open; the tanks line below
        // is compared in full, with kHoldings[1] = 20.
        EXPECT_NE(
            g.game.textOf(std::string(kPop) + kind.holdingName).find(": " + Functions::getFormatedAmount(kHoldings[k])),
            std::string::npos);
    }
    EXPECT_EQ(g.game.textOf(std::string(kPop) + "displayTextTanks"), "GAMEDETX659: 20");
    EXPECT_FALSE(g.game.isVisible(std::string(kPop) + "popupTitleText_military_assistance_sent"));
}

// Both amounts are too high: 30 tanks against 20 held and 8 ships against 7. Ships come later in
// the order of the kinds (6 after 1), so their message is the one shown and the tanks' text is
// absent.
TEST_F(MilitaryAidPopup, TheLastFailingKindsMessageWins) {
    enter(1, "30");  // tanks, 10 more than held
    enter(6, "8");   // ships, 1 more than held
    send();
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::popErrorShow});
    EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::MilitaryAssistance);
    const std::string message = g.game.textOf("popErrorShow/popupText");
    EXPECT_NE(message.find("GAMEDETX60"), std::string::npos) << message;
    EXPECT_EQ(message.find("GAMEDETX659"), std::string::npos) << message;
    expectNothingMoved();

    ASSERT_TRUE(g.game.pressButton("popErrorShow/ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::popMilitaryAssistance}) << "Close returns to the aid";
    // The refused 30 is gone: the pop-up comes back with its fields at zero.
    EXPECT_EQ(fieldText(1), "0");
}

// Covers the whole holding, a part, zero and a negative amount in one send. From 100, 20, 30, 40,
// 50, 60, 7, 8 the player should be left with 0, 0, 30, 39, 50, 60, 0, 8.
TEST_F(MilitaryAidPopup, SendingExactlyTheHoldingsLeavesNoneAndMovesThemForGood) {
    const MilitaryAidAmounts sent{100, 20, 0, 1, 0, -5, 7, 0};
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) enter(k, std::to_string(sent[k]));
    send();
    g.game.runFrames(1);

    MilitaryAidAmounts left = kHoldings, received = receiverBefore;
    // Amounts below 1 move nothing, so the -5 neither takes units from the receiver nor adds any
    // to the player.
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k)
        if (sent[k] >= 1) {
            left[k] -= sent[k];
            received[k] += sent[k];
        }
    EXPECT_EQ(holdingsOf(kCountry), left);
    EXPECT_EQ(holdingsOf(kReceiver), received);

    const auto& news = g.game.context().saves->game().tblRelationsNews;
    ASSERT_EQ(news.size(), 1u);
    const TblRelationsNews& item = *news.front();
    EXPECT_EQ(item.PrimaryRPlayerID, kCountry);
    EXPECT_EQ(item.TargetRPlayerID, kReceiver);
    EXPECT_EQ(item.RelationsOP, DiplomacyOperation::MilitaryAssistance);
    EXPECT_EQ(item.RelationsBeforeOP, 0);
    // The news data starts with the sender's number and then lists the kinds in order. It keeps
    // the -5 although no unit of that kind moved.
    EXPECT_EQ(item.RelationsData.toVector(), (std::vector<int>{kCountry, 100, 20, 0, 1, 0, -5, 7, 0}))
        << "the amounts as entered";

    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::popMilitaryAssistance}) << "stays open for more";
    EXPECT_EQ(g.game.textOf(std::string(kPop) + "displayTextTanks"), "GAMEDETX659: 0");
    EXPECT_EQ(g.game.textOf(std::string(kPop) + "displayTextAPCs"), "GAMEDETX576: 0");
    EXPECT_TRUE(g.game.isVisible(std::string(kPop) + "popupTitleText_military_assistance_sent"));
    EXPECT_EQ(g.game.textOf(std::string(kPop) + "popupTitleText_military_assistance_sent"),
              "GAMEUPDATE1260 GAMEUPDATE1270");
    for (std::size_t k = 0; k < kMilitaryAidKindCount; ++k) EXPECT_EQ(fieldText(k), "0");

    ASSERT_FALSE(soundCalls().empty());
    EXPECT_EQ(soundCalls().back(), (Call{Call::Kind::Play, "moveforces", true}));
    g.game.runFrames(3);
    // The looping call is still the latest one after three more frames, so nothing has stopped the
    // sound while the pop-up is open.
    EXPECT_EQ(soundCalls().back(), (Call{Call::Kind::Play, "moveforces", true})) << "loops on";
    g.game.press(engine::Key::Escape);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameDiplomacy});
    // The loop is stopped before the list starts a sound of its own.
    const auto calls = soundCalls();
    // Searching backwards finds the latest start of the loop. The range from rbegin() to lastLoop
    // then holds just the calls made after it, and a Stop among them shows that the loop was
    // ended.
    auto lastLoop = std::find(calls.rbegin(), calls.rend(), Call{Call::Kind::Play, "moveforces", true});
    ASSERT_NE(lastLoop, calls.rend());
    EXPECT_NE(std::find_if(calls.rbegin(), lastLoop, [](const Call& c) { return c.kind == Call::Kind::Stop; }),
              lastLoop);
}

// The receiver has room for 5 more tanks and is sent 20. Its amount stops at INT_MAX instead of
// overflowing, while the player still pays the full 20.
TEST_F(MilitaryAidPopup, UnitsJoinTheReceiverSaturatedToTheFieldsRange) {
    h.getPlayingCountryDataY(kReceiver);
    h.TanksY = INT_MAX - 5;
    h.updatePlayerCountryDataY();
    enter(1, "20");
    send();
    EXPECT_EQ(holdingsOf(kReceiver)[1], INT_MAX);
    EXPECT_EQ(holdingsOf(kCountry)[1], 0);
}

// The kind is an index into militaryAidKinds(). The name becomes part of the test's name, so it
// must be unique and made of characters GoogleTest accepts there.
struct BadFieldCase {
    const char* name;
    std::size_t kind;
    const char* text;
};

class BadField : public MilitaryAidPopup, public ::testing::WithParamInterface<BadFieldCase> {};

// The valid 5 in the first field shows that one unreadable field holds back the whole send, not
// just its own kind. No error pop-up appears; the screen refreshes once and keeps the entered
// text.
TEST_P(BadField, RefreshesAndSendsNothing) {
    const BadFieldCase& c = GetParam();
    enter(0, "5");
    enter(c.kind, c.text);
    // Read after the fields are filled, so the difference of 1 belongs to the send alone.
    const int refreshes = g.game.screen<Screen>(ScreenId::popMilitaryAssistance).refreshCount();
    send();
    EXPECT_EQ(g.game.screen<Screen>(ScreenId::popMilitaryAssistance).refreshCount(), refreshes + 1);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::popMilitaryAssistance});
    expectNothingMoved();
    EXPECT_EQ(fieldText(0), "5") << "the fields keep their text";
    EXPECT_EQ(fieldText(c.kind), c.text);
}

INSTANTIATE_TEST_SUITE_P(Fields, BadField,
                         ::testing::Values(BadFieldCase{"EmptyTanks", 1, ""}, BadFieldCase{"SignOnly", 3, "-"},
                                           BadFieldCase{"BeyondThirtyTwoBits", 7, "2147483648"},
                                           BadFieldCase{"FarBelow", 5, "-9999999999"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With -3 in one field and 0 in the others no amount reaches 1. That is no error, but it is no
// send either: no news item, no confirmation line and no sound.
TEST_F(MilitaryAidPopup, AllZerosSendNothingAndRaiseNoError) {
    enter(2, "-3");
    send();
    g.game.runFrames(1);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::popMilitaryAssistance});
    expectNothingMoved();
    EXPECT_FALSE(g.game.isVisible(std::string(kPop) + "popupTitleText_military_assistance_sent"));
    EXPECT_EQ(std::count(g.game.soundsPlayed().begin(), g.game.soundsPlayed().end(), "moveforces"), 0);
}

TEST_F(MilitaryAidPopup, BackLeadsToTheDiplomacyScreen) {
    ASSERT_TRUE(g.game.pressButton(std::string(kPop) + "ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameDiplomacy});
}

// Both ends of the int range are accepted, while 2147483648, one above the top, is refused. A
// leading space or plus sign, a trailing letter and a decimal point each make the whole text
// invalid; no leading part such as the 12 of "12a" is taken.
TEST(MilitaryAidAmounts, AWholeNumberIsAllOfTheTextWithinThirtyTwoBits) {
    EXPECT_EQ(wholeNumber("0"), 0);
    EXPECT_EQ(wholeNumber("-12"), -12);
    EXPECT_EQ(wholeNumber("2147483647"), INT_MAX);
    EXPECT_EQ(wholeNumber("-2147483648"), INT_MIN);
    for (const char* bad : {"", "2147483648", "12a", " 1", "+1", "1.0", "-"}) EXPECT_FALSE(wholeNumber(bad)) << bad;
}

}  // namespace
