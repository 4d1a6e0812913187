// The resolution list: every resolution with its state, target and type pictures, its text and
// the row button's word, the button's way to the view, the vote or the counter-bribe, and the
// list's own labels, sound and ways back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rules/un/un.h"
#include "screens/spy_un/show_game_united_nations_list.h"
#include "un_resolutions_fixture.h"
#include "world/map.h"

namespace {

using namespace unscreens;

// Files resolutions in the game's table, opens the list screen and compares each row's three
// pictures and two texts with expected values, then follows the row button to where it leads.
// rows() reads the finished scene objects into this struct, so a whole list can be compared at
// once, order and length included. Resolutions and votes have to be stored before the screen is
// opened, since the rows are made from them then. Further tests cover the empty table, the ways
// back and the spoken labels.
struct ListRow {
    std::string state, portrait, type, request, vote;
    friend bool operator==(const ListRow&, const ListRow&) = default;
};
// Lets a failed comparison print the rows as readable text instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const ListRow& r) {
    return os << r.state << " | " << r.portrait << " | " << r.type << " | " << r.request << " | " << r.vote;
}

class UNList : public UNScreens {
protected:
    std::vector<engine::GameObject*> rowObjects() { return g.rows("showGameUnitedNationsList/Container"); }
    // The paths are child positions, not names: under the row's first child come the state, the
    // portrait, the type picture, the request text and the vote button. A change in the row's
    // layout has to be followed here.
    std::vector<ListRow> rows() {
        std::vector<ListRow> out;
        for (engine::GameObject* row : rowObjects())
            out.push_back({row->childAtPath("0/0")->getComponent<engine::Image>()->spriteName(),
                           row->childAtPath("0/1")->getComponent<engine::Image>()->spriteName(),
                           row->childAtPath("0/2")->getComponent<engine::Image>()->spriteName(),
                           row->childAtPath("0/3/0")->getComponent<engine::Text>()->text(),
                           row->childAtPath("0/4/1")->getComponent<engine::Text>()->text()});
        return out;
    }
    // Builds the two opening lines of a row: the sending country, then the type's wording with the
    // country it names. For a freedom resolution the caller passes the plain country number,
    // without the added 1000.
    static std::string head(int sender, int type, int named) {
        return " thecountry " + Map::CountryText(sender) + " united_nations_50\r\n" +
               UnitedNations::requestTypeText1(type) + " " + Map::CountryText(named) + "\r\n";
    }
    static std::string counts(int yes, int no, int abstain) {
        return "united_nations_55: " + std::to_string(yes) + " - united_nations_56: " + std::to_string(no) +
               " - united_nations_41: " + std::to_string(abstain);
    }
};

TEST_F(UNList, AnEmptyTableShowsNoRowsAndSaysSo) {
    openScreen(ScreenId::showGameUnitedNationsList);
    EXPECT_TRUE(rowObjects().empty());
    EXPECT_EQ(g.game.textOf("showGameUnitedNationsList/un_commit_text"), "united_nations_61");
    EXPECT_EQ(g.game.textOf("showGameUnitedNationsList/title"), "united_nations_1 - united_nations_60");
    EXPECT_EQ(h.showScreenNumber, 53);
    EXPECT_EQ(g.game.soundsPlayed().back(), "un_enter");
}

TEST_F(UNList, ListsEveryResolutionInTableOrderWithItsTextsAndPictures) {
    // The one row the player has voted on, with the vote filed below. It has the other state
    // picture, an extra line telling the vote, and a button that offers the result.
    file({.id = 1, .sender = kOther, .target = kThird, .type = 4, .status = 1, .yes = 9, .no = 7, .abstain = 1});
    // Type 10 carries its country as 1000 plus the number; portrait and text must both resolve it
    // to Egypt.
    file({.id = 2, .sender = kThird, .target = 1000 + countries::Egypt, .type = 10});
    // Targets 18 and 1018 stand for no country in either form, and the list leaves them out: six
    // resolutions are filed and four rows are expected.
    file({.id = 3, .sender = kOther, .target = 18, .type = 2});     // names nobody
    file({.id = 4, .sender = kOther, .target = 1018, .type = 10});  // nor this
    file({.id = 5, .sender = kOther, .target = kPlayer, .type = 2});
    // Differs from the row before only in its stored answer of 1 and 1, which turns the button's
    // word from the counter-bribe into the ordinary vote.
    file({.id = 6, .sender = kOther, .target = kPlayer, .type = 2, .targetBribe = 1, .targetRate = 1});
    addVote(1, kPlayer, 2);
    // A mark left from an earlier counter-bribe. Opening the list has to clear it, or a later
    // visit to the bribe menu could be taken for one.
    h.addBribe = 1;
    openScreen(ScreenId::showGameUnitedNationsList);
    EXPECT_EQ(h.addBribe, 0);
    EXPECT_EQ(g.game.textOf("showGameUnitedNationsList/un_commit_text"), "united_nations_33");
    const std::string green = UnitedNations::requestStatusImage(1), orange = UnitedNations::requestStatusImage(0);
    EXPECT_EQ(rows(),
              (std::vector<ListRow>{
                  {green, Map::CountryLeaderImageSprite(kThird), UnitedNations::requestTypeImage(4),
                   shown(head(kOther, 4, kThird) + "united_nations_43 - (united_nations_63) \r\n" + counts(9, 7, 1)),
                   shown(" united_nations_62")},
                  {orange, Map::CountryLeaderImageSprite(countries::Egypt), UnitedNations::requestTypeImage(10),
                   shown(head(kThird, 10, countries::Egypt) + counts(0, 0, 0)), shown(" united_nations_52")},
                  {orange, Map::CountryLeaderImageSprite(kPlayer), UnitedNations::requestTypeImage(2),
                   shown(head(kOther, 2, kPlayer) + counts(0, 0, 0)), shown(" united_nations_76")},
                  {orange, Map::CountryLeaderImageSprite(kPlayer), UnitedNations::requestTypeImage(2),
                   shown(head(kOther, 2, kPlayer) + counts(0, 0, 0)), shown(" united_nations_52")},
              }));
}

