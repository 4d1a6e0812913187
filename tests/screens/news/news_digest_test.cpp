// The turn's news digest as a player reads it: a seeded new game, several turns passed through the
// pass-turn screen, and after each one every page of the news chooser opened and compared with the
// turn's news records. Each record a page lists shows once, with its picture and its sentence, no
// row of an earlier turn stays, and every row with a report opens it with its title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "news/news.h"
#include "rules/economy/economy.h"
#include "rules/spy/spy.h"
#include "screens/base/screen_id.h"
#include "screens/news/war_news_loader.h"
#include "screens/rows/game_news_war_item.h"
#include "screens/rows/row_pair.h"
#include "screens/shared/country_picker_rows.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/scripted_random.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "world/map.h"

namespace {

using engine::GameObject;
using engine::testing::GameDriver;

// The country whose own news the general, spy and own economy checks look up, and whose items the
// region view of the economy page omits.
constexpr int kPlayer = countries::Syria;
constexpr int kTurns = 6;
// A seed whose six turns bring news to every page: spy operations against the player, wars.
constexpr std::uint32_t kSeed = 2;

// The component is dereferenced unchecked, so the path must lead to an element that has a Text;
// spriteAt needs an Image in the same way.
std::string textAt(GameObject& row, std::string_view path) {
    return rowElement(row, path).getComponent<engine::Text>()->text();
}
std::string spriteAt(GameObject& row, std::string_view path) {
    return rowElement(row, path).getComponent<engine::Image>()->spriteName();
}
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The economy sentence in each of its two wordings, whichever the page drew.
std::vector<std::string> economySentences(const TblEconomyNews& n) {
    // A queued draw of 100 gives one wording and a draw of 1 the other. Each pass has its own
    // scoped source, so no queued value is left for the next pass or for the game. The result
    // always has two entries, which checkEconomyRows relies on when it indexes them.
    std::vector<std::string> both;
    for (int verb : {100, 1}) {
        engine::testing::ScopedPresentationRandom wording;
        wording.source().queue(verb);
        both.push_back(News::EconomyNewsText(n.EconomyType, n.EconomyUnitType, n.EconomyUnitsBought, n.EconomySupplier,
                                             n.EconomyPlayerID));
    }
    return both;
}

// A war item's sentence, from the result fields its battle data loads.
std::string warSentence(Zimo_Handler& h, const TblWarNews& n) {
    // Must come first: it fills the handler's result fields that are read below, replacing those
    // of the item loaded before.
    loadWarNewsRow(h, n);
    int technology = h.TechnologyType, blockadeX = h.BlockadeX, blockadeY = h.BlockadeY, level = h.LevelWinning;
    // Tested before the cyber attack case, so a cyber attack with level 10 keeps its
    // TechnologyType and its level and only loses the blockade figures.
    if (h.LevelWinning == 10) {
        blockadeX = blockadeY = 0;
    } else if (n.WarType == WarAction::CyberAttack) {
        // For a cyber attack the sentence takes the industrial target in the technology argument
        // and the industry lost in the level argument.
        technology = h.RandomIndustrialTarget;
        blockadeX = blockadeY = 0;
        level = h.IndustryLostY;
    }
    // The item's WarWin goes in twice, after the technology and again after the blockade figures;
    // the frame comes straight from the handler fields loaded above.
    return News::TitleTextWarShow(n.WarType, Map::CountryText(n.PrimaryWPlayerID), Map::CountryText(n.TargetWPlayerID),
                                  Map::CapitalText(n.TargetWPlayerID), technology, n.WarWin, blockadeX, blockadeY,
                                  n.WarWin, level, h.targetCountryFrame);
}

// A relations item's sentence, before its second line.
std::string relationsSentence(const TblRelationsNews& n) {
    // Elements past the end of the data read as 0, so an item stored with a short array still
    // gives a sentence.
    auto element = [&](std::size_t k) { return k < n.RelationsData.size() ? n.RelationsData[k] : 0; };
    // Elements 4 to 8 are passed on for military assistance alone; for every other operation they
    // count as 0, whatever the array holds.
    const bool amounts = n.RelationsOP == DiplomacyOperation::MilitaryAssistance;
    return " " + Map::CountryText(n.PrimaryRPlayerID) + " " + News::RelationsNewsText1(n.RelationsOP) + " " +
           Map::CountryText(n.TargetRPlayerID) + " " +
           News::RelationsNewsText2(n.RelationsOP, element(1), element(2), element(3), amounts ? element(4) : 0,
                                    amounts ? element(5) : 0, amounts ? element(6) : 0, amounts ? element(7) : 0,
                                    amounts ? element(8) : 0);
}

// Each page check reads its expected rows from the database and the shown ones from the screen
// objects. The checks hand the game on to one another by the screen they leave open, so their
// order in the test matters.
class NewsDigest : public ::testing::Test {
protected:
    // The seed is set before the game starts and before the new game is built, so that draws made
    // while building it are repeatable too. A draw added or removed on that path can change which
    // news the six turns bring.
    void SetUp() override {
        seedRandomStreams(kSeed);
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
        newgame::build(handler(), kPlayer, /*difficulty=*/2);
        enter(ScreenId::showGameMainScreen);
    }

