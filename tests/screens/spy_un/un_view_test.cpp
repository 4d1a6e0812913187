// The resolution view: the outcome for the player with its sound and sheet, the results text
// with its count block and result line, the vote rows, and the vote screen that leads to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "rules/un/un.h"
#include "screens/popups/pop_error_show.h"
#include "screens/spy_un/show_game_united_nations_resolution_view.h"
#include "screens/spy_un/show_game_united_nations_votes.h"
#include "un_resolutions_fixture.h"
#include "world/map.h"

namespace {

using namespace unscreens;
using View = showGameUnitedNationsResolutionView;

// Writes resolutions and votes straight into the tables, opens the resolution view or the vote
// screen in a running game, and reads back the texts, sprites, sounds and popups. A screen learns
// which resolution to show from the handler's resolutionIDGet, so the row and that id have to be
// in place before it opens, and votes meant for the list as well. Texts show their key names, so
// expected strings are put together from keys and passed through the same direction handling as
// the screen's own. Most resolutions use the default id 1, which is why loops clear the tables
// before each case.
class UNView : public UNScreens {
protected:
    void openView(const Resolution& r) {
        file(r);
        h.resolutionIDGet = r.id;
        openScreen(ScreenId::showGameUnitedNationsResolutionView);
    }
    View& view() { return g.game.screen<View>(ScreenId::showGameUnitedNationsResolutionView); }
    std::string results() { return g.game.textOf("showGameUnitedNationsResolutionView/unResultsText"); }
    // Turns each list row, in the order shown, into four strings: country picture, country name,
    // vote text and vote picture. The paths are child positions inside a row, so moving a child in
    // the row's layout means changing them here too.
    std::vector<std::vector<std::string>> voteRows() {
        std::vector<std::vector<std::string>> out;
        for (engine::GameObject* row : g.rows("showGameUnitedNationsResolutionView/Container"))
            out.push_back({row->childAtPath("0/0/0")->getComponent<engine::Image>()->spriteName(),
                           row->childAtPath("0/0/1")->getComponent<engine::Text>()->text(),
                           row->childAtPath("1/0/1")->getComponent<engine::Text>()->text(),
                           row->childAtPath("2/0")->getComponent<engine::Image>()->spriteName()});
        return out;
    }
    // The last parameter is the country to be named, not the stored target: for a target of 1000
    // plus a country it is the bare country.
    static std::string request(int sender, int type, int named) {
        return "thecountry " + Map::CountryText(sender) + " united_nations_50\r\n" +
               UnitedNations::requestTypeText1(type) + " " + Map::CountryText(named);
    }
    // The heading depends on passed, and the counts follow in the order yes, no, abstain. The
    // closing line break belongs to the block, so a result line after it is set off by an empty
    // line.
    static std::string countBlock(bool passed, int yes, int no, int abstain) {
        return std::string(passed ? "united_nations_54" : "united_nations_58") +
               "\r\nunited_nations_55: " + std::to_string(yes) + " - united_nations_56: " + std::to_string(no) +
               " - united_nations_41: " + std::to_string(abstain) + "\r\nunited_nations_57\r\n";
    }
};

TEST_F(UNView, TheOutcomeForThePlayerPicksTheSoundAndTheSheet) {
    struct Case {
        const char* name;
        Resolution r;
        int outcome;
        const char* sound;
    };
    // Outcome 1 is a win, 2 a loss and 5 means the player is on neither side. A sender wins when
    // the resolution passes. For a target it depends on the type: a rejected attack is a win, a
    // rejected peace a loss, and aid that passes a win. A 6 to 6 tie counts as rejected. Where no
    // sender is given it is kOther, so the player is only the target.
    const Case cases[] = {
        {"sender, passed 9 to 7",
         {.sender = kPlayer, .target = kThird, .type = 1, .status = 1, .yes = 9, .no = 7},
         1,
         "gamestart"},
        {"sender, rejected",
         {.sender = kPlayer, .target = kThird, .type = 1, .status = 2, .yes = 2, .no = 7},
         2,
         "un_vote_lost"},
        {"target of an attack that tied 6 to 6",
         {.target = kPlayer, .type = 4, .status = 2, .yes = 6, .no = 6},
         1,
         "gamestart"},
        {"target of peace that tied 6 to 6",
         {.target = kPlayer, .type = 3, .status = 2, .yes = 6, .no = 6},
         2,
         "un_vote_lost"},
        {"target of aid that passed", {.target = kPlayer, .type = 5, .status = 1, .yes = 6, .no = 1}, 1, "gamestart"},
        {"neither side", {.target = kThird, .type = 2, .status = 1, .yes = 6, .no = 1}, 5, "un_speak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.deleteAllFromUN();
        openView(c.r);
        EXPECT_EQ(view().checkTypeImageSoundShow, c.outcome);
        // Only the last sound counts, as opening the screen may come after others.
        EXPECT_EQ(g.game.soundsPlayed().back(), c.sound);
        EXPECT_EQ(h.showScreenNumber, 52);
        // The sheet name is a static member, so it has to be read after this case's view has
        // opened. For a player on neither side either of the two speech sheets is accepted.
        const std::string sheet = View::animationImage;
        const bool speech = sheet == "un_speak1_l" || sheet == "un_speak2_l";
        EXPECT_TRUE(c.outcome == 1   ? sheet == "un_i_won_l"
                    : c.outcome == 2 ? sheet == "un_vote_lost_l"
                                     : speech)
            << sheet;
        const GifPlayer* player =
            g.game.object("showGameUnitedNationsResolutionView/gifPlayer").getComponent<GifPlayer>();
        // Stops the test here, since the next line reads through this pointer.
        ASSERT_NE(player->gifData, nullptr);
        // The name alone could be set without being used; this checks that the player really holds
        // the texture of that sheet.
        EXPECT_NE(player->gifData->texture->name.find(sheet), std::string::npos);
    }
}

TEST_F(UNView, TheResultsTextNamesTheResolutionTheCountsAndTheResultLine) {
    struct Case {
        const char* name;
        Resolution r;
        int named;
        std::string line;
    };
    const int egypt = countries::Egypt;
    // For aid and a trial the sender's rate field holds the amount to report: 2460 becomes $2,460
    // million and 250000 becomes 250,000. Aid with 0 there gets no line. Disarming gets its line
    // only when it passes, and 7 to 7 doesn't. The attack carries a rate of 40 to show that other
    // types don't print the field.
    const Case cases[] = {
        {"aid with givers",
         {.type = 5, .status = 1, .yes = 9, .no = 7, .senderRate = 2460},
         kThird,
         "united_nations_65 $2,460 million\r\n"},
        {"aid nobody gave", {.type = 5, .status = 1, .yes = 9, .no = 7}, kThird, ""},
        {"a trial",
         {.type = 8, .status = 1, .yes = 9, .no = 7, .senderRate = 250000},
         kThird,
         "united_nations_66 250,000\r\n"},
        {"disarmed", {.type = 9, .status = 1, .yes = 9, .no = 7}, kThird, "united_nations_67\r\n"},
        {"disarm rejected", {.type = 9, .status = 2, .yes = 7, .no = 7}, kThird, ""},
        {"freed",
         {.target = 1000 + egypt, .type = 10, .status = 1, .yes = 9, .no = 7},
         egypt,
         "united_nations_77 1\r\n"},
        {"an attack", {.type = 4, .status = 1, .yes = 9, .no = 7, .senderRate = 40}, kThird, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.deleteAllFromUN();
        openView(c.r);
        // Worked out from the counts, which agree with the status in every case: 9 to 7 has status
        // 1, 7 to 7 has status 2.
        const bool passed = c.r.yes > c.r.no;
        // Direction handling is applied to each block on its own and not to the joined text, so
        // the expected string must be built the same way.
        std::string expected = shown(request(c.r.sender, c.r.type, c.named)) + "\r\n" +
                               shown(countBlock(passed, c.r.yes, c.r.no, c.r.abstain));
        // Without a result line the text ends with the count block, and no extra line break may
        // follow.
        if (!c.line.empty()) expected += "\r\n" + shown(c.line);
        EXPECT_EQ(results(), expected);
        // For the freed country the picture is Egypt's own, found from the bare country and not
        // from the code 1000 plus Egypt.
        EXPECT_EQ(g.game.spriteOf("showGameUnitedNationsResolutionView/unCountryImage"),
                  Map::CountryLeaderImageSprite(c.named));
        EXPECT_EQ(g.game.spriteOf("showGameUnitedNationsResolutionView/unTypeImage"),
                  UnitedNations::requestTypeImage(c.r.type));
    }
}

TEST_F(UNView, ListsTheVotesYesFirstWithTheBribesTaken) {
    // The votes go in as abstain, no, yes, abstain, so a list in order of entry would fail. Vote 1
    // is yes, 2 is no and 3 is abstain.
    addVote(1, kPlayer, 3);
    addVote(1, countries::Egypt, 2, 85, kThird);
    addVote(1, countries::Oman, 1, 300, kOther);
    addVote(1, countries::Iran, 3, 0, kOther);  // a failed bribe: only the vote
    openView({.status = 1, .yes = 1, .no = 1, .abstain = 2});
    // Country name and vote text each start with a space, which goes through the direction
    // handling with them.
    const auto row = [&](int country, const std::string& vote, int type) {
        return std::vector<std::string>{Map::CountryLeaderImageSprite(country), shown(" " + Map::CountryText(country)),
                                        shown(vote), UnitedNations::requestVoteTypeImage(type)};
    };
    // Added after the vote only when money was taken. Iran's vote has a briber but an amount of 0,
    // so its row ends with the vote.
    const auto bribe = [&](int amount, int from) {
        return "\r\nunited_nations_59 $" + std::to_string(amount) + " million united_nations_29 GAMEDETX695 " +
               Map::CountryText(from);
    };
    // Yes comes first, then no, then the abstentions, and those two keep the order in which they
    // were added.
    EXPECT_EQ(voteRows(), (std::vector<std::vector<std::string>>{
                              row(countries::Oman, " united_nations_55" + bribe(300, kOther), 1),
                              row(countries::Egypt, " united_nations_56" + bribe(85, kThird), 2),
                              row(kPlayer, " united_nations_41", 3),
                              row(countries::Iran, " united_nations_41", 3),
                          }));
    EXPECT_EQ(view().DataList.size(), 4u);
}

TEST_F(UNView, SpeaksItsLabelsOnlyWithTheScreenReaderOn) {
    addVote(1, kPlayer, 1);
    // Off comes first, so labels left over from a pass with the reader on can't hide a mistake.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        g.game.fakes().screenReader->on = on;
        db.deleteAllFromUN();
        // Each pass adds its own vote after the clearing, so that the list has exactly one row to
        // look at.
        addVote(1, kPlayer, 1);
        openView({.status = 1, .yes = 1});
        EXPECT_EQ(g.game.screenReaderLabelOf("showGameUnitedNationsResolutionView/imageViewTop"),
                  on ? "GAMEUPDATE1005" : "");
        EXPECT_EQ(g.game.screenReaderLabelOf("showGameUnitedNationsResolutionView/un_list_img"),
                  on ? "BACK united_nations_1" : "");
        const auto rows = g.rows("showGameUnitedNationsResolutionView/Container");
        ASSERT_EQ(rows.size(), 1u);
        const auto* label = rows[0]->childAtPath("1/0/1")->getComponent<engine::ScreenReaderLabel>();
        // With the reader off the row may have no label component at all, and that counts as an
        // empty label.
        EXPECT_EQ(label ? label->text : std::string(), on ? shown(" united_nations_55") : "");
    }
}

TEST_F(UNView, TheAssemblyButtonAndEscapeLeadBackToTheAssembly) {
    // Each way leaves the view, so it is opened afresh every time. Apart from Escape, the strings
    // are the names of the button objects in the view.
    for (const std::string way : {"Escape", "un_list_img", "ExitIcon"}) {
        SCOPED_TRACE(way);
        db.deleteAllFromUN();
        openView({.status = 1, .yes = 1});
        if (way == "Escape")
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton("showGameUnitedNationsResolutionView/" + way));
        EXPECT_TRUE(g.game.shows(ScreenId::showGameUnitedNations));
    }
}

// --- the vote screen --------------------------------------------------------------------------

class UNVotesScreen : public UNScreens {
protected:
    // Does for the vote screen what openView does for the view. The default status of 0 leaves the
    // resolution undecided.
    void openVotes(const Resolution& r) {
        file(r);
        h.resolutionIDGet = r.id;
        openScreen(ScreenId::showGameUnitedNationsVotes);
    }
    std::string text(const std::string& name) { return g.game.textOf("showGameUnitedNationsVotes/" + name); }
};

TEST_F(UNVotesScreen, ShowsTheResolutionAndTheBribeOnOfferForEachVote) {
    // The player's civilians at rate 1 per million give a price of the civilians in millions.
    h.getPlayingCountryData();
    const int price = static_cast<int>(h.CiviliansX / 1'000'000);
    // With a price of 1 the yes offer would be $1 million with or without the limit set by the
    // pool, and the check below would prove nothing.
    ASSERT_GE(price, 2);
    // An offer is the voter's price, but no more than the pool: the sender's pool of 1 cuts the
    // yes offer to $1 million, while the target's 5000 leaves room for the full price on no.
    openVotes({.senderBribe = 1, .senderRate = 1, .targetBribe = 5000, .targetRate = 1});
    EXPECT_EQ(text("unRequestText"), shown("thecountry " + Map::CountryText(kOther) + " united_nations_50\r\n" +
                                           UnitedNations::requestTypeText1(1) + " " + Map::CountryText(kThird)));
    EXPECT_EQ(text("vote_yes_txt"), shown("united_nations_52 MULTIPL93\r\nunited_nations_51\r\n $1 million"));
    EXPECT_EQ(text("vote_no_txt"),
              shown("united_nations_52 MULTIPL94\r\nunited_nations_51\r\n $" + std::to_string(price) + " million"));
    EXPECT_EQ(text("vote_abstain_txt"), "united_nations_41");
    EXPECT_EQ(g.game.soundsPlayed().back(), "un_waiting");
    EXPECT_EQ(h.showScreenNumber, 51);
    EXPECT_TRUE(g.game.isVisible("showGameUnitedNationsVotes/vote_tr"));

    // A declined counter-bribe offers nothing.
    db.deleteAllFromUN();
    // A target bribe of 1 stands for none, so the no button has no offer line, although a sender's
    // pool of 1 did give $1 million above.
    openVotes({.senderBribe = 0, .targetBribe = 1, .targetRate = 1});
    EXPECT_EQ(text("vote_no_txt"), shown("united_nations_52 MULTIPL94"));
}

TEST_F(UNVotesScreen, AVoteDecidesAndOpensTheViewAndASecondIsRefusedWith64) {
    openVotes({.target = kThird, .type = 1});
    ASSERT_TRUE(g.game.pressButton("showGameUnitedNationsVotes/vote_abstain"));
    EXPECT_TRUE(g.game.shows(ScreenId::showGameUnitedNationsResolutionView));
    const auto row = db.getUNResolutionData(1).at(0);
    // Only that the resolution is decided is checked, not which way it went.
    EXPECT_NE(row->resolutionStatus, 0);
    EXPECT_EQ(db.checkIfVotedToRequest(1, kPlayer), 1);

    // Back on the vote screen the buttons are gone and the vote is named.
    openScreen(ScreenId::showGameUnitedNationsVotes);
    // The screen was reopened without filing again: the row is already stored, and resolutionIDGet
    // still points to it.
    EXPECT_FALSE(g.game.isVisible("showGameUnitedNationsVotes/vote_tr"));
    EXPECT_NE(text("unRequestText").find("united_nations_44"), std::string::npos);
    // Taken after the screen has reopened, so that only a stop caused by the refused vote would
    // change it.
    const int stops = g.game.fakes().sound->stops;
    // Called directly, because the buttons that would lead here are hidden by now.
    g.game.screen<showGameUnitedNationsVotes>(ScreenId::showGameUnitedNationsVotes).sendVote(1);
    g.game.runFrames(1);
    EXPECT_TRUE(g.game.shows(ScreenId::popErrorShow));
    EXPECT_EQ(popErrorShow::redirectToScreen, 16);
    EXPECT_EQ(g.game.fakes().sound->stops, stops) << "the sound plays on";
    EXPECT_EQ(g.game.textOf("popErrorShow/popupText"), shown("united_nations_46"));
}

TEST_F(UNVotesScreen, ASecondPressWhileAVoteIsHandledIsRefusedWith65) {
    openVotes({.target = kThird});
    auto& screen = g.game.screen<showGameUnitedNationsVotes>(ScreenId::showGameUnitedNationsVotes);
    // Set by hand to hold the screen in the state of a vote being handled; the player has no
    // stored vote yet, so the refusal can't come from that.
    screen.allowToVote = false;
    screen.sendVote(1);
    g.game.runFrames(1);
    EXPECT_TRUE(g.game.shows(ScreenId::popErrorShow));
    EXPECT_EQ(popErrorShow::redirectToScreen, 16);
    // A different text from the refusal of a second vote, though both popups lead back to the same
    // screen number.
    EXPECT_EQ(g.game.textOf("popErrorShow/popupText"), shown("pass_turn12 united_nations_1 united_nations_52"));
    EXPECT_EQ(db.checkIfVotedToRequest(1, kPlayer), 0) << "nothing stored";
}

TEST_F(UNVotesScreen, WithoutAResolutionTheTablesAreClearedAndTheAssemblyReports63) {
    // An unrelated resolution with a vote, so that both tables have something to lose.
    file({.id = 4});
    addVote(4, kOther, 1);
    // No stored resolution has id 0. The screen is opened without openVotes, which would file a
    // row and set a valid id.
    h.resolutionIDGet = 0;
    openScreen(ScreenId::showGameUnitedNationsVotes);
    // The whole table is emptied, including resolution 4, which had nothing to do with the missing
    // id.
    EXPECT_TRUE(db.getAllUNResolutionsData().empty());
    EXPECT_TRUE(db.getUNVotingData(4).empty());
    EXPECT_TRUE(g.game.shows(ScreenId::popErrorShow));
    // This popup leads to 5 and not to the 16 of the refused votes, since there is no resolution
    // to go back to.
    EXPECT_EQ(popErrorShow::redirectToScreen, 5);
    EXPECT_EQ(g.game.textOf("popErrorShow/popupText"), shown("united_nations_40"));
}

}  // namespace