TEST_F(UNList, ARowButtonLeadsToTheViewTheCounterBribeOrTheVote) {
    struct Case {
        const char* name;
        Resolution resolution;
        bool voted;
        ScreenId to;
        // Becomes 1 only on the way to the pool menu, where it makes the choice a counter-bribe
        // instead of part of a proposal.
        int addBribe;
    };
    const Case cases[] = {
        {"voted: the result", {.target = kThird}, true, ScreenId::showGameUnitedNationsResolutionView, 0},
        {"not the target: the vote", {.target = kThird}, false, ScreenId::showGameUnitedNationsVotes, 0},
        {"the target, unanswered: the pool menu", {.target = kPlayer}, false, ScreenId::menuUnitedNationsBribePool, 1},
        {"the target, answered: the vote",
         {.target = kPlayer, .targetBribe = 1, .targetRate = 1},
         false,
         ScreenId::showGameUnitedNationsVotes,
         0},
        {"a freedom resolution: the vote",
         {.target = 1000 + countries::Egypt, .type = 10},
         false,
         ScreenId::showGameUnitedNationsVotes,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the table so that the list holds exactly one row and the vote below, filed for
        // resolution 1, belongs to it.
        db.deleteAllFromUN();
        file(c.resolution);
        // The vote must be in place before the list opens; without it the same resolution leads to
        // the voting screen.
        if (c.voted) addVote(1, kPlayer, 1);
        openScreen(ScreenId::showGameUnitedNationsList);
        const auto objects = rowObjects();
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_TRUE(pressRow(*objects[0], "0/4"));
        // The button hands its row's resolution and the player's country on through these handler
        // fields, besides switching the screen.
        EXPECT_EQ(h.resolutionIDGet, 1);
        EXPECT_EQ(h.GetPlayerID, kPlayer);
        EXPECT_EQ(h.addBribe, c.addBribe);
        EXPECT_TRUE(g.game.shows(c.to));
        EXPECT_FALSE(g.game.shows(ScreenId::showGameUnitedNationsList));
    }
}

TEST_F(UNList, EscapeAndBackLeadToTheAssemblyAndTheLeaderToTheMenu) {
    for (const std::string way : {"Escape", "ExitIcon", "imageViewTop"}) {
        SCOPED_TRACE(way);
        openScreen(ScreenId::showGameUnitedNationsList);
        if (way == "Escape")
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton("showGameUnitedNationsList/" + way));
        EXPECT_TRUE(g.game.shows(way == "imageViewTop" ? ScreenId::menuSelectMain : ScreenId::showGameUnitedNations));
        EXPECT_FALSE(g.game.shows(ScreenId::showGameUnitedNationsList));
    }
}

TEST_F(UNList, SpeaksItsRowsOnlyWithTheScreenReaderOn) {
    file({.target = kThird});
    // Off comes first, so a label found in that pass cannot have been left by the pass with the
    // reader on.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        g.game.fakes().screenReader->on = on;
        openScreen(ScreenId::showGameUnitedNationsList);
        EXPECT_EQ(g.game.screenReaderLabelOf("showGameUnitedNationsList/imageViewTop"), on ? "GAMEUPDATE1005" : "");
        const auto objects = rowObjects();
        ASSERT_EQ(objects.size(), 1u);
        const auto* request = objects[0]->childAtPath("0/3/0")->getComponent<engine::ScreenReaderLabel>();
        const auto* vote = objects[0]->childAtPath("0/4")->getComponent<engine::ScreenReaderLabel>();
        // A missing label component counts as an empty label, so the silent case passes either
        // way. With the reader on, the spoken text must equal the text shown in the row.
        EXPECT_EQ(request ? request->text : std::string(), on ? rows().at(0).request : "");
        EXPECT_EQ(vote ? vote->text : std::string(), on ? shown(" united_nations_52") : "");
    }
}

}  // namespace
