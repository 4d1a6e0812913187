// The relations news page in a running game: every country's, a region's or one country's
// diplomatic news, each row with both leaders, its sentence and its second line; the answer button
// to the answer menu for a proposal the player can still answer; the portraits and controls that
// change the view; the no-news view; ids and data no honest game writes.
#include "screens/news/show_game_news_relations.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "news/gif_player.h"
#include "screens/ingame/in_game_fixture.h"
#include "screens/news/relations_news_items.h"
#include "screens/shared/region_filter.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "support/fakes/fake_adverts.h"
#include "world/map.h"

namespace {

using namespace countries;
using ingame::kCountry;
using Shown = std::vector<ScreenId>;
namespace Op = DiplomacyOperation;
using Page = showGameNewsRelations;

// Ids outside the map's own countries: an item between the two stays out of the every-country
// list, while an item with one of them and a country of the map stays in.
constexpr int kOutsidePower = 55, kOtherOutsidePower = 56;
// The second line of a proposal in state 3 that the player has still to answer. Like the other
// expected strings here, it is made of text keys.
constexpr const char* kQuestion3 = "relation_accept / relation_decline relations_option3 ?";

// One row as read back from the screen's objects, not from the page's DataList, so a record that
// was never drawn or was drawn wrongly shows up. A portrait that matches none of the candidates in
// rows() leaves primary at 0.
struct ShownRow {
    int primary;  // by the portrait shown
    std::string text;
    bool answerButton;
};

// Holds one running game per test. g must stay the first member, because h and db are references
// taken out of it, and members are built in the order they are declared.
class RelationsNewsPage : public ::testing::Test {
protected:
    ingame::InGame g;
    Zimo_Handler& h = g.handler();
    Database& db = *g.game.context().db;

    // Starts from an empty news table, so the ids, counts and rows a test expects come from its
    // own add() calls alone.
    RelationsNewsPage() { g.game.context().saves->game().tblRelationsNews.clear(); }

    Page& page() { return g.game.screen<Page>(ScreenId::showGameNewsRelations); }
    engine::GameObject& pageObject() { return g.game.screenObject(ScreenId::showGameNewsRelations); }

    // Puts one item straight into the table, with no turn played. The table's order is the order
    // of the calls, which several tests rely on; data may have any length, even none.
    void add(int id, int primary, int target, int op, std::vector<int> data) {
        db.addRelationsNews(
            std::make_shared<TblRelationsNews>(id, primary, target, op, 0, IntArray(std::move(data)), 1));
    }
    // Aims a proposal at the player. The second number of the data is its state: 3 asks for an
    // answer, 104 is one already declined.
    void addProposal(int id, int proposer, int state) {
        add(id, proposer, kCountry, Op::ImproveRelations, {4, state, 0, 0});
    }

