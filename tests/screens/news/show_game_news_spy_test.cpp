// The spy news page in a running game: the operations against the player listed with their
// picture and line, each row opening its report and the report leading back; the no-news view;
// the frame's labels, sounds and ways back to the news chooser.
#include "screens/news/show_game_news_spy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "news/gif_player.h"
#include "news/news.h"
#include "news_screens_fixture.h"
#include "rules/spy/spy.h"
#include "spy_news_stock.h"
#include "state/countries.h"
#include "state/database.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using newsscreens::kPlayer;
using Shown = std::vector<ScreenId>;

// What a player sees of one listed item: the sprite name and the line of text. The defaulted
// equality lets a test compare the whole page as one vector, so order, number and duplicates of
// rows are checked together.
struct Row {
    std::string picture;
    std::string line;
    friend bool operator==(const Row&, const Row&) = default;
};
// Lets a failed comparison print rows as picture and line. It has to stay in the namespace of Row,
// because the test library finds it through the argument's type.
std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.picture << " | " << row.line; }

// Builds the expected row from the same Spy and News helpers, so a reworded text needs no change
// here. The leading space and the " - " between type and status are part of the line on the page,
// and the whole of it goes through the language direction check, not the two halves.
Row rowOf(int code) {
    return {Spy::CheckSpyImage(code),
            Language::checkLanguageDirection(Language::GlobalLanguageVariable,
                                             " " + News::CheckSpyType(code) + " - " + News::CheckSpyNewsStatus(code))};
}

class SpyNewsPage : public ::testing::Test {
protected:
    // Has to stay the first member: h and db are references taken from it in their initialisers,
    // and members are initialised in the order of declaration.
    newsscreens::Game g;
    Zimo_Handler& h = g.handler();
    Database& db = *g.game.context().db;

    // Empties the table before each test, so the rows on the page are exactly those the test adds.
    SpyNewsPage() { g.game.context().saves->game().tblSpyNews.clear(); }

    // Returns the new item's ID, the value the handler's newID must hold once that item's row has
    // been tapped.
    int add(int sender, int target, int code) { return newsscreens::addSpyNews(db, sender, target, code); }

    // From the news chooser, as the player opens it, and its first frames.
    void openFromChooser() {
        // A failed ASSERT here leaves only this helper, not the test that called it, so the later
        // checks of the test still run after a failed opening.
        g.open(ScreenId::menuSelectNews);
        ASSERT_TRUE(g.game.pressButton("menuSelectNews/selectedOption5"));
        ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsSpy});
        g.game.runFrames(2);
    }

    engine::GameObject& page() { return g.game.screenObject(ScreenId::showGameNewsSpy); }
    std::vector<engine::GameObject*> rowObjects() { return g.rows("showGameNewsSpy/Container"); }
    // Reads the rows back from the live objects through numeric child paths: 0/0/0 holds the
    // picture and 0/1/0 the text. A change in the order of a row's children has to be followed
    // here and in the tests that use such paths.
    std::vector<Row> rows() {
        std::vector<Row> out;
        for (engine::GameObject* row : rowObjects())
            out.push_back({row->childAtPath("0/0/0")->getComponent<engine::Image>()->spriteName(),
                           row->childAtPath("0/1/0")->getComponent<engine::Text>()->text()});
        return out;
    }
};

TEST_F(SpyNewsPage, ListsTheOperationsAgainstThePlayerOnly) {
    // Three of the four items have the player as target; the one the player sent to Iran must not
    // appear. Two of the three share a code, so a page that merged equal lines would fail.
    add(countries::Iran, kPlayer, SpyCode::StealMoney);
    add(kPlayer, countries::Iran, SpyCode::CyberAttack);
    add(countries::Egypt, kPlayer, SpyCode::SabotageTechnologyFailed);
    add(countries::Oman, kPlayer, SpyCode::StealMoney);
    // Counted before the chooser opens, so the check below covers the whole way in, the chooser
    // included.
    const std::size_t soundsBefore = g.game.soundsPlayed().size();
    openFromChooser();
    EXPECT_EQ(rows(), (std::vector<Row>{rowOf(SpyCode::StealMoney), rowOf(SpyCode::SabotageTechnologyFailed),
                                        rowOf(SpyCode::StealMoney)}));
    EXPECT_TRUE(g.game.isVisible("showGameNewsSpy/tbl_news_content"));
    EXPECT_FALSE(g.game.isVisible("showGameNewsSpy/NoNewsScreen"));
    EXPECT_EQ(g.game.soundsPlayed().size(), soundsBefore) << "with news the page is silent";
    EXPECT_EQ(h.showScreenNumber, 32);
    // A static flag, so it outlives a single visit. It is down once the rows are filled, while the
    // test without news finds it still up.
    EXPECT_FALSE(showGameNewsSpy::updateData);
    // Tells whether there is news, not how much: it is 1 here with three rows and 0 on the empty
    // page.
    EXPECT_EQ(g.game.screen<showGameNewsSpy>(ScreenId::showGameNewsSpy).spyNews, 1);

    // A second visit rebuilds the rows: the same list, not twice.
    g.game.press(engine::Key::Escape);
    openFromChooser();
    EXPECT_EQ(rows().size(), 3u);
}

