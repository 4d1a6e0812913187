// The spy report in a running game, opened from its row on the spy news page: the operation's
// headline, details, sound and animation; the one investigation with the game's roll, which takes
// the operation off the spy news whatever it finds; and the ways back.
#include "screens/news/show_game_news_spy_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "news/animations.h"
#include "news/gif_player.h"
#include "news/news.h"
#include "news/sound.h"
#include "news_screens_fixture.h"
#include "spy_news_stock.h"
#include "state/countries.h"
#include "state/database.h"
#include "support/fakes/scripted_random.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using engine::testing::FakeSoundSource;
using engine::testing::ScopedGameRandom;
using engine::testing::ScriptedRandom;
using newsscreens::kPlayer;
using Shown = std::vector<ScreenId>;

// The country behind the operations unless a test names another; a successful investigation must
// give its name.
constexpr int kSender = countries::Iran;

// Passes an expected text through the direction handling for the current language, so that it can
// be compared with what the screen shows.
std::string shown(const std::string& text) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
}

// Holds one running game per test, with g declared before the references taken from it. The spy
// news starts empty, so row numbers follow from the test's own add() calls.
class SpyReport : public ::testing::Test {
protected:
    newsscreens::Game g;
    Zimo_Handler& h = g.handler();
    Database& db = *g.game.context().db;

    SpyReport() { g.game.context().saves->game().tblSpyNews.clear(); }

    // Adds an operation against the player and returns its id, which the report keeps in h.newID.
    int add(int code, std::string data, int sender = kSender) {
        return newsscreens::addSpyNews(db, sender, kPlayer, code, std::move(data));
    }
    // Fetches the player's data, sets the level and writes it back, in that order.
    void storeCounterEspionage(int level) {
        h.getPlayingCountryData();
        h.TechCounterEspionageX = level;
        h.updatePlayerCountryDataX();
    }
    // The spy news page from the news chooser, then the report of its row `row` by the row's arrow.
    void openReport(std::size_t row) {
        g.open(ScreenId::menuSelectNews);
        ASSERT_TRUE(g.game.pressButton("menuSelectNews/selectedOption5"));
        g.game.runFrames(2);
        const auto rows = g.rows("showGameNewsSpy/Container");
        // Stops here instead of reading past the list when the row is missing. The failure ends
        // only this helper, not the test.
        ASSERT_LT(row, rows.size());
        ASSERT_TRUE(rows[row]->childAtPath("0/2/0")->getComponent<engine::Button>()->click());
        ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsSpyResults});
        g.game.runFrames(1);
    }
    std::string details() { return g.game.textOf("showGameNewsSpyResults/spyText2"); }
    bool investigateShown() { return g.game.isVisible("showGameNewsSpyResults/InvestigateSpyLL"); }
    // The report must have been opened, since the result of the search is used without a check.
    const GifPlayer& gifPlayer() {
        return *g.game.screenObject(ScreenId::showGameNewsSpyResults).findDeep("gifPlayer")->getComponent<GifPlayer>();
    }
};