    // From the news chooser, as the player opens it, and the page's first frames.
    void openFromChooser() {
        // A failed ASSERT in this helper leaves only the helper, so the test that called it goes
        // on and may report further failures.
        g.show(ScreenId::menuSelectNews);
        ASSERT_TRUE(g.game.pressButton("menuSelectNews/selectedOption4"));
        ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsRelations});
        // The list is filled during frames, not by the showing alone, so the rows are ready to be
        // read only after these.
        g.game.runFrames(2);
    }
    // Opened by another screen with the filter it set.
    void openWith(int region, int country) {
        // The filter has to be set before the page is shown. A page shown for the first time
        // replaces it with every country, so tests of another view open the page once beforehand.
        h.selectedRegionDone = region;
        h.DCountryID = country;
        g.show(ScreenId::showGameNewsRelations);
        g.game.runFrames(2);
    }

    // The rows now in the list, top to bottom. A refill may replace them, so fetch them again
    // after each tap instead of keeping the pointers.
    std::vector<engine::GameObject*> rowObjects() {
        std::vector<engine::GameObject*> out;
        engine::GameObject& list = *pageObject().findDeep("Container");
        // Rows of an earlier fill can still be children of the list, so destroyed and inactive
        // ones are left out; otherwise row counts and indexes would be wrong.
        for (std::size_t i = 0; i < list.childCount(); ++i)
            if (!list.child(i)->destroyed() && list.child(i)->activeSelf()) out.push_back(list.child(i));
        return out;
    }
    // Reads each row by child position: 0/0 is the acting country's portrait, 0/2/0 the text and
    // 0/3 the answer button. A change of the row's layout has to be followed here and in the tap()
    // calls.
    std::vector<ShownRow> rows() {
        std::vector<ShownRow> out;
        for (engine::GameObject* row : rowObjects()) {
            const std::string portrait = row->childAtPath("0/0")->getComponent<engine::Image>()->spriteName();
            int primary = 0;
            // Finds the country by comparing sprite names with a fixed list of candidates. A test
            // with another acting country must add it here, or its row reads as 0.
            for (int c : {Egypt, Iran, Syria, Jordan, Iraq, Kuwait, kOutsidePower})
                if (Map::CountryLeaderImageSprite(c) == portrait) primary = c;
            out.push_back({primary, row->childAtPath("0/2/0")->getComponent<engine::Text>()->text(),
                           row->childAtPath("0/3")->activeSelf()});
        }
        return out;
    }
    std::vector<int> primaries() {
        std::vector<int> out;
        for (const ShownRow& r : rows()) out.push_back(r.primary);
        return out;
    }
    // The second line of the only row.
    std::string secondLine(std::size_t index = 0) {
        const std::string text = rows().at(index).text;
        // The separator is three characters long. With "Sentence\r\n Line" it is found at 8 and
        // the result starts at 11, giving "Line"; a text that ends with the separator gives an
        // empty string. The text must contain the separator.
        return text.substr(text.find("\r\n ") + 3);
    }
    // Clicks a button below the row and runs one frame so that its effect can be seen. The result
    // tells whether the click ran; the row itself may be gone afterwards.
    bool tap(engine::GameObject& row, const char* path) {
        const bool ran = row.childAtPath(path)->getComponent<engine::Button>()->click();
        g.game.runFrames(1);
        return ran;
    }
    // Fetches the player's data, changes the one field and writes it back, in that order. Tests
    // use 0 to make a proposal unanswerable and 1000 to leave it answerable.
    void setPlayerCivilians(std::int64_t civilians) {
        h.getPlayingCountryData();
        h.CiviliansX = civilians;
        h.updatePlayerCountryDataX();
    }
};

TEST_F(RelationsNewsPage, WithoutNewsShowsTheNoNewsViewItsSoundAndAnimation) {
    openFromChooser();
    EXPECT_TRUE(g.game.isVisible("showGameNewsRelations/NoNewsScreen"));
    EXPECT_FALSE(g.game.isVisible("showGameNewsRelations/tbl_news_content"));
    EXPECT_EQ(g.game.textOf("showGameNewsRelations/titleTextNoNews"), "no_news");
    EXPECT_EQ(g.game.textOf("showGameNewsRelations/title"), "relations_news_title");
    ASSERT_FALSE(g.game.fakes().sound->calls.empty());
    EXPECT_EQ(g.game.fakes().sound->calls.back().clip, "nonews");
    EXPECT_TRUE(g.game.fakes().sound->calls.back().loop);
    // The animation is checked by part of its texture's name, after making sure there is any data
    // to look into.
    const auto* player = pageObject().findDeep("gifPlayer")->getComponent<GifPlayer>();
    ASSERT_NE(player->gifData, nullptr);
    EXPECT_NE(player->gifData->texture->name.find("nonews_l"), std::string::npos);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(Page::updateData) << "the page fills without news too";
    EXPECT_EQ(Page::countRelationsNews, 0);
    EXPECT_EQ(h.showScreenNumber, 31);
    EXPECT_EQ(h.VerifyScreen, 31);
}

// The advert is loaded before the first showing, so the zero there comes from the empty news and
// not from an advert that was not ready. The same advert then serves the second showing.
TEST_F(RelationsNewsPage, AsksForTheTurnsAdvertOnlyWithNewsToShow) {
    engine::testing::FakeAdverts& adverts = *g.game.fakes().adverts;
    h.showAds = true;
    g.game.context().saves->PlayerSettings().buy = 0;
    g.game.runFrames(1);  // the advert is requested
    adverts.makeLoaded();
    openWith(RegionCode::EveryCountry, 0);
    EXPECT_EQ(adverts.showCalls, 0) << "no news";

    addProposal(1, Egypt, 0);
    openWith(RegionCode::EveryCountry, 0);
    EXPECT_EQ(adverts.shows, 1);
}

