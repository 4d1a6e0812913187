// The general news page in a running game: the player's general news of each turn listed once with
// their picture and sentence, across visits and turns; the no-news view; the frame's labels, date,
// sounds and ways back to the news chooser.
#include "screens/news/show_game_news_general.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "news/gif_player.h"
#include "news/news.h"
#include "screens/ingame/in_game_fixture.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using ingame::kCountry;
using Shown = std::vector<ScreenId>;

// Line spacing is left out of the equality because expectedRows never sets it: its rows keep 0
// while rows read from the page carry the real value. Tests that care about it compare it on its
// own.
struct Row {
    std::string picture;
    std::string sentence;
    float lineSpacing = 0;
    friend bool operator==(const Row& a, const Row& b) { return a.picture == b.picture && a.sentence == b.sentence; }
};

std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.picture << " | " << row.sentence; }

// The world mission the player runs in each turn: its outcome is a general news item of the turn.
constexpr int kMission = 9;
// Two missions achieved and one failed.
const std::vector<int> kThreeMissions{200001, 200002, 100003};

class GeneralNewsPage : public ::testing::Test {
protected:
    // Must stay declared before the handler and database references, which are bound from it.
    ingame::InGame g;
    Zimo_Handler& h = g.handler();
    Database& db = *g.game.context().db;

    // Shown straight after the news chooser, which loaded the playing country.
    void showPage() {
        h.getPlayingCountryData();
        g.show(ScreenId::showGameNewsGeneral);
        g.game.runFrames(2);
    }

    engine::GameObject& page() { return g.game.screenObject(ScreenId::showGameNewsGeneral); }
    engine::GameObject& container() { return *page().findDeep("Container"); }

    // Reads the picture, sentence and line spacing by child position, so the paths depend on the
    // row layout. Destroyed rows that are still among the children are skipped, otherwise rows
    // already cleared could count as listed.
    std::vector<Row> rows() {
        std::vector<Row> out;
        engine::GameObject& list = container();
        for (std::size_t i = 0; i < list.childCount(); ++i) {
            engine::GameObject* row = list.child(i);
            if (row->destroyed()) continue;
            const auto* text = row->childAtPath("1/0/1")->getComponent<engine::Text>();
            out.push_back({row->childAtPath("2/0")->getComponent<engine::Image>()->spriteName(), text->text(),
                           text->lineSpacing});
        }
        return out;
    }
    // The rows the player's general news of the turn should give, in table order.
    std::vector<Row> expectedRows() {
        // Pictures and sentences come from the same News functions for each item in the database.
        // A match therefore proves which items are listed, in what order and how often, but not
        // that the wording itself is right.
        std::vector<Row> out;
        for (const auto& item : db.getGeneralNewsID(kCountry))
            out.push_back(
                {News::generalNewsImageName(item->NewsType),
                 Language::checkLanguageDirection(Language::GlobalLanguageVariable,
                                                  " " + News::generalNewsText(item->NewsType, item->NewsData))});
        return out;
    }

    void clearGeneralNews() { g.game.context().saves->game().tblGeneralNews.clear(); }

    // The country's missions are loaded before one is selected and carried out. The outcome is not
    // fixed: tests must accept both the achieved and the failed item.
    void runMission() {
        h.getWorldMissionsByID(kCountry);
        h.missionSelected = kMission;
        h.updateWorldMissions();
    }
    // A turn passed as the player passes it: from the main screen to the economy news page.
    void passTurn() {
        // The mission has to run before the turn passes, so that its outcome is among the news of
        // the turn. A failed ASSERT in here ends only this helper, not the test that called it.
        runMission();
        g.showMainScreenAfterLoad();
        ASSERT_TRUE(g.game.pressButton("showGameMainScreen/passTurnClicked"));
        ASSERT_TRUE(g.game.runUntil([&] { return g.game.shows(ScreenId::showGameNewsEconomy); }, 60));
        g.game.runFrames(1);
        // The turn ends on the economy news page, so that page is left first to reach the chooser,
        // from which the general page is opened.
        g.game.press(engine::Key::Escape);
        ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectNews});
    }
    // From the news chooser to the general page, and its first frames.
    void openFromChooser() {
        ASSERT_TRUE(g.game.pressButton("menuSelectNews/selectedOption2"));
        ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsGeneral});
        g.game.runFrames(2);
    }
    void backToChooser() {
        g.game.press(engine::Key::Escape);
        ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectNews});
    }
};

TEST_F(GeneralNewsPage, ListsThePlayersNewsOfEachTurnOnceAcrossVisits) {
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        passTurn();
        openFromChooser();
        // Taken anew each turn, after the page was opened, and used again for the second visit, so
        // both visits are held to the same list.
        const std::vector<Row> expected = expectedRows();
        ASSERT_GE(expected.size(), 1u) << "the mission's outcome is news of the turn";
        EXPECT_EQ(rows(), expected) << "each item once, none of an earlier turn";
        // The markers have one slot for each general news item of the player, so their size must
        // equal the table's count.
        EXPECT_EQ(static_cast<int>(h.verifyGeneralNews.size()), db.checkGeneralNews(kCountry));
        EXPECT_EQ(h.showScreenNumber, 30);
        EXPECT_FALSE(showGameNewsGeneral::updateData);
        EXPECT_EQ(g.game.soundsPlayed().back(), "newsroom");
        // For mission 9 the news types are 200009 when achieved and 100009 when failed; either
        // picture will do, since the outcome is not fixed.
        const std::string mission = News::generalNewsImageName(200000 + kMission);
        const std::string failed = News::generalNewsImageName(100000 + kMission);
        EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                                [&](const Row& r) { return r.picture == mission || r.picture == failed; }));

        // The second visit of the turn adds nothing and keeps the rows of the first.
        backToChooser();
        openFromChooser();
        EXPECT_EQ(rows(), expected);
        backToChooser();
    }
}