TEST_F(SpyReport, TheInvestigationRollsByTheLevelAndTakesTheOperationOffTheNews) {
    struct Case {
        int level;
        int roll;
        bool found;
    };
    // Levels 0 and 3 both find the spy at 3 and miss at 4, so the chance never falls below 3 in
    // 100 here. At level 90 a roll of 90 still finds and 91 does not: the limit itself counts as
    // found.
    const Case cases[] = {{0, 3, true}, {0, 4, false}, {3, 3, true}, {3, 4, false}, {90, 90, true}, {90, 91, false}};
    for (const Case c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", roll " + std::to_string(c.roll));
        g.game.context().saves->game().tblSpyNews.clear();
        const int spied = add(SpyCode::StealMoney, "75");
        // A second operation that nobody investigates; it must still be listed at the end, when
        // the first is gone.
        add(SpyCode::CyberAttack, "2", countries::Egypt);
        storeCounterEspionage(c.level);
        openReport(0);
        ASSERT_EQ(h.newID, spied);
        const std::string before = shown(News::GetSpyText4ByOP(SpyCode::StealMoney, 75, 0, 0, 0, 0, 0, 0));
        EXPECT_EQ(details(), before);
        EXPECT_TRUE(investigateShown());
        EXPECT_EQ(g.game.textOf("showGameNewsSpyResults/InvestigateSpy_txt"), "new_update5");

        {
            // The scripted dice last only for this block, so opening the report and going back use
            // the game's own. The roll is queued before the press that uses it.
            ScopedGameRandom scripted;
            ScriptedRandom& dice = scripted.source();
            dice.queue(c.roll);
            ASSERT_TRUE(g.game.pressButton("showGameNewsSpyResults/spyInvestigate"));
            g.game.runFrames(2);
            // Exactly one roll was asked for, with this range; a second one would make the list
            // longer.
            EXPECT_EQ(dice.asked, (std::vector<ScriptedRandom::Range>{{1, 100}})) << "the game's roll of 1 to 100";
        }
        EXPECT_EQ(h.investigateSpyActivated, 1);
        EXPECT_EQ(h.investigateSpySuccess, c.found ? 1 : 0);
        // The sender is named only when the roll finds the spy; a miss gives a single key and no
        // country.
        const std::string result = c.found
                                       ? "new_update16 new_update18 " + Map::CountryText(kSender) + "\r\nnew_update24"
                                       : "new_update17\r\nnew_update24";
        EXPECT_EQ(details(),
                  shown(News::GetSpyText4ByOP(SpyCode::StealMoney, 75, 0, 0, 0, 0, 0, 0) + "\r\n\n" + result));
        EXPECT_FALSE(investigateShown()) << "once per report";
        // Gone after a miss as well, so an operation can be investigated only once.
        EXPECT_TRUE(db.getSpyNewsID(spied).empty()) << "the operation leaves the spy news";

        ASSERT_TRUE(g.game.pressButton("showGameNewsSpyResults/ExitIcon"));
        g.game.runFrames(2);
        EXPECT_EQ(g.rows("showGameNewsSpy/Container").size(), 1u) << "the page lists what is left";
    }
}

TEST_F(SpyReport, ACyberAttackReportAfterATechnologyReportNamesNoTechnology) {
    // The fifth number, 4, is the technology's kind and the second, 7, its amount, as the expected
    // text below shows. The kind stays in h.SpyHitTechType, where the next report could pick it
    // up.
    add(SpyCode::SabotageTechnology, "0,7,0,0,4,0,0");
    add(SpyCode::CyberAttack, "2");
    openReport(0);
    EXPECT_EQ(details(), shown(News::GetSpyText4ByOP(SpyCode::SabotageTechnology, 4, 7, 0, 0, 0, 0, 0)));
    ASSERT_TRUE(g.game.pressButton("showGameNewsSpyResults/ExitIcon"));
    // Nothing was investigated, so the sabotage still takes row 0 and the cyber attack is row 1.
    openReport(1);
    EXPECT_EQ(h.SpyHitTechType, 0);
    EXPECT_EQ(details(), shown(News::GetSpyText4ByOP(SpyCode::CyberAttack, 0, 2, 0, 0, 0, 0, 0)));
    // Makes sure that a leftover 4 would change the text; otherwise the comparison above would
    // prove nothing.
    EXPECT_NE(details(), shown(News::GetSpyText4ByOP(SpyCode::CyberAttack, 4, 2, 0, 0, 0, 0, 0)))
        << "the earlier report's kind would show";
}