// Six items go in and five come out: item 3 has no country of the map on either side. Items 2 and
// 4 have one on one side only, and that is enough.
TEST_F(RelationsNewsPage, EveryCountryViewListsItemsWithACountryOfTheMapOnceByActingCountry) {
    add(1, Syria, Iraq, Op::Threaten, {0, 0, 5, 0});
    add(2, kOutsidePower, Syria, Op::ImproveRelations, {0, 0, 0, 0});
    add(3, kOutsidePower, kOtherOutsidePower, Op::DeclareWar, {0, 0, 0, 0});
    add(4, Iraq, kOutsidePower, Op::SendMoney, {0, 0, 0, 50});
    add(5, Iran, Jordan, Op::SourRelations, {0, 0, 0, 0});
    add(6, Syria, Egypt, Op::SignPeace, {0, 0, 0, 0});
    openFromChooser();
    EXPECT_TRUE(g.game.isVisible("showGameNewsRelations/tbl_news_content"));
    EXPECT_FALSE(g.game.isVisible("showGameNewsRelations/NoNewsScreen"));
    // The rows are grouped by acting country, not in table order: item 5 comes first because Iran
    // acts in it, and item 2 last because an outside power does.
    EXPECT_EQ(primaries(), (std::vector<int>{Iran, Syria, Syria, Iraq, kOutsidePower}));
    ASSERT_EQ(page().DataList.size(), 5u);
    EXPECT_EQ(page().DataList[1].RelationsID, 1) << "one acting country's items in table order";
    EXPECT_EQ(page().DataList[2].RelationsID, 6);
    // This is the highest id and not the number of rows: item 3 is not listed but counts, and the
    // crafted ids further down give INT_MAX for five items.
    EXPECT_EQ(Page::countRelationsNews, 6);
    for (const ShownRow& r : rows()) EXPECT_FALSE(r.answerButton);

    // The one-country view of an outside power lists the item between two of them.
    openWith(RegionCode::OneCountry, kOutsidePower);
    // Items 2, 3 and 4 in table order: the one-country view does not group by acting country, and
    // it takes the country on either side.
    EXPECT_EQ(primaries(), (std::vector<int>{kOutsidePower, kOutsidePower, Iraq}));
}

// The region table is emptied first, so the 17 entries found afterwards were made by the showing.
// Iran's filter must have been dropped too, since with it Syria's item would be missing.
TEST_F(RelationsNewsPage, TheFirstShowingStartsWithEveryCountryAndMakesMissingRegions) {
    g.game.context().saves->game().tblRegion.clear();
    add(1, Syria, Iraq, Op::Threaten, {0, 0, 5, 0});
    add(2, Iran, Jordan, Op::Threaten, {0, 0, 5, 0});
    openWith(RegionCode::OneCountry, Iran);
    EXPECT_EQ(db.checkRegionCountriesAdded(), 17);
    EXPECT_EQ(h.selectedRegionDone, RegionCode::EveryCountry);
    EXPECT_EQ(h.DCountryID, 0);
    EXPECT_EQ(primaries(), (std::vector<int>{Iran, Syria}));
}

TEST_F(RelationsNewsPage, ARegionWithoutMembersListsNothingUnderTheListView) {
    add(1, Syria, Iraq, Op::Threaten, {0, 0, 5, 0});
    openFromChooser();
    // With this flag down the page applies the filter it finds at its next showing, which lets
    // openWith() take the place of the region menu.
    page().runRegion = false;  // as the region menu returns
    openWith(RegionCode::SouthAmerica, 0);
    EXPECT_TRUE(rows().empty());
    // There is news in the game, only none for this region, so the table stays up with no rows
    // instead of giving way to the no-news view.
    EXPECT_TRUE(g.game.isVisible("showGameNewsRelations/tbl_news_content")) << "the indicator covers the table";
    EXPECT_FALSE(g.game.isVisible("showGameNewsRelations/NoNewsScreen"));

    openWith(RegionCode::OneCountry, 0);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(g.game.isVisible("showGameNewsRelations/NoNewsScreen")) << "one country, but none given";
}

