// The war news page in a running game: every war item listed once, by attacker, with both sides'
// pictures and its title; the rows with battle details open their report with the item's title and
// the report's Back returns; the no-news view; the frame's ways back to the news chooser.
#include "screens/news/show_game_news_war.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "news/gif_player.h"
#include "news/news.h"
#include "screens/news/show_game_news_war_results.h"
#include "state/codes/difficulty.h"
#include "state/codes/war_action.h"
#include "text/language.h"
#include "turn/total_war_battle_data.h"
#include "war_news_screens_fixture.h"
#include "world/map.h"

namespace {

using namespace warnewsscreens;
namespace B = WarBattleData;
namespace A = WarAction;

class WarNewsPage : public WarNewsScreens {
protected:
    // Builds a row's title as the page does: a leading space, then the title helper's text, and
    // the language direction check over both. The defaults stand for an item without target,
    // blockades or level.
    std::string expectedTitle(int code, int x, int y, int win, int tech = 0, int bx = 0, int by = 0, int level = 0) {
        return Language::checkLanguageDirection(
            Language::GlobalLanguageVariable,
            " " + News::TitleTextWarShow(code, Map::CountryText(x), Map::CountryText(y), Map::CapitalText(y), tech, win,
                                         bx, by, win, level, 0));
    }
};

TEST_F(WarNewsPage, ListsEveryItemOnceByAttackerInTableOrder) {
    // Added first but expected last, because its attacker 7 comes after 3. The two items of
    // country 3 have no such difference and keep the order in which they were added.
    addWar(7, 3, A::Blackjack, 1, operation({{B::BlockadeX, 1}}));
    addWar(3, 9, A::NavalAttack, 0, operation({}));
    // Its data has just two values, far fewer than an operation has. It is listed like the others,
    // so the page must not read battle values from it.
    addWar(3, 2, A::ForcesBackFromBorder, 1, LongArray{0, 0});
    // The second visit checks that the rows are built anew: without clearing the old ones it would
    // show six.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        openPage();
        const std::vector<WarRow> shown = rows();
        ASSERT_EQ(shown.size(), 3u) << "each item once, none left from the visit before";
        EXPECT_EQ(shown[0].title, expectedTitle(A::NavalAttack, 3, 9, 0));
        EXPECT_EQ(shown[1].title, expectedTitle(A::ForcesBackFromBorder, 3, 2, 1));
        // The 1 after the zero is the attacker's blockade set in the item above, so the row's
        // title has to read the battle data as well as the header.
        EXPECT_EQ(shown[2].title, expectedTitle(A::Blackjack, 7, 3, 1, 0, 1, 0));
        EXPECT_EQ(shown[0].attacker, Map::CountryLeaderImageSprite(3));
        EXPECT_EQ(shown[0].defender, Map::CountryLeaderImageSprite(9));
        EXPECT_EQ(shown[2].attacker, Map::CountryLeaderImageSprite(7));
        EXPECT_EQ(h.showScreenNumber, 33);
        EXPECT_TRUE(g.game.isVisible("showGameNewsWar/tbl_news_content"));
        EXPECT_FALSE(g.game.isVisible("showGameNewsWar/NoNewsScreen"));
        EXPECT_EQ(g.game.textOf("showGameNewsWar/title"), "war_news_title");
        EXPECT_FALSE(showGameNewsWar::updateData);
        // Last in the order of listing, not of adding: the page loads each item into the handler
        // while it builds the rows, and the one of attacker 7 comes at the end.
        EXPECT_EQ(h.WarType, A::Blackjack) << "the handler holds the last item's values";
        g.game.press(engine::Key::Escape);
        ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectNews});
    }
}

