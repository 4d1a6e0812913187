// The economy news page in a running game: the other countries' purchases by region or for one
// country, the no-news view, the fills of its first frames, its filter controls, the border repair
// of the first showing of a turn, and the ways back to the news chooser.
#include "screens/news/show_game_news_economy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "news/gif_player.h"
#include "news/news.h"
#include "rules/economy/economy.h"
#include "rules/economy/weapons.h"
#include "screens/ingame/in_game_fixture.h"
#include "screens/shared/country_picker_rows.h"
#include "screens/shared/region_filter.h"
#include "state/codes/economy_news.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "support/fakes/scripted_random.h"
#include "text/language.h"
#include "world/borders.h"
#include "world/losing.h"
#include "world/map.h"

namespace {

using ingame::kCountry;
using Shown = std::vector<ScreenId>;
using engine::testing::ScopedGameRandom;
using engine::testing::ScopedPresentationRandom;

// Every purchase made here has this one weapon type, so expected pictures and sentences differ
// only by country and units.
constexpr int kTanks = WeaponTypes::Tanks;

// One list row as the page displays it. Equality compares all four strings, so a changed leading
// blank in a name or sentence is enough to fail a comparison.
struct Row {
    std::string portrait, name, picture, sentence;
    friend bool operator==(const Row&, const Row&) = default;
};
// Lets a failed comparison print the rows as readable text.
std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << r.portrait << " | " << r.name << " | " << r.picture << " | " << r.sentence;
}

// A batch of tanks a country made itself: its sentence has one wording.
struct Purchase {
    int country;
    int units;
};

class EconomyNewsPageOfARun : public ::testing::Test {
protected:
    // The handler and database references below are bound from this object, so it must stay
    // declared before them: members are initialised in declaration order.
    ingame::InGame g;
    Zimo_Handler& h = g.handler();
    Database& db = *g.game.context().db;

    void SetUp() override {
        // The playing country is loaded first, then the economy news is emptied, so every count
        // and row a test sees comes from purchases it added itself or from a turn it passed.
        h.getPlayingCountryData();
        economyNews().clear();
    }

    Table<TblEconomyNews>& economyNews() { return g.game.context().saves->game().tblEconomyNews; }
    showGameNewsEconomy& page() { return g.game.screen<showGameNewsEconomy>(ScreenId::showGameNewsEconomy); }
    engine::GameObject& pageObject() { return g.game.screenObject(ScreenId::showGameNewsEconomy); }

    // Ids run on from the table's count: after the clearing in SetUp the first purchase gets 1,
    // the next 2. That keeps them unique only while nothing is removed between calls. The country
    // is passed both as the buyer and, in the place where a foreign purchase names its supplier,
    // as its own supplier; rowOf makes the same pairing for the expected sentence.
    void add(const std::vector<Purchase>& purchases) {
        for (const Purchase& p : purchases) {
            const int id = db.countEconomyNews() + 1;
            db.addEconomyNews(std::make_shared<TblEconomyNews>(id, p.country, EconomyNewsKind::Weapons, kTanks, 10,
                                                               p.units, p.country, h.TurnPassX));
        }
    }

    // Opened as the news chooser opens it: every country, no country chosen, the filter to apply.
    void openFromChooser() {
        h.selectedRegionDone = RegionCode::EveryCountry;
        h.DCountryID = 0;
        // False marks the filter as new, so the page fills in its first frame and again in its
        // second. Both frames are run, so callers read the rows of the second fill.
        page().runRegion = false;
        g.show(ScreenId::showGameNewsEconomy);
        g.game.runFrames(2);
    }
    // Shown with the filter as it stands, its list already made for it.
    void showWithFilter(int region, int country) {
        h.selectedRegionDone = region;
        h.DCountryID = country;
        // Set before the showing, since this is what tells the page not to treat the filter as
        // new; it then fills once, in the first frame.
        page().runRegion = true;
        g.show(ScreenId::showGameNewsEconomy);
        g.game.runFrames(2);
    }