// Three items that overlap in Jordan, so each view has a different expected list: item 2 has it as
// target, item 3 as acting country.
TEST_F(RelationsNewsPage, TheControlsAndPortraitsChangeTheViewWithoutRecountingTheNews) {
    add(1, Syria, Iraq, Op::Threaten, {0, 0, 5, 0});
    add(2, Iran, Jordan, Op::Threaten, {0, 0, 5, 0});
    add(3, Jordan, Egypt, Op::SignPeace, {0, 0, 0, 0});
    openFromChooser();
    ASSERT_EQ(primaries(), (std::vector<int>{Iran, Syria, Jordan}));
    const int plays = static_cast<int>(g.game.soundsPlayed().size());

    // The target's portrait of Iran's item: Jordan's items, in table order.
    ASSERT_TRUE(tap(*rowObjects()[0], "0/1"));
    EXPECT_EQ(h.selectedRegionDone, RegionCode::OneCountry);
    EXPECT_EQ(h.DCountryID, Jordan);
    // Item 2 is here because Jordan is its target, item 3 because Jordan acts in it.
    EXPECT_EQ(primaries(), (std::vector<int>{Iran, Jordan}));
    // The acting country's portrait.
    ASSERT_TRUE(tap(*rowObjects()[1], "0/0"));
    EXPECT_EQ(h.DCountryID, Jordan);
    ASSERT_TRUE(tap(*rowObjects()[0], "0/0"));
    EXPECT_EQ(h.DCountryID, Iran);
    EXPECT_EQ(primaries(), (std::vector<int>{Iran}));

    ASSERT_TRUE(g.game.pressButton("showGameNewsRelations/loadMyCountryNews"));
    g.game.runFrames(1);
    EXPECT_EQ(h.DCountryID, kCountry);
    // Item 1 is the only one of the three with the player's country in it.
    EXPECT_EQ(primaries(), (std::vector<int>{Syria}));

    ASSERT_TRUE(g.game.pressButton("showGameNewsRelations/showAllCountriesData"));
    g.game.runFrames(1);
    EXPECT_EQ(h.selectedRegionDone, RegionCode::EveryCountry);
    EXPECT_EQ(h.DCountryID, 0);
    EXPECT_EQ(primaries(), (std::vector<int>{Iran, Syria, Jordan}));
    // The number was taken after the page opened, so the opening's sound is in it and only the
    // four changes of view and the tap that kept it are tested.
    EXPECT_EQ(static_cast<int>(g.game.soundsPlayed().size()), plays) << "no sound";
    EXPECT_EQ(page().relationsNews, 3) << "counted at show time only";
    EXPECT_TRUE(g.game.shows(ScreenId::showGameNewsRelations));
}

// The choice between table and no-news view is made when the page is shown. A filter that finds
// nothing later empties the table but does not switch the view.
TEST_F(RelationsNewsPage, MyCountryWithoutNewsListsNothingAndKeepsTheShowTimeView) {
    add(1, Iran, Jordan, Op::Threaten, {0, 0, 5, 0});
    openFromChooser();
    ASSERT_TRUE(g.game.pressButton("showGameNewsRelations/loadMyCountryNews"));
    g.game.runFrames(1);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(g.game.isVisible("showGameNewsRelations/tbl_news_content"));
    EXPECT_FALSE(g.game.isVisible("showGameNewsRelations/NoNewsScreen"));
}

TEST_F(RelationsNewsPage, TheRegionControlOpensTheRegionMenuWhichComesBackToThePage) {
    add(1, Syria, Iraq, Op::Threaten, {0, 0, 5, 0});
    openWith(RegionCode::OneCountry, Iraq);
    const int stops = g.game.fakes().sound->stops;
    ASSERT_TRUE(g.game.pressButton("showGameNewsRelations/showRegionSelection"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectRegionScreen});
    // Opening the region menu drops the country chosen before and lowers runRegion, so the page
    // takes up the menu's choice on its return and raises the flag again.
    EXPECT_EQ(h.DCountryID, 0);
    EXPECT_FALSE(page().runRegion);
    EXPECT_GT(g.game.fakes().sound->stops, stops);
    EXPECT_FALSE(g.game.isVisible("menuSelectRegionScreen/showalliance")) << "no diplomacy filters here";

    ASSERT_TRUE(g.game.pressButton("menuSelectRegionScreen/All"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsRelations});
    g.game.runFrames(2);
    EXPECT_EQ(primaries(), (std::vector<int>{Syria}));
    EXPECT_TRUE(page().runRegion);
}