// A forces-back item (two values) and a border move with 25 values have no report; the battle data
// of 25 values (total war), 46, 47 and 49 values have one.
TEST_F(WarNewsPage, OnlyRowsWithBattleDetailsOpenAReport) {
    // One kind of item: its type, the length of its data, and whether its row may open a report.
    struct Case {
        const char* name;
        int warType;
        std::size_t values;
        bool report;
    };
    // The two cases of 25 values show that the length alone does not decide: the same count opens
    // a report for a total war and none for a border move.
    const std::vector<Case> cases{
        {"forces back, 2 values", A::ForcesBackFromBorder, 2, false},
        {"total war, 25 values", A::TotalWar, TotalWarBattleData::Count, true},
        {"border move, 25 values", A::AllForcesToBorder, TotalWarBattleData::Count, false},
        {"46 values", A::BombMilitary, 46, true},
        {"47 values", A::BombMilitary, 47, true},
        {"49 values", A::CyberAttack, 49, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the items of the earlier cases would still be listed and the check for a
        // single row would fail.
        clearWarNews();
        addWar(4, 6, c.warType, 1, LongArray::zeros(c.values));
        openPage();
        const std::vector<WarRow> shown = rows();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].reportArrow, c.report);
        // Done for rows without a report too: there the tap must change nothing and leave the page
        // open.
        tapReport(shown[0]);
        if (c.report) {
            EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsWarResults});
            g.game.press(engine::Key::Escape);
        }
        // Holds on both paths: after a report, Escape has led back here, and without one the page
        // was never left.
        EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsWar});
        g.game.press(engine::Key::Escape);
    }
}

TEST_F(WarNewsPage, EachRowOpensTheReportOfItsOwnItemAndBackReturns) {
    const int first = addWar(5, 8, A::ArtilleryBarrage, 1, operation({{B::ArtilleryLostY, 4}}));
    const int second = addWar(6, 2, A::NavalAttack, 0, operation({{B::ShipsLostX, 2}}));
    openPage();
    const std::vector<WarRow> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    // Goes to the first row, to the second and back to the first, by way of both controls, so an
    // ID that stays from the tap before is noticed.
    for (const auto& [index, id, tap] :
         {std::tuple{0, first, "0/2/0"}, std::tuple{1, second, "0/3"}, std::tuple{0, first, "0/3"}}) {
        SCOPED_TRACE(std::string("row ") + std::to_string(index) + " " + tap);
        const int sounds = static_cast<int>(g.game.fakes().sound->stops);
        // Reads the rows again, because the page has listed them anew since the last return. The
        // list taken at the start serves only for its titles.
        tapReport(rows()[static_cast<std::size_t>(index)], tap);
        ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsWarResults});
        EXPECT_EQ(h.newID, id);
        EXPECT_EQ(h.WarID, id);
        EXPECT_EQ(h.showScreenNumber, 35);
        EXPECT_EQ(g.game.fakes().sound->stops, sounds) << "the page's tap leaves the sound to the report";
        EXPECT_EQ(g.game.textOf("showGameNewsWarResults/title"), "war_news_title");
        // The report's title is the item's title with its outcome.
        const std::string rowTitle = shown[static_cast<std::size_t>(index)].title;
        // The row's title begins with a space that the report's title lacks. Dropping it leaves
        // size - 1 characters, and the report has to start with just those; its outcome text may
        // follow. A row title " AB" is compared with the first 2 characters of the report, "AB".
        const std::string reportTitle = g.game.textOf("showGameNewsWarResults/titleTextAttacker");
        EXPECT_EQ(reportTitle.substr(0, rowTitle.size() - 1), rowTitle.substr(1));
        ASSERT_TRUE(g.game.pressButton("showGameNewsWarResults/ExitIcon"));
        EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsWar});
        g.game.runFrames(2);
        EXPECT_EQ(rows().size(), 2u);
    }
}