TEST_F(SpyReport, ShowsTheOperationsHeadlineAnimationAndLabels) {
    // Five different numbers, so that two of them swapped on the way to the text would be noticed.
    add(SpyCode::EncourageRevolution, "1500,20,30,400,50");
    openReport(0);
    EXPECT_EQ(g.game.textOf("showGameNewsSpyResults/title"), "spy_news_title");
    EXPECT_EQ(g.game.textOf("showGameNewsSpyResults/spyMessageText"), "spy_missions_news");
    EXPECT_EQ(g.game.textOf("showGameNewsSpyResults/spyText1"),
              shown(News::GetSpyText3ByOP(SpyCode::EncourageRevolution)));
    EXPECT_EQ(details(), shown(News::GetSpyText4ByOP(SpyCode::EncourageRevolution, 0, 0, 1500, 20, 30, 400, 50)));
    EXPECT_EQ(g.game.spriteOf("showGameNewsSpyResults/menuIcon"), Map::CountryLeaderImageSprite(kPlayer));
    EXPECT_EQ(h.showScreenNumber, 34);
    ASSERT_NE(gifPlayer().gifData, nullptr) << "the shipped sheets hold the operation's animation";
    EXPECT_NE(gifPlayer().gifData->texture->name.find(Animations::GetSpyGifByOP_Large(SpyCode::EncourageRevolution)),
              std::string::npos);
    EXPECT_TRUE(g.game.isVisible("showGameNewsSpyResults/gifPlayer"));
}

TEST_F(SpyReport, PlaysTheOperationsSoundOnceAndNothingWithSoundOff) {
    add(SpyCode::StealMoney, "75");
    std::string clip = Sound::getSpySoundByOP(SpyCode::StealMoney);
    // A name such as "steal.ogg" becomes "steal", the form in which the played clips are recorded.
    clip.resize(clip.size() - 4);  // the player names clips without ".ogg"
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        g.game.context().saves->PlayerSettings().sound = on;
        g.open(ScreenId::menuSelectNews);
        ASSERT_TRUE(g.game.pressButton("menuSelectNews/selectedOption5"));
        g.game.runFrames(2);
        // Counted once the spy news page is up, so its own sounds stay out and only the report's
        // are compared.
        const std::size_t calls = g.game.fakes().sound->calls.size();
        // This button, at 0/1/0, opens the report too; the other tests use the row's arrow at
        // 0/2/0.
        ASSERT_TRUE(
            g.rows("showGameNewsSpy/Container").at(0)->childAtPath("0/1/0")->getComponent<engine::Button>()->click());
        g.game.runFrames(2);
        const std::vector<FakeSoundSource::Call> played(g.game.fakes().sound->calls.begin() + calls,
                                                        g.game.fakes().sound->calls.end());
        // Comparing the whole list checks the clip, that it does not loop and that nothing else
        // was played.
        if (on)
            EXPECT_EQ(played, (std::vector<FakeSoundSource::Call>{{FakeSoundSource::Call::Kind::Play, clip, false}}));
        else
            EXPECT_TRUE(played.empty());
    }
}

TEST_F(SpyReport, SpeaksItsBackAndTopOnlyWithTheScreenReaderOn) {
    add(SpyCode::StealMoney, "75");
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "screen reader on" : "screen reader off");
        // Set before the report opens, and off first, so the empty labels cannot be hiding ones
        // from an earlier pass.
        g.game.fakes().screenReader->on = on;
        openReport(0);
        EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsSpyResults/ExitIcon"), on ? "BACK spy_news_title" : "");
        EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsSpyResults/imageViewTop"), on ? "select news" : "");
    }
}

TEST_F(SpyReport, BackAndEscapeLeadToTheSpyNewsAndThePortraitToTheNewsChooser) {
    add(SpyCode::StealMoney, "75");
    struct Way {
        const char* name;
        ScreenId target;
    };
    for (const Way way : {Way{"ExitIcon", ScreenId::showGameNewsSpy}, Way{"Escape", ScreenId::showGameNewsSpy},
                          Way{"menuIcon", ScreenId::menuSelectNews}}) {
        SCOPED_TRACE(way.name);
        openReport(0);
        // Taken with the report already open, so stops from the way there do not count.
        const int stops = g.game.fakes().sound->stops;
        if (std::string(way.name) == "Escape")
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton(std::string("showGameNewsSpyResults/") + way.name));
        EXPECT_EQ(g.game.shownScreens(), Shown{way.target});
        EXPECT_GT(g.game.fakes().sound->stops, stops) << "the report's sound stops";
        EXPECT_EQ(h.investigateSpyActivated, 0) << "leaving is no investigation";
        // Leaving without investigating keeps the operation, which is also what lets the next pass
        // open row 0 again.
        EXPECT_FALSE(db.getSpyNewsID(h.newID).empty());
    }
}

}  // namespace