// Follows a proposal from the row to the answer menu. The menu learns which item it is about
// through h.newID, so the id has to be there once the menu is up.
TEST_F(RelationsNewsPage, AnOpenProposalToThePlayerAsksAndItsButtonOpensTheAnswerMenu) {
    addProposal(8, Iraq, 3);
    openFromChooser();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(secondLine(), kQuestion3);
    EXPECT_TRUE(rows()[0].answerButton);
    EXPECT_TRUE(Page::checkPrime.marked(8));
    EXPECT_EQ(Page::TargetRPlayerID, kCountry);
    EXPECT_EQ(Page::opCeaseFireData, 3);

    const int stops = g.game.fakes().sound->stops;
    // Read before the tap, because the tap itself shows the menu and raises the count.
    const int answerMenuShowings = g.game.screen<Screen>(ScreenId::menuSelectDiplomacyNews).refreshCount();
    ASSERT_TRUE(tap(*rowObjects()[0], "0/3"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectDiplomacyNews});
    EXPECT_EQ(h.newID, 8);
    EXPECT_EQ(g.game.screen<Screen>(ScreenId::menuSelectDiplomacyNews).refreshCount(), answerMenuShowings + 1)
        << "shown with its refresh flag";
    EXPECT_EQ(g.game.fakes().sound->stops, stops) << "the sound goes on";
}

// An answer returns to the page, which applies its filter again on the next frame and fills again
// on the one after, through the showing's request; the answered proposal asks no more.
TEST_F(RelationsNewsPage, AnAnswerReturnsToThePageWhichAppliesItsFilterAgain) {
    addProposal(8, Iraq, 3);
    openFromChooser();
    ASSERT_TRUE(tap(*rowObjects()[0], "0/3"));
    ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectDiplomacyNews});
    // Taken while the answer menu is up, so the two refreshes expected below both belong to the
    // return.
    const int before = page().refreshCount();
    // The answer, then the page's first frame.
    ASSERT_TRUE(g.game.pressButton("menuSelectDiplomacyNews/RelationsOptions3"));
    ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsRelations});
    EXPECT_TRUE(page().runRegion);
    EXPECT_EQ(page().refreshCount(), before + 2) << "shown, then the filter's fill";
    g.game.runFrames(1);
    EXPECT_EQ(page().refreshCount(), before + 3) << "then the showing's fill";
    // The answered proposal keeps its row; only the question and the button go.
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_FALSE(rows()[0].answerButton);
    EXPECT_EQ(secondLine(), "");
}

// One proposal and the situation it meets. The state goes into the item's data; proposerEntry and
// civilians change the player's side, and line and answerButton are what the row must show.
struct ProposalCase {
    const char* name;
    int proposer;
    int state;
    int proposerEntry;  // in the player's relation row
    std::int64_t civilians;
    const char* line;
    bool answerButton;
};

// Adds the parameter to the page's fixture, so each case runs in a game of its own.
class Proposal : public RelationsNewsPage, public ::testing::WithParamInterface<ProposalCase> {};

TEST_P(Proposal, ShowsItsLineAndTheAnswerButtonOnlyWhenThePlayerCanAnswer) {
    const ProposalCase& c = GetParam();
    // The row is indexed by country id. All are at peace except the player's own entry and the
    // proposer's, which the case sets, so no other relation can affect the answer.
    std::vector<int> row(18, RelationEntry::AtPeace);
    row[static_cast<std::size_t>(kCountry)] = RelationEntry::Independent;
    row[static_cast<std::size_t>(c.proposer)] = c.proposerEntry;
    g.storeRelationRow(kCountry, row);
    setPlayerCivilians(c.civilians);
    addProposal(8, c.proposer, c.state);
    // It differs from item 8 only in its target, so an empty line and a missing button on its row
    // can only come from that.
    add(9, c.proposer, Jordan, Op::ImproveRelations, {4, c.state, 0, 0});  // the same, to another country
    for (const int view : {RegionCode::EveryCountry, RegionCode::OneCountry}) {
        SCOPED_TRACE(view);
        openWith(view, kCountry);
        openWith(view, kCountry);  // the first showing set every country
        // The player's view lists item 8 alone, since the twin aimed at Jordan has the player on
        // neither side.
        ASSERT_EQ(rows().size(), view == RegionCode::EveryCountry ? 2u : 1u);
        EXPECT_EQ(secondLine(), c.line);
        EXPECT_EQ(rows()[0].answerButton, c.answerButton);
        if (view == RegionCode::EveryCountry) {
            EXPECT_EQ(secondLine(1), "") << "aimed at another country";
            EXPECT_FALSE(rows()[1].answerButton);
        }
    }
}