    // Reads the rows back from the page's objects by child position, in list order. The results of
    // childAtPath and getComponent are used without a null check, so a change to the row layout
    // crashes here instead of failing an expectation; the paths must change together with it.
    std::vector<Row> rows() {
        std::vector<Row> out;
        engine::GameObject& list = *pageObject().findDeep("Container");
        for (std::size_t i = 0; i < list.childCount(); ++i) {
            engine::GameObject& row = *list.child(i);
            // A refill replaces the rows, and a destroyed one can still be among the children.
            // Without this skip the rows of the previous fill could be counted as well.
            if (row.destroyed()) continue;
            auto sprite = [&](const char* path) {
                return row.childAtPath(path)->getComponent<engine::Image>()->spriteName();
            };
            auto text = [&](const char* path) { return row.childAtPath(path)->getComponent<engine::Text>()->text(); };
            out.push_back({sprite("0/0/0"), text("0/0/1"), sprite("0/1/0"), text("0/2/0")});
        }
        return out;
    }
    // Expected text takes the same direction handling for the current language as displayed text,
    // so comparisons do not depend on how that language is laid out.
    static std::string shown(const std::string& text) {
        return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
    }
    // The blank before the name depends on the filter: the every-country list has it, the
    // one-country list does not. The sentence starts with a blank in both. For Iran with 7 units
    // and leadingBlank false, only the name loses its blank.
    static Row rowOf(const Purchase& p, bool leadingBlank) {
        return {Map::CountryLeaderImageSprite(p.country),
                shown((leadingBlank ? " " : "") + Map::CountryText(p.country)),
                Economy::economyNewsTypeImageSprite(EconomyNewsKind::Weapons, kTanks),
                shown(" " + News::EconomyNewsText(EconomyNewsKind::Weapons, kTanks, p.units, p.country, p.country))};
    }

    bool showsList() { return g.game.isVisible("showGameNewsEconomy/show_news_content"); }
    bool showsNoNews() { return g.game.isVisible("showGameNewsEconomy/NoNewsScreen"); }

    // Every country's border row, copied.
    std::vector<std::vector<int>> borderRows() {
        std::vector<std::vector<int>> out;
        for (int c : countries::all()) out.push_back(db.getBorderDataByPlayerID(c).at(0)->BorderData.toVector());
        return out;
    }
    // Every border flag dropped, the forces kept: what the repair must set right.
    void dropBorderFlags() {
        for (int c : countries::all()) {
            std::vector<int> row = db.getBorderDataByPlayerID(c).at(0)->BorderData.toVector();
            // The flag is the first of each group of six values, so indexes 0, 6, 12 and so on
            // become 0 while the five values after each are kept. The row is edited as a copy and
            // written back whole.
            for (std::size_t k = 0; k < row.size(); k += 6) row[k] = 0;
            db.updateBorders(std::make_shared<TblBorders>(c, IntArray(std::move(row))));
        }
    }
};

// Shown once already, as after the first turn of a run: its filter is the openers' from now on.
class EconomyNewsPage : public EconomyNewsPageOfARun {
protected:
    // The base SetUp must come first, as it loads the country and empties the news. The page is
    // then shown for one frame and left for the chooser. Clearing the recorded sounds comes last,
    // because this showing has no news and would otherwise leave its own sounds in the lists that
    // tests compare exactly.
    void SetUp() override {
        EconomyNewsPageOfARun::SetUp();
        g.show(ScreenId::showGameNewsEconomy);
        g.game.runFrames(1);
        g.show(ScreenId::menuSelectNews);
        g.game.fakes().sound->calls.clear();
        g.game.fakes().sound->plays.clear();
    }
};

// The order is deliberate test data: Iran appears twice with the player's purchase in between, and
// Egypt comes last. A list that merely kept table order, or that reordered one country's items,
// would therefore differ from the expected one.
const std::vector<Purchase> kTurnsPurchases{
    {countries::Iraq, 4}, {countries::Iran, 7}, {kCountry, 9}, {countries::Iran, 2}, {countries::Egypt, 5}};

TEST_F(EconomyNewsPage, EveryCountryListsTheOthersByCountryEachInTableOrder) {
    add(kTurnsPurchases);
    openFromChooser();
    const Purchase iran7{countries::Iran, 7}, iran2{countries::Iran, 2};
    EXPECT_EQ(rows(), (std::vector<Row>{rowOf({countries::Egypt, 5}, true), rowOf(iran7, true), rowOf(iran2, true),
                                        rowOf({countries::Iraq, 4}, true)}))
        << "the player's own purchase is left out";
    // The count covers the whole table, the player's purchase included, so it is 5 although only
    // four rows are listed.
    EXPECT_EQ(page().economyNews, 5);
    EXPECT_TRUE(showsList());
    EXPECT_FALSE(showsNoNews());
    EXPECT_FALSE(g.game.isVisible("showGameNewsEconomy/titleTextNoNews"));
    EXPECT_EQ(g.game.textOf("showGameNewsEconomy/title"), "economy_news");
    EXPECT_EQ(h.showScreenNumber, 10);
    EXPECT_EQ(h.VerifyScreen, 10);
}