    Zimo_Handler& handler() { return game.handler(); }
    Database& db() { return *game.context().db; }

    // Hides every screen and opens one as another screen does: its flag set, then shown.
    void enter(ScreenId id) {
        // The others are hidden first so that only the requested screen is up when the frames run.
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        game.screenObject(id).setActive(true);
        game.runFrames(2);
    }

    // A failed ASSERT leaves only this helper, not its caller. The test body therefore asks
    // HasFatalFailure after the steps that use it.
    void press(const std::string& button) { ASSERT_TRUE(game.pressButton(button)) << button; }
    void pressRow(GameObject& row, std::string_view path) {
        auto* button = rowElement(row, path).getComponent<engine::Button>();
        // A row element without a Button ends the helper here, before click is called on null.
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->click()) << path;
        game.runFrames(1);
    }

    // The rows a page shows now, in list order (a page without news hides its list).
    std::vector<GameObject*> rowsOf(ScreenId page) {
        std::vector<GameObject*> shown;
        GameObject* container = game.screenObject(page).findDeep("Container");
        // A page without a container counts as a page with no rows, so the caller's size check
        // decides whether that is right.
        if (!container) return shown;
        for (std::size_t i = 0; i < container->childCount(); ++i) {
            GameObject* row = container->child(i);
            // activeInHierarchy also looks at the parents, so rows under a hidden list are not
            // counted. A destroyed row can still hang under its container and is left out as well,
            // or rows of an earlier turn would be taken for shown ones.
            if (row->activeInHierarchy() && !row->destroyed()) shown.push_back(row);
        }
        return shown;
    }

    // From the news chooser to a page, by its entry.
    void openFromChooser(int option, ScreenId page) {
        // The chooser has to be open already; each page check keeps this true for the next one by
        // ending with backToChooser.
        ASSERT_TRUE(game.shows(ScreenId::menuSelectNews));
        // The entry's number is part of the button's name: option 2 presses
        // menuSelectNews/selectedOption2.
        press("menuSelectNews/selectedOption" + std::to_string(option));
        game.runFrames(2);
        ASSERT_TRUE(game.shows(page));
    }
    void backToChooser() {
        game.press(engine::Key::Escape);
        game.runFrames(1);
        ASSERT_TRUE(game.shows(ScreenId::menuSelectNews));
    }