// The entry of a country held by a third one, neither the proposer nor the player. In the case
// below it takes the button away but leaves the question.
const int kHeldBySaudiArabia = RelationEntry::ownershipCode(SaudiArabia);

// Line and button vary on their own: state 7 has a button without a question, and a held proposer
// has a question without a button. Without civilians an open proposal loses both, while a declined
// one keeps its line. The lambda puts the case name into the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    States, Proposal,
    ::testing::Values(ProposalCase{"CeaseFire", Iraq, 2, RelationEntry::AtWar, 1000,
                                   "relation_accept / relation_decline relations_cease_fire ?", true},
                      ProposalCase{"ImproveRelations", Iraq, 3, RelationEntry::AtPeace, 1000, kQuestion3, true},
                      ProposalCase{"WithoutQuestion", Iraq, 7, RelationEntry::AtPeace, 1000, "", true},
                      ProposalCase{"Declined", Iraq, 104, RelationEntry::AtPeace, 1000,
                                   "relation_decline relations_option3", false},
                      ProposalCase{"DeclinedWithoutCivilians", Iraq, 104, RelationEntry::AtPeace, 0,
                                   "relation_decline relations_option3", false},
                      ProposalCase{"ProposerHeldByAnother", Iraq, 3, kHeldBySaudiArabia, 1000, kQuestion3, false},
                      ProposalCase{"PlayerWithoutCivilians", Iraq, 3, RelationEntry::AtPeace, 0, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RelationsNewsPage, MilitaryAssistanceTellsItsAmountsWithoutLineOrButtonInEveryView) {
    // Here the second number is an amount, 1111, in the place where a proposal keeps its state.
    // The page must not read it as one, which is why OpCeaseFireData has to be 0 below.
    add(4, Iraq, kCountry, Op::MilitaryAssistance, {0, 1111, 2222, 3333, 4444, 5555, 6666, 7777, 8888});
    for (const auto& [view, country] : {std::pair{RegionCode::EveryCountry, 0}, std::pair{RegionCode::OneCountry, Iraq},
                                        std::pair{RegionCode::OneCountry, kCountry}}) {
        SCOPED_TRACE(country);
        openWith(view, country);
        openWith(view, country);
        ASSERT_EQ(rows().size(), 1u);
        const ShownRow r = rows()[0];
        EXPECT_NE(r.text.find("8,888"), std::string::npos) << r.text;
        // The text ends right after the separator, so the second line is empty.
        EXPECT_EQ(r.text.substr(r.text.size() - 3), "\r\n ");
        EXPECT_FALSE(r.answerButton);
        EXPECT_EQ(page().DataList[0].OpCeaseFireData, 0);
    }
}

TEST_F(RelationsNewsPage, WithTheScreenReaderTheSentenceAnswersToo) {
    for (const bool reader : {false, true}) {
        SCOPED_TRACE(reader ? "reader on" : "reader off");
        // Set before the page opens, because activateAccessible is compared with it right after
        // the opening.
        g.game.fakes().screenReader->on = reader;
        g.game.context().saves->game().tblRelationsNews.clear();
        addProposal(8, Iraq, 3);
        add(9, Iraq, kCountry, Op::ImproveRelations, {4, 104, 0, 0});
        openFromChooser();
        EXPECT_EQ(page().activateAccessible, reader);
        ASSERT_EQ(rows().size(), 2u);
        // Cleared so that an id left by the earlier pass cannot pass for this one's.
        h.newID = 0;
        // The click's result is not checked, because with the reader off the sentence need not
        // react at all; what counts is the screen shown and h.newID.
        tap(*rowObjects()[1], "0/2/0");
        EXPECT_TRUE(g.game.shows(ScreenId::showGameNewsRelations)) << "an answered item does not answer";
        tap(*rowObjects()[0], "0/2/0");
        EXPECT_EQ(g.game.shows(ScreenId::menuSelectDiplomacyNews), reader);
        EXPECT_EQ(h.newID, reader ? 8 : 0);
        if (reader) {
            // With the reader on, the tap led to the answer menu, so the page is shown again
            // before its labels are read.
            g.show(ScreenId::showGameNewsRelations);
            EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsRelations/imageNewsTop"), "select news");
            EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsRelations/imageViewTop"),
                      "thecountry relations_news_title");
            EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsRelations/GameNewsRelationsItem/ImgP"),
                      Map::CountryText(Iraq));
        }
    }
}