// The indicator decides which view appears, not the number of rows. With one country chosen it
// counts that country's news: 2 for Iran, 1 for the player, 0 for Jordan. With any other filter
// here it counts all 5, so Europe gives an empty list view, while Jordan gives the no-news view.
TEST_F(EconomyNewsPage, EachFilterListsItsRows) {
    add(kTurnsPurchases);
    struct Case {
        const char* name;
        int region, country;
        std::vector<Row> rows;
        int indicator;
    };
    const std::vector<Case> cases{
        {"one country",
         RegionCode::OneCountry,
         countries::Iran,
         {rowOf({countries::Iran, 7}, false), rowOf({countries::Iran, 2}, false)},
         2},
        {"the player's own country, named without a blank",
         RegionCode::OneCountry,
         kCountry,
         {rowOf({kCountry, 9}, false)},
         1},
        {"a country without news", RegionCode::OneCountry, countries::Jordan, {}, 0},
        {"a region without members", RegionCode::Europe, 0, {}, 5},
        {"no region chosen", 0, 0, {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showWithFilter(c.region, c.country);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(page().economyNews, c.indicator);
        EXPECT_EQ(showsList(), c.indicator != 0);
        EXPECT_EQ(showsNoNews(), c.indicator == 0);
    }
}

// One item exists, so the count is 1 and the list view is chosen, yet the every-country filter
// leaves out the player's own item and no row remains.
TEST_F(EconomyNewsPage, OnlyThePlayersOwnNewsShowsAnEmptyList) {
    add({{kCountry, 3}});
    openFromChooser();
    EXPECT_EQ(page().economyNews, 1);
    EXPECT_TRUE(showsList());
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(g.game.soundsPlayed().empty()) << "with news the page plays nothing";
}

TEST_F(EconomyNewsPage, WithoutNewsShowsTheNoNewsViewItsSoundAndAnimation) {
    openFromChooser();
    EXPECT_TRUE(showsNoNews());
    EXPECT_FALSE(showsList());
    EXPECT_EQ(g.game.textOf("showGameNewsEconomy/titleTextNoNews"), "no_news");
    // Comparing the whole vector also proves that nothing else was played; this holds because
    // SetUp cleared the earlier sounds.
    EXPECT_EQ(g.game.soundsPlayed(), std::vector<std::string>{"nonews"});
    EXPECT_TRUE(g.game.fakes().sound->calls.back().loop);
    const auto* player = pageObject().findDeep("gifPlayer")->getComponent<GifPlayer>();
    ASSERT_NE(player->gifData, nullptr) << "the shipped sheets hold the no-news animation";
    // Only part of the texture name is checked, so other text around it does not matter.
    EXPECT_NE(player->gifData->texture->name.find("nonews_l"), std::string::npos);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(showGameNewsEconomy::updateData) << "the page fills without news as well";
}

// A filter newly chosen fills at the first frame and again at the second, through the showing's
// request; a list already made for its filter fills once. Each fill refreshes the page.
TEST_F(EconomyNewsPage, FillsAtTheFirstTwoFramesOnlyWhenTheFilterIsNew) {
    add(kTurnsPurchases);
    struct Case {
        bool runRegion;
        std::vector<int> fillsByFrame;  // refreshes that followed a fill, after frames 1, 2 and 3
    };
    for (const Case& c : {Case{false, {1, 2, 2}}, Case{true, {1, 1, 1}}}) {
        SCOPED_TRACE(c.runRegion ? "the list made for its filter" : "a new filter");
        h.selectedRegionDone = RegionCode::EveryCountry;
        page().runRegion = c.runRegion;
        g.show(ScreenId::showGameNewsEconomy);
        // The baseline is taken after the showing, so refreshes made by the showing itself are not
        // mistaken for fills.
        const int shownRefreshes = page().refreshCount();
        EXPECT_TRUE(showGameNewsEconomy::updateData);
        for (std::size_t frame = 0; frame < c.fillsByFrame.size(); ++frame) {
            g.game.runFrames(1);
            EXPECT_EQ(page().refreshCount() - shownRefreshes, c.fillsByFrame[frame]) << "frame " << frame + 1;
            // Five purchases less the player's own give 4, and the second fill must leave 4 as
            // well, not 8.
            EXPECT_EQ(rows().size(), 4u) << "the rows are made anew, never added to";
        }
        EXPECT_TRUE(page().runRegion);
        EXPECT_FALSE(showGameNewsEconomy::updateData);
    }
}

// Jordan has no news, so the showing counts 0 and picks the no-news view. The press then changes
// the filter and makes Iran's row, but neither the count nor the view follows until the page is
// shown again.
TEST_F(EconomyNewsPage, TheAllCountriesControlRefillsWithoutCountingTheNewsAgain) {
    add({{countries::Iran, 7}});
    showWithFilter(RegionCode::OneCountry, countries::Jordan);
    ASSERT_TRUE(showsNoNews());
    ASSERT_TRUE(g.game.pressButton("showGameNewsEconomy/showAllCountriesData"));
    EXPECT_EQ(h.selectedRegionDone, RegionCode::EveryCountry);
    EXPECT_EQ(h.DCountryID, 0);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsEconomy});
    EXPECT_EQ(rows(), std::vector<Row>{rowOf({countries::Iran, 7}, true)});
    EXPECT_EQ(page().economyNews, 0) << "counted at show time only";
    EXPECT_TRUE(showsNoNews());
}