TEST_F(GeneralNewsPage, ShowsTheFramesLabelsDateAndLeader) {
    passTurn();
    openFromChooser();
    EXPECT_EQ(g.game.textOf("showGameNewsGeneral/title"), "multiplayer519");
    EXPECT_EQ(g.game.textOf("showGameNewsGeneral/messageText"), "multiplayer518");
    // The expected date is worked out from the current turn and the configured start year, so it
    // stays right if the configuration changes.
    const auto startYear = static_cast<int>(g.game.context().config->integer(ConfigKeys::startYear));
    EXPECT_EQ(g.game.textOf("showGameNewsGeneral/gameDate"),
              "GAMEDETX345: " + Functions::showGameDate(h.TurnPassX, startYear));
    EXPECT_EQ(g.game.spriteOf("showGameNewsGeneral/menuIcon"), Map::CountryLeaderImageSprite(kCountry));
    EXPECT_TRUE(g.game.isVisible("showGameNewsGeneral/tbl_news_content"));
    EXPECT_FALSE(g.game.isVisible("showGameNewsGeneral/NoNewsScreen"));
}

// Items added after the chooser made the markers (or with no markers made yet) are listed all
// the same, once; the markers grow to hold them.
TEST_F(GeneralNewsPage, ShortMarkersListEveryItemOnce) {
    for (const bool made : {true, false}) {
        SCOPED_TRACE(made ? "one slot made" : "no markers made");
        // Rows are kept between visits, so each pass asks for a clearing; otherwise those of the
        // previous pass could remain in the list.
        GeneralNewsPageFlags::clearData = true;
        clearGeneralNews();
        int id = 900;
        for (int type : kThreeMissions) db.addGeneralNews(std::make_shared<TblGeneralNews>(++id, kCountry, type, 5, 1));
        h.verifyGeneralNews = made ? IntArray::zeros(1) : IntArray();
        showPage();
        EXPECT_EQ(rows(), expectedRows());
        EXPECT_EQ(h.verifyGeneralNews.toVector(), kThreeMissions);
        showPage();
        EXPECT_EQ(rows().size(), 3u) << "a second visit adds none";
    }
}

TEST_F(GeneralNewsPage, WithoutNewsShowsTheNoNewsViewAndItsAnimation) {
    clearGeneralNews();
    h.loadNews = true;
    g.show(ScreenId::menuSelectNews);
    openFromChooser();
    EXPECT_TRUE(g.game.isVisible("showGameNewsGeneral/NoNewsScreen"));
    EXPECT_FALSE(g.game.isVisible("showGameNewsGeneral/tbl_news_content"));
    EXPECT_EQ(g.game.textOf("showGameNewsGeneral/titleTextNoNews"), "no_news");
    EXPECT_EQ(g.game.soundsPlayed().back(), "nonews");
    const auto* player = page().findDeep("gifPlayer")->getComponent<GifPlayer>();
    ASSERT_NE(player->gifData, nullptr) << "the shipped sheets hold the no-news animation";
    EXPECT_NE(player->gifData->texture->name.find("nonews_l"), std::string::npos);
    EXPECT_TRUE(rows().empty());
    // The request set at showing time is cleared only by a fill, so it is still pending here. The
    // economy page differs: it fills, and clears its request, without news too.
    EXPECT_TRUE(showGameNewsGeneral::updateData) << "no fill without news";
}

// Languages 2, 3, 18 and 22 expect a spacing of -1, and 0, 1 and 4 expect 1. Language 4 runs after
// the negative ones, which also shows that the spacing returns to 1 and is not carried over from
// an earlier row.
TEST_F(GeneralNewsPage, RowsOfRightToLeftLanguagesStackTheirLinesUpwards) {
    struct Case {
        int language;
        float spacing;
    };
    for (const Case c : {Case{0, 1.0f}, Case{1, 1.0f}, Case{2, -1.0f}, Case{3, -1.0f}, Case{18, -1.0f}, Case{22, -1.0f},
                         Case{4, 1.0f}}) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        // The language is set before the page is shown, and the old rows and news are cleared in
        // each pass, so the single row read below was made under this language.
        g.game.context().saves->PlayerSettings().langID = c.language;
        GeneralNewsPageFlags::clearData = true;
        clearGeneralNews();
        db.addGeneralNews(std::make_shared<TblGeneralNews>(950, kCountry, 4, 5, 1));
        h.verifyGeneralNews = IntArray::zeros(1);
        showPage();
        const std::vector<Row> shown = rows();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].lineSpacing, c.spacing);
    }
}

TEST_F(GeneralNewsPage, BackThePortraitAndEscapeLeadToTheNewsChooser) {
    for (const std::string way : {"ExitIcon", "menuIcon", "Escape"}) {
        SCOPED_TRACE(way);
        g.show(ScreenId::showGameNewsGeneral);
        g.game.runFrames(1);
        h.menuSelectNewsReloadOnce = false;
        // Stops are counted over the whole test, so each way out is measured against the count
        // just before it.
        const int stops = g.game.fakes().sound->stops;
        if (way == "Escape")
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton("showGameNewsGeneral/" + way));
        EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectNews});
        EXPECT_GT(g.game.fakes().sound->stops, stops) << "the page's sound stops";
    }
}

TEST_F(GeneralNewsPage, SpeaksItsTopWithTheScreenReaderOn) {
    g.game.fakes().screenReader->on = true;
    g.show(ScreenId::showGameNewsGeneral);
    // No frame is run after the showing, so the label has to be in place as soon as the page is
    // shown.
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsGeneral/imageViewTop"), "select news");
}

}  // namespace