// Ids and data from saved games and other devices: the page lists and answers them as they are.
TEST_F(RelationsNewsPage, CraftedIdsAndShortDataNeitherBreakTheMarksNorTheRows) {
    // The extremes of int and a negative id must work as marks too. Items 12 and 13 have no second
    // number in their data, so there is no state to read.
    addProposal(INT_MAX, Iraq, 3);
    addProposal(-7, Iraq, 3);
    addProposal(INT_MIN, Iran, 3);
    add(12, Iran, kCountry, Op::ImproveRelations, {});
    add(13, Iran, kCountry, Op::ImproveRelations, {4});
    openFromChooser();
    EXPECT_EQ(Page::countRelationsNews, INT_MAX);
    EXPECT_EQ(page().DataList.size(), 3u) << "ids of 0 or less stay out of the region list";
    // Iran's two short items come before Iraq's, whose id is INT_MAX, so these are rows 0 and 1.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(secondLine(i), "") << "short data: no proposal";

    openWith(RegionCode::OneCountry, kCountry);
    // The one-country view keeps ids of 0 or less. It follows the table, so the three real
    // proposals come first.
    ASSERT_EQ(rows().size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(secondLine(i), kQuestion3);
        EXPECT_TRUE(rows()[i].answerButton);
    }
    EXPECT_TRUE(Page::checkPrime.marked(INT_MIN));
    EXPECT_FALSE(Page::checkPrime.marked(12));
    // Only the three real proposals are marked; the two with short data are not.
    EXPECT_EQ(Page::checkPrime.size(), 3u);
    ASSERT_TRUE(tap(*rowObjects()[0], "0/3"));
    EXPECT_EQ(h.newID, INT_MAX);
}

// After real turns: every item of the turn with a country of the map on either side, once, with its
// sentence; none of an earlier turn.
TEST_F(RelationsNewsPage, AfterEachTurnListsTheTurnsItemsOnce) {
    int listed = 0;
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        g.showMainScreenAfterLoad();
        ASSERT_TRUE(g.game.pressButton("showGameMainScreen/passTurnClicked"));
        // The turn's work is spread over frames, so the test waits for the economy news page
        // before it goes to the news chooser.
        ASSERT_TRUE(g.game.runUntil([&] { return g.game.shows(ScreenId::showGameNewsEconomy); }, 60));
        openFromChooser();
        // Built from the table with the same rule as the list: a country of the map on either
        // side. The comparison includes the order, so a repeated, missing or misplaced item fails.
        std::vector<int> expected;
        for (const auto& item : db.getRelationsNews())
            if (isCountry(item->PrimaryRPlayerID) || isCountry(item->TargetRPlayerID))
                expected.push_back(item->RelationsID);
        std::vector<int> ids;
        for (const GameNewsRelationsData& record : page().DataList) ids.push_back(record.RelationsID);
        EXPECT_EQ(ids, expected);
        const std::vector<ShownRow> shown = rows();
        ASSERT_EQ(shown.size(), page().DataList.size());
        for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].text, page().DataList[i].TxtRelations);
        listed += static_cast<int>(ids.size());
    }
    // Without this the test would also pass if three turns made no news at all.
    EXPECT_GT(listed, 0) << "the computer countries' diplomacy makes news";
}

TEST_F(RelationsNewsPage, BackThePortraitAndEscapeLeadToTheNewsChooser) {
    for (const std::string way : {"ExitIcon", "menuIcon", "Escape"}) {
        SCOPED_TRACE(way);
        openWith(RegionCode::EveryCountry, 0);
        // Escape is a key, not a button of the page, so it takes another call. The page is opened
        // afresh for each way, as each one leaves it.
        if (way == "Escape")
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton("showGameNewsRelations/" + way));
        EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectNews});
    }
}

}  // namespace