    // Starts from the main screen and ends on the economy news page, which is why checkEconomyPage
    // opens nothing and has to run first. The wait is bounded by 30, so a turn that never reaches
    // the page fails instead of hanging.
    void passTurn() {
        press("showGameMainScreen/passTurnClicked");
        ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::showGameNewsEconomy); }, 30));
        game.runFrames(2);
    }

    // Region 7 after the pass: every other country's economy news, by country, in table order.
    void checkEconomyPage() {
        SCOPED_TRACE("economy news");
        // Nothing is sorted here: row i is compared with the i-th item left after the player's own
        // are dropped, so stored order and shown order have to agree.
        std::vector<TblEconomyNews> expected;
        for (const auto& n : db().getEconomyNews())
            if (n->EconomyPlayerID != kPlayer) expected.push_back(*n);
        checkEconomyRows(expected, " ");
    }
    // Shared by both views of the page, which differ in the country name: the region view puts a
    // space before it, the own news view does not.
    void checkEconomyRows(const std::vector<TblEconomyNews>& expected, const std::string& namePrefix) {
        const std::vector<GameObject*> rows = rowsOf(ScreenId::showGameNewsEconomy);
        // Ends the check on a mismatch, because the loop indexes both lists with the same i.
        ASSERT_EQ(rows.size(), expected.size());
        economyRows += static_cast<int>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TblEconomyNews& n = expected[i];
            SCOPED_TRACE("economy row " + std::to_string(i));
            EXPECT_EQ(spriteAt(*rows[i], "0/0/0"), Map::CountryLeaderImageSprite(n.EconomyPlayerID));
            EXPECT_EQ(textAt(*rows[i], "0/0/1"), namePrefix + Map::CountryText(n.EconomyPlayerID));
            EXPECT_EQ(spriteAt(*rows[i], "0/1/0"),
                      Economy::economyNewsTypeImageSprite(n.EconomyType, n.EconomyUnitType));
            const std::string sentence = textAt(*rows[i], "0/2/0");
            const std::vector<std::string> wordings = economySentences(n);
            // The page drew its wording when it made the row, so either one is right; the leading
            // space belongs to the row, not to the sentence.
            EXPECT_TRUE(sentence == " " + wordings[0] || sentence == " " + wordings[1]) << sentence;
        }
    }

    // The player's own economy news, chosen in the country chooser.
    void checkOwnEconomyNews() {
        SCOPED_TRACE("own economy news");
        // The picker context and the reload flag are set before the chooser opens; with this
        // context, pressing a country leads to the economy news page.
        handler().selectScreenForCountryID = PickerContext::EconomyNews;
        handler().menuSelectCountryReloadOnce = true;
        enter(ScreenId::menuSelectCountry);
        press("menuSelectCountry/selectCountry" + std::to_string(kPlayer));
        game.runFrames(2);
        ASSERT_TRUE(game.shows(ScreenId::showGameNewsEconomy));
        std::vector<TblEconomyNews> expected;
        // Here the player's items are the whole list, the very ones checkEconomyPage leaves out,
        // so the two checks together cover every economy item of the turn.
        for (const auto& n : db().getEconomyNewsByCountryID(kPlayer)) expected.push_back(*n);
        checkEconomyRows(expected, "");
    }

    void checkGeneralPage() {
        SCOPED_TRACE("general news");
        openFromChooser(2, ScreenId::showGameNewsGeneral);
        const auto news = db().getGeneralNewsID(kPlayer);
        // The page is read on two visits in the same turn: the second must show the same rows as
        // the first, neither doubled nor gone.
        for (int visit = 0; visit < 2; ++visit) {
            const std::vector<GameObject*> rows = rowsOf(ScreenId::showGameNewsGeneral);
            ASSERT_EQ(rows.size(), news.size()) << "visit " << visit;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(spriteAt(*rows[i], "2/0"), News::generalNewsImageName(news[i]->NewsType));
                EXPECT_EQ(textAt(*rows[i], "1/0/1"), " " + News::generalNewsText(news[i]->NewsType, news[i]->NewsData));
            }
            backToChooser();
            // Reopened after the first visit only, so the check ends on the chooser.
            if (visit == 0) openFromChooser(2, ScreenId::showGameNewsGeneral);
        }
    }

    // All countries: every item with a country 1 to 17 on either side, by acting country.
    void checkRelationsPage() {
        SCOPED_TRACE("relations news");
        openFromChooser(4, ScreenId::showGameNewsRelations);
        game.runFrames(2);
        // An item between two outside powers belongs to no country of the map and is not expected;
        // one country of the map on either side is enough.
        std::vector<TblRelationsNews> expected;
        for (const auto& n : db().getRelationsNews())
            if (countries::isCountry(n->PrimaryRPlayerID) || countries::isCountry(n->TargetRPlayerID))
                expected.push_back(*n);
        const std::vector<GameObject*> rows = rowsOf(ScreenId::showGameNewsRelations);
        ASSERT_EQ(rows.size(), expected.size());
        relationsRows += static_cast<int>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TblRelationsNews& n = expected[i];
            SCOPED_TRACE("relations row " + std::to_string(i));
            EXPECT_EQ(spriteAt(*rows[i], "0/0"), Map::CountryLeaderImageSprite(n.PrimaryRPlayerID));
            EXPECT_EQ(spriteAt(*rows[i], "0/1"), Map::CountryLeaderImageSprite(n.TargetRPlayerID));
            // rfind with position 0 matches only at the start, so this is a prefix test. The
            // sentence and the line break must be there, while the second line after them is not
            // compared.
            EXPECT_EQ(textAt(*rows[i], "0/2/0").rfind(relationsSentence(n) + "\r\n ", 0), 0u)
                << textAt(*rows[i], "0/2/0");
        }
        backToChooser();
    }

    // The spy news aimed at the player; each row opens its report, whose Back returns.
    void checkSpyPage() {
        SCOPED_TRACE("spy news");
        openFromChooser(5, ScreenId::showGameNewsSpy);
        // Only news aimed at the player is fetched, and the page has to show exactly as many rows.
        const auto news = db().getSpyNews(kPlayer);
        std::vector<GameObject*> rows = rowsOf(ScreenId::showGameNewsSpy);
        ASSERT_EQ(rows.size(), news.size());
        spyRows += static_cast<int>(rows.size());
        for (std::size_t i = 0; i < news.size(); ++i) {
            const TblSpyNews& n = *news[i];
            SCOPED_TRACE("spy row " + std::to_string(i));
            // The rows are fetched again for every item, because the screen has been left and
            // reopened since the last pass and earlier pointers may no longer be the rows shown.
            rows = rowsOf(ScreenId::showGameNewsSpy);
            ASSERT_EQ(rows.size(), news.size());
            EXPECT_EQ(spriteAt(*rows[i], "0/0/0"), Spy::CheckSpyImage(n.SpyOPData));
            EXPECT_EQ(textAt(*rows[i], "0/1/0"),
                      " " + News::CheckSpyType(n.SpyOPData) + " - " + News::CheckSpyNewsStatus(n.SpyOPData));
            pressRow(*rows[i], "0/2/0");
            ASSERT_TRUE(game.shows(ScreenId::showGameNewsSpyResults));
            // newID is how the report knows its item, so a row wired to the wrong item fails here
            // even if the two reports read alike.
            EXPECT_EQ(handler().newID, n.SpyID);
            EXPECT_EQ(game.textOf("showGameNewsSpyResults/spyText1"), News::GetSpyText3ByOP(n.SpyOPData));
            // Back to the list before the next pass, which needs the page open to find its rows.
            game.press(engine::Key::Escape);
            game.runFrames(2);
            ASSERT_TRUE(game.shows(ScreenId::showGameNewsSpy));
        }
        backToChooser();
    }

    // Every war item, by attacker; each with a report opens it.
    void checkWarPage() {
        SCOPED_TRACE("war news");
        openFromChooser(6, ScreenId::showGameNewsWar);
        const auto news = db().getWarNews();
        std::vector<GameObject*> rows = rowsOf(ScreenId::showGameNewsWar);
        ASSERT_EQ(rows.size(), news.size());
        warRows += static_cast<int>(rows.size());
        for (std::size_t i = 0; i < news.size(); ++i) {
            const TblWarNews& n = *news[i];
            SCOPED_TRACE("war row " + std::to_string(i) + ", code " + std::to_string(n.WarType));
            rows = rowsOf(ScreenId::showGameNewsWar);
            ASSERT_EQ(rows.size(), news.size());
            // The attacker's picture depends on the kind of action and its outcome as well as on
            // the country; the defender's takes neither.
            EXPECT_EQ(spriteAt(*rows[i], "0/0"), gameNewsWarAttackerPicture(handler(), handler().DifficultyX,
                                                                            n.PrimaryWPlayerID, n.WarType, n.WarWin));
            EXPECT_EQ(spriteAt(*rows[i], "0/1"),
                      gameNewsWarDefenderPicture(handler(), handler().DifficultyX, n.TargetWPlayerID));
            const std::string sentence = textAt(*rows[i], "0/2/0");
            // warSentence loads this item's battle data into the handler as a side effect, so the
            // handler's result fields change with every row checked.
            EXPECT_EQ(sentence, " " + warSentence(handler(), n));
            // Made only to ask whether the row has a report: it carries the id, the action and the
            // number of battle data elements, and its three texts stay empty.
            const GameNewsWarData record(n.WarID, n.WarType, static_cast<int>(n.WarBattleData.size()), "", "", "");
            // A row without a report has its pictures and sentence checked but is not pressed.
            if (!gameNewsWarHasReport(record)) continue;
            pressRow(*rows[i], "0/3");
            ASSERT_TRUE(game.shows(ScreenId::showGameNewsWarResults));
            EXPECT_EQ(handler().newID, n.WarID);
            // substr(1) drops the row's leading space. The title has to contain the sentence but
            // may hold more around it.
            EXPECT_TRUE(contains(game.textOf("showGameNewsWarResults/titleTextAttacker"), sentence.substr(1)));
            game.press(engine::Key::Escape);
            game.runFrames(2);
            ASSERT_TRUE(game.shows(ScreenId::showGameNewsWar));
        }
        backToChooser();
    }

    // Declared in the fixture, so every test starts its own game in SetUp.
    GameDriver game;
    // Rows checked over the whole game, page by page.
    int economyRows = 0, relationsRows = 0, spyRows = 0, warRows = 0;
};

// The pass leaves the economy page open and one step back reaches the chooser, where the next four
// checks begin and end. The own news check comes last because it opens the country chooser
// directly and finishes on the economy page.
TEST_F(NewsDigest, EveryPageListsTheTurnsNewsOnceAfterEachPass) {
    for (int turn = 1; turn <= kTurns; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        passTurn();
        // Without the economy page open, every check below would fail for the same reason, so the
        // test stops at the pass.
        if (HasFatalFailure()) return;
        checkEconomyPage();
        backToChooser();
        checkGeneralPage();
        checkRelationsPage();
        checkSpyPage();
        checkWarPage();
        checkOwnEconomyNews();
        if (HasFatalFailure()) return;
        // The next pass presses a button of the main screen, so that screen has to be up again.
        enter(ScreenId::showGameMainScreen);
    }
    // The seed gives a digest worth reading: the checks above ran over real rows.
    EXPECT_GT(economyRows, 0);
    // With no items at all the loops would compare nothing and still pass; a total above 0 shows
    // that rows were compared on this page.
    EXPECT_GT(relationsRows, 0);
    EXPECT_GT(spyRows, 0);
    EXPECT_GT(warRows, 0);
}

}  // namespace