TEST_F(WarNewsPage, WithoutNewsShowsTheNoNewsViewAndItsAnimation) {
    openPage();
    EXPECT_TRUE(g.game.isVisible("showGameNewsWar/NoNewsScreen"));
    EXPECT_FALSE(g.game.isVisible("showGameNewsWar/tbl_news_content"));
    EXPECT_EQ(g.game.textOf("showGameNewsWar/titleTextNoNews"), "no_news");
    // The last sound only, since the way to the page may have played others before it.
    EXPECT_EQ(g.game.soundsPlayed().back(), "nonews");
    // The player is searched by name at any depth below the page, and its data is checked before
    // use so that a missing animation fails the test instead of crashing it.
    const auto* player = page().findDeep("gifPlayer")->getComponent<GifPlayer>();
    ASSERT_NE(player->gifData, nullptr);
    EXPECT_NE(player->gifData->texture->name.find("nonews_l"), std::string::npos);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(showGameNewsWar::updateData) << "no fill without news";
}

TEST_F(WarNewsPage, WithNewsStartsNoSound) {
    addWar(1, 2, A::NavalAttack, 1, operation({}));
    // Counted after the item is added and before the page opens, so just the opening is measured.
    const std::size_t sounds = g.game.soundsPlayed().size();
    openPage();
    EXPECT_EQ(g.game.soundsPlayed().size(), sounds);
}

TEST_F(WarNewsPage, ZombiesAndHiddenAttackersShowTheirPictures) {
    // Country 4 plays the zombies. The attackers 4, 6, 7 and 8 are added in rising order, so each
    // row's index matches the order of the items below.
    playZombiesWith(4);
    // A won cyber attack hides its attacker in the report, but here the zombies' picture comes
    // first.
    addWar(4, 6, A::CyberAttack, 1, operation({}));
    addWar(6, 4, A::NavalAttack, 1, operation({}));
    // The same action won and lost: the winner's picture is replaced by the unknown leader, while
    // the failed attacker of the next item keeps its own.
    addWar(7, 2, A::CommandoAttack, 1, operation({}));
    addWar(8, 2, A::CommandoAttack, 0, operation({}));
    openPage();
    const std::vector<WarRow> shown = rows();
    ASSERT_EQ(shown.size(), 4u);
    const std::string zombie = "Sprites/drawable-xxxhdpi/leader_zombies";
    EXPECT_EQ(shown[0].attacker, zombie) << "whatever the action";
    EXPECT_EQ(shown[1].defender, zombie);
    EXPECT_EQ(shown[2].attacker, "Sprites/drawable-xxxhdpi/leader_unknown");
    EXPECT_EQ(shown[3].attacker, Map::CountryLeaderImageSprite(8));
}

TEST_F(WarNewsPage, RowsSpeakTheirTitleOnlyWithTheScreenReaderOn) {
    addWar(1, 2, A::NavalAttack, 1, operation({}));
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "screen reader on" : "screen reader off");
        g.game.fakes().screenReader->on = on;
        openPage();
        const std::vector<WarRow> shown = rows();
        ASSERT_EQ(shown.size(), 1u);
        // The label sits on the child at 0/3, which is also one of the two controls that open the
        // report.
        const auto* label = shown[0].row->childAtPath("0/3")->getComponent<engine::ScreenReaderLabel>();
        if (on) {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text, shown[0].title);
            EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsWar/imageViewTop"), "select news");
        } else {
            // Stricter than an empty text: with the reader off the row must not have a label
            // component at all.
            EXPECT_EQ(label, nullptr);
        }
        g.game.press(engine::Key::Escape);
    }
}

TEST_F(WarNewsPage, BackThePortraitAndEscapeStopTheSoundAndLeadToTheNewsChooser) {
    for (const std::string way : {"ExitIcon", "menuIcon", "Escape"}) {
        SCOPED_TRACE(way);
        // No item has been added, so this is the page without news, which starts a sound when it
        // opens. Each way out has to stop it.
        openPage();
        // Read only once the page is open, so that a stop made while entering it cannot satisfy
        // the check at the end.
        const int stops = g.game.fakes().sound->stops;
        if (way == "Escape")
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton("showGameNewsWar/" + way));
        EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectNews});
        EXPECT_GT(g.game.fakes().sound->stops, stops);
    }
}

}  // namespace