// Opening the menu already drops the chosen country, Iran, before any region is picked. The choice
// then leads back to the page, where one frame is enough to fill the list for the new filter: four
// rows with Egypt first, its name again with the leading blank.
TEST_F(EconomyNewsPage, TheRegionMenuComesBackWithItsChoice) {
    add(kTurnsPurchases);
    showWithFilter(RegionCode::OneCountry, countries::Iran);
    ASSERT_TRUE(g.game.pressButton("showGameNewsEconomy/showRegionSelection"));
    ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectRegionScreen});
    EXPECT_EQ(h.DCountryID, 0);
    EXPECT_FALSE(g.game.isVisible("menuSelectRegionScreen/showalliance")) << "no diplomacy filters here";
    ASSERT_TRUE(g.game.pressButton("menuSelectRegionScreen/All"));
    ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsEconomy});
    g.game.runFrames(1);
    EXPECT_EQ(rows().size(), 4u);
    EXPECT_EQ(rows().front().name, shown(" " + Map::CountryText(countries::Egypt)));
}

// Choosing the player's own country lists its purchase, which the every-country list leaves out,
// and the name comes without a blank.
TEST_F(EconomyNewsPage, TheCountryChooserNarrowsTheListToOneCountry) {
    add(kTurnsPurchases);
    openFromChooser();
    ASSERT_TRUE(g.game.pressButton("showGameNewsEconomy/showCountrySelection"));
    ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectCountry});
    EXPECT_EQ(h.selectScreenForCountryID, PickerContext::EconomyNews);
    ASSERT_TRUE(g.game.pressButton("menuSelectCountry/selectCountry" + std::to_string(kCountry)));
    ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsEconomy});
    g.game.runFrames(1);
    EXPECT_EQ(rows(), std::vector<Row>{rowOf({kCountry, 9}, false)});
}

TEST_F(EconomyNewsPage, RowsHaveNoControls) {
    add(kTurnsPurchases);
    openFromChooser();
    engine::GameObject& list = *pageObject().findDeep("Container");
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GT(list.childCount(), 0u);
    for (std::size_t i = 0; i < list.childCount(); ++i)
        EXPECT_EQ(list.child(i)->getComponentInChildren<engine::Button>(), nullptr) << "row " << i;
}