TEST_F(SpyNewsPage, EveryRowsControlsOpenItsReportAndBackReturns) {
    // The first two items have the same sender and code and differ only in ID, so a row that
    // looked up its report by anything else could open the wrong one unnoticed by the text; the
    // newID check below catches that.
    const std::vector<int> codes{SpyCode::StealMoney, SpyCode::StealMoney, SpyCode::FrameOtherCountry};
    std::vector<int> ids;
    for (int code : codes) ids.push_back(add(countries::Iran, kPlayer, code));
    openFromChooser();
    // The rows are fetched anew for each tap, because the page lists them again after each return
    // from a report and a pointer from an earlier round may no longer belong to the page.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        for (const char* control : {"0/1/0", "0/2/0"}) {
            SCOPED_TRACE("row " + std::to_string(i) + ", control " + control);
            // Both start at 1 so that the zeros expected after the tap prove a reset, not just an
            // untouched default.
            h.investigateSpyActivated = 1;
            h.investigateSpySuccess = 1;
            const int stops = g.game.fakes().sound->stops;
            ASSERT_TRUE(rowObjects().at(i)->childAtPath(control)->getComponent<engine::Button>()->click());
            ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsSpyResults});
            EXPECT_EQ(h.newID, ids[i]);
            EXPECT_EQ(h.investigateSpyActivated, 0);
            EXPECT_EQ(h.investigateSpySuccess, 0);
            EXPECT_EQ(g.game.fakes().sound->stops, stops) << "the row stops no sound";
            EXPECT_EQ(
                g.game.textOf("showGameNewsSpyResults/spyText1"),
                Language::checkLanguageDirection(Language::GlobalLanguageVariable, News::GetSpyText3ByOP(codes[i])));

            // The way back has to be complete before the next control is tried, and the frames
            // after it give the page time to list its rows again.
            ASSERT_TRUE(g.game.pressButton("showGameNewsSpyResults/ExitIcon"));
            ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsSpy});
            g.game.runFrames(2);
            EXPECT_EQ(rowObjects().size(), codes.size()) << "the page lists its rows again";
        }
    }
}

TEST_F(SpyNewsPage, WithoutNewsShowsTheNoNewsViewAndItsAnimation) {
    add(kPlayer, countries::Iran, SpyCode::StealMoney);  // only the player's own operation
    openFromChooser();
    EXPECT_TRUE(g.game.isVisible("showGameNewsSpy/NoNewsScreen"));
    EXPECT_FALSE(g.game.isVisible("showGameNewsSpy/tbl_news_content"));
    EXPECT_EQ(g.game.textOf("showGameNewsSpy/titleTextNoNews"), "no_news");
    ASSERT_FALSE(g.game.fakes().sound->calls.empty());
    // Compares the last recorded call of any kind, so a stop or another sound after the start of
    // "nonews" would fail too.
    EXPECT_EQ(
        g.game.fakes().sound->calls.back(),
        (engine::testing::FakeSoundSource::Call{engine::testing::FakeSoundSource::Call::Kind::Play, "nonews", true}));
    const auto* player = page().findDeep("gifPlayer")->getComponent<GifPlayer>();
    ASSERT_NE(player->gifData, nullptr);
    // Looks for a part of the name only, which leaves the rest of the texture's name free to
    // differ.
    EXPECT_NE(player->gifData->texture->name.find("nonews_l"), std::string::npos);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(showGameNewsSpy::updateData) << "no fill without news";
    EXPECT_EQ(g.game.screen<showGameNewsSpy>(ScreenId::showGameNewsSpy).spyNews, 0);
}

TEST_F(SpyNewsPage, ShowsItsLabels) {
    add(countries::Iran, kPlayer, SpyCode::StealMoney);
    openFromChooser();
    EXPECT_EQ(g.game.textOf("showGameNewsSpy/title"), "spy_news_title");
    EXPECT_EQ(g.game.textOf("showGameNewsSpy/spyMessageText"), "spy_missions_news");
    EXPECT_EQ(g.game.spriteOf("showGameNewsSpy/menuIcon"), Map::CountryLeaderImageSprite(kPlayer));
}

TEST_F(SpyNewsPage, SpeaksItsTopAndRowsOnlyWithTheScreenReaderOn) {
    add(countries::Iran, kPlayer, SpyCode::StealMoney);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "screen reader on" : "screen reader off");
        // Set before the page opens, since the labels are checked right after the opening. Each
        // round therefore opens the page again and leaves it by Escape.
        g.game.fakes().screenReader->on = on;
        openFromChooser();
        EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsSpy/imageViewTop"), on ? "select news" : "");
        const auto rows = rowObjects();
        ASSERT_EQ(rows.size(), 1u);
        const auto* label = rows[0]->childAtPath("0/2/0")->getComponent<engine::ScreenReaderLabel>();
        // A missing label component counts as an empty text, so with the reader off both a row
        // without a label and a row with a blank one pass.
        EXPECT_EQ(label ? label->text : std::string(), on ? rowOf(SpyCode::StealMoney).line : "");
        g.game.press(engine::Key::Escape);
    }
}

TEST_F(SpyNewsPage, BackThePortraitAndEscapeLeadToTheNewsChooser) {
    for (const std::string way : {"ExitIcon", "menuIcon", "Escape"}) {
        SCOPED_TRACE(way);
        openFromChooser();
        h.menuSelectNewsReloadOnce = false;
        // Taken after the page has opened, so stops made on the way in don't count and the
        // increase has to come from leaving the page.
        const int stops = g.game.fakes().sound->stops;
        if (way == "Escape")
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton("showGameNewsSpy/" + way));
        EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectNews});
        EXPECT_GT(g.game.fakes().sound->stops, stops) << "the page's sound stops";
    }
}

}  // namespace