// A purchase from another country's supplier reads one of two wordings, chosen by the presentation
// generator: showing the page never draws from the game's.
TEST_F(EconomyNewsPage, TheWordingOfAForeignPurchaseIsNotAGameDraw) {
    db.addEconomyNews(std::make_shared<TblEconomyNews>(1, countries::Iran, EconomyNewsKind::Weapons, kTanks, 10, 3,
                                                       SupplierIDs::Russia, h.TurnPassX));
    // Both generators are replaced for the length of the test. This one has nothing queued and
    // must never be asked, while the other supplies the wordings.
    ScopedGameRandom noGameDraw;
    ScopedPresentationRandom wording;
    wording.source().queue({60, 40});
    openFromChooser();
    ASSERT_EQ(rows().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test and the rest of the sentence stays open.
    EXPECT_EQ(rows()[0].sentence.rfind(" GAMEDETX407 3 ", 0), 0u) << rows()[0].sentence << ": the second fill's";
    EXPECT_EQ(wording.source().asked.size(), 2u) << "one draw per fill";
    EXPECT_TRUE(noGameDraw.source().asked.empty());
}

// The first showing of a turn rebuilds the 17 border rows; later showings leave them until a
// country is lost, which asks for the repair again.
TEST_F(EconomyNewsPage, RepairsTheBorderRowsOncePerTurnAndAfterALostCountry) {
    // Running the repair directly gives the rows that a repaired table must show; each step below
    // is compared with this copy.
    h.activateBordersFix = true;
    Borders::activateBordersFix(h);
    const auto repaired = borderRows();

    struct Step {
        const char* name;
        bool lostCountry;
        bool repairs;
    };
    h.activateBordersFix = true;  // as every turn pass sets it
    for (const Step s : {Step{"the first showing of the turn", false, true}, Step{"a second showing", false, false},
                         Step{"after a country was lost", true, true}}) {
        SCOPED_TRACE(s.name);
        // The loss comes before the flags are dropped, so whatever it does to them is overwritten
        // and only the page's repair can bring them back.
        if (s.lostCountry) Losing::updateLosing(h, countries::Iraq, 0);
        dropBorderFlags();
        const auto dropped = borderRows();
        // If dropping the flags changed nothing, a repaired table and an untouched one would look
        // the same and the step would prove nothing.
        ASSERT_NE(dropped, repaired);
        openFromChooser();
        EXPECT_EQ(borderRows(), s.repairs ? repaired : dropped);
        EXPECT_FALSE(h.activateBordersFix);
        g.game.press(engine::Key::Escape);
    }
}

// Passing the turn opens the page by itself, and that showing already uses up the turn's repair.
// The flags are dropped only afterwards, so if the visit from the chooser repaired again, the rows
// would no longer equal the dropped ones.
TEST_F(EconomyNewsPage, TheFirstShowingAfterATurnPassFindsTheRepairDone) {
    g.showMainScreenAfterLoad();
    ASSERT_TRUE(g.game.pressButton("showGameMainScreen/passTurnClicked"));
    ASSERT_TRUE(g.game.runUntil([&] { return g.game.shows(ScreenId::showGameNewsEconomy); }, 60));
    EXPECT_FALSE(h.activateBordersFix);
    g.game.press(engine::Key::Escape);
    ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectNews});
    dropBorderFlags();
    const auto dropped = borderRows();
    ASSERT_TRUE(g.game.pressButton("menuSelectNews/selectedOption3"));
    ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsEconomy});
    EXPECT_EQ(borderRows(), dropped) << "one repair a turn";
}

// Uses the base fixture because the page must not have been shown before. The first showing
// overrides the filter asked for here, Iran, with every country, and makes the emptied region
// table again with all 17 countries.
TEST_F(EconomyNewsPageOfARun, ItsFirstShowingSetsEveryCountryAndMakesMissingRegions) {
    g.game.context().saves->game().tblRegion.clear();
    showWithFilter(RegionCode::OneCountry, countries::Iran);
    EXPECT_EQ(h.selectedRegionDone, RegionCode::EveryCountry);
    EXPECT_EQ(h.DCountryID, 0);
    EXPECT_EQ(db.checkRegionCountries(RegionCode::EveryCountry), 17);
    EXPECT_TRUE(page().runRegion) << "cleared, then set by the first frame's fill";
}

TEST_F(EconomyNewsPage, BackThePortraitAndEscapeLeadToTheNewsChooser) {
    for (const std::string way : {"ExitIcon", "menuIcon", "Escape"}) {
        SCOPED_TRACE(way);
        openFromChooser();
        // The counter runs on across the three ways, so each pass compares with its own starting
        // value instead of a fixed number.
        const int stops = g.game.fakes().sound->stops;
        if (way == "Escape")
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton("showGameNewsEconomy/" + way));
        EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectNews});
        EXPECT_GT(g.game.fakes().sound->stops, stops) << "the page's sound stops";
    }
}

TEST_F(EconomyNewsPage, SpeaksItsTopOnlyWithTheScreenReaderOn) {
    // Off is tried first, before a pass with the reader on has set any label that could be taken
    // for the off result.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "screen reader on" : "screen reader off");
        g.game.fakes().screenReader->on = on;
        openFromChooser();
        EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsEconomy/imageViewTop"), on ? "select news" : "");
        if (on) {
            EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsEconomy/showRegionSelection"), "GAMENEW8");
        }
        g.game.press(engine::Key::Escape);
    }
}

}  // namespace
