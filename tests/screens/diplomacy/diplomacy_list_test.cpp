// The diplomacy list: its filters, whose relations it shows, which rows the player may act on
// (the others show a red dot), the portrait that views another country, the top line and the
// region rows a game without them gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rules/diplomacy.h"
#include "screens/diplomacy/diplomacy_list.h"
#include "screens/diplomacy/diplomacy_list_fixture.h"
#include "screens/rows/game_diplomacy_row.h"
#include "screens/shared/region_filter.h"
#include "state/codes/difficulty.h"
#include "world/map.h"

namespace {

using namespace diplomacylist;
namespace Show = DiplomacyShow;
using Ids = std::vector<int>;

// The two sprites actionIcon() is compared with: the arrow marks a row the player may act on, the
// red dot one that ignores taps on its action and relation text.
constexpr const char* kRedDot = "Sprites/drawable-xxxhdpi/icon_reddot";
constexpr const char* kArrow = "Sprites/drawable-xxxhdpi/icon_arrow";

class DiplomacyList : public ::testing::Test {
protected:
    // Declared before h on purpose: members are initialised in declaration order, and h binds to a
    // reference held by g.
    DiplomacyGame g;
    Zimo_Handler& h = g.h;

    // Finds the row afresh on each call, so it reads the icon as the list stands now. A country
    // that is not listed is reported as a failure by rowOf().
    std::string actionIcon(int country) {
        return rowElement(g.rowOf(country), GameDiplomacyTaps::action).getComponent<engine::Image>()->spriteName();
    }
    std::string text(const char* name) { return g.game.textOf(std::string("showGameDiplomacy/") + name); }
};

// --- the filter --------------------------------------------------------------------------------------

struct FilterCase {
    // The filter code handed to viewPlayersRelations, with the countries it must leave, in the
    // order the rows appear.
    int filter;
    Ids listed;
};

// The expected lists follow from kPlayersEntries. Iran's entry is 0, neither war nor alliance, yet
// it passes AlliesOnly and WarsOnly; AlliesListed and WarsListed drop it, leaving just Palestine
// and just Egypt.
TEST_F(DiplomacyList, EachFilterKeepsItsCountriesInCountryOrder) {
    const FilterCase cases[] = {
        {Show::EveryRelation,
         {Egypt, Palestine, Iran, Lebanon, Turkey, Jordan, Iraq, Kuwait, SaudiArabia, UnitedArabEmirates, Yemen, Oman,
          Qatar, Israel, Bahrain, Cyprus}},
        // Allies, and the entries no level names below the holders' codes.
        {Show::AlliesOnly, {Palestine, Iran}},
        {Show::WarsOnly, {Egypt, Iran}},
        {Show::WarsListed, {Egypt}},
        {Show::AlliesListed, {Palestine}},
        // Neighbours at any relation, held ones too.
        {Show::Neighbours, {Egypt, Lebanon, Jordan, Iraq, Kuwait}},
    };
    g.openList();
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.filter);
        g.list().runRegion = false;
        // The filter changes while the list is already open, so a frame has to run before the rows
        // are read.
        viewPlayersRelations(h, c.filter);
        g.game.runFrames(1);
        EXPECT_EQ(g.listedCountries(), c.listed);
        // Each of the six filters leaves at least one country here, so the message for an empty
        // result must stay hidden and the table visible.
        EXPECT_FALSE(g.game.isVisible("showGameDiplomacy/CaseTypeNo"));
        EXPECT_TRUE(g.game.isVisible("showGameDiplomacy/tbl_diplomacy_content"));
    }
}

TEST_F(DiplomacyList, TallyCountsAlliesAndWarsAndNamesTheFilterInForce) {
    h.getPlayerRelationDataX(kPlayer);
    const IntArray row = h.relationsIDX;
    // The loop steps through the filter codes by number. Both counts come from the whole row and
    // not from the filtered part, so they stay at one ally (Palestine) and one war (Egypt)
    // whichever filter is asked for.
    for (int filter = Show::EveryRelation; filter <= Show::Neighbours; ++filter) {
        const DiplomacyTally t = tallyViewedRow(row, filter);
        EXPECT_EQ(t.dipAlliances, 1);
        EXPECT_EQ(t.dipWars, 1);
        EXPECT_EQ(t.typeShowX, filter) << "the own entry is neither war nor alliance";
    }
    // A row without a war or an ally keeps no row under the menu's plain filters.
    const IntArray calm = IntArray::zeros(kByCountry);
    // With no war or ally in the row, the tally reports 0 in place of the filter it was given.
    EXPECT_EQ(tallyViewedRow(calm, Show::WarsListed).typeShowX, 0);
    EXPECT_EQ(tallyViewedRow(calm, Show::AlliesListed).typeShowX, 0);
}

struct EmptyCase {
    int filter;
    const char* message;  // empty: the list stays, empty, without one
};

TEST_F(DiplomacyList, AnAllyOrWarListWithNoneSaysSoAndHidesTheList) {
    std::map<int, int> calm;
    // Each entry that is a level becomes 5, which is neither war nor alliance; Egypt and Palestine
    // both lose theirs this way. Entries that are not levels, such as the holders' codes, keep
    // their values.
    for (const auto& [c, r] : kPlayersEntries) calm[c] = E::isLevel(r) ? 5 : r;
    g.setEntries(kPlayer, calm);
    const EmptyCase cases[] = {
        {Show::AlliesOnly, "GAMEDETX901"},
        {Show::WarsOnly, "GAMEDETX902"},
        {Show::WarsListed, ""},
        {Show::AlliesListed, ""},
    };
    g.openList();
    for (const EmptyCase& c : cases) {
        SCOPED_TRACE(c.filter);
        g.list().runRegion = false;
        viewPlayersRelations(h, c.filter);
        g.game.runFrames(1);
        // One flag drives both visibility checks: the message and the table are never shown
        // together, and one of them always is.
        const bool message = *c.message != '\0';
        EXPECT_EQ(g.game.isVisible("showGameDiplomacy/CaseTypeNo"), message);
        EXPECT_EQ(g.game.isVisible("showGameDiplomacy/tbl_diplomacy_content"), !message);
        if (message) {
            EXPECT_EQ(text("CaseTypeNoTxt"), c.message);
        } else {
            // listedCountries() also compares the number of records with the number of live row
            // objects, so this fails if old rows stay in the container.
            EXPECT_TRUE(g.listedCountries().empty());
        }
    }
}

// --- rows ---------------------------------------------------------------------------------------------

TEST_F(DiplomacyList, RowsShowTheLeaderTheNameAndTheLevel) {
    g.openList();
    // Taken by position; the next check confirms that the first record is Egypt, so the element
    // paths below read Egypt's row.
    engine::GameObject& egypt = *g.rows().front();
    EXPECT_EQ(g.listedCountries().front(), Egypt);
    EXPECT_EQ(rowElement(egypt, "0/0/0").getComponent<engine::Image>()->spriteName(),
              Map::CountryLeaderImageSprite(Egypt));
    // The name carries a leading space, which is part of the text and has to be matched.
    EXPECT_EQ(rowElement(egypt, "0/0/1").getComponent<engine::Text>()->text(), " " + Map::CountryText(Egypt));
    EXPECT_EQ(rowElement(egypt, "1/0/1").getComponent<engine::Text>()->text(), Diplomacy::DiplomacyLevelText(E::AtWar));
    EXPECT_EQ(rowElement(egypt, "1/0/1").getComponent<engine::Text>()->lineSpacing, 1.0f);
}

struct ActionCase {
    int country;
    bool actionable;
};

// Of the eight rows tried, only Jordan's refuses, because its entry is the ownership code of
// Turkey. Lebanon carries the same kind of code but names the player, and Iraq's entry names no
// holder.
TEST_F(DiplomacyList, ThePlayerActsOnLevelsEmptyEntriesOwnHoldingsAndNoHolder) {
    g.openList();
    const ActionCase cases[] = {
        {Egypt, true},  {Palestine, true}, {Iran, true}, {Lebanon, true},
        {Turkey, true}, {Jordan, false},   {Iraq, true}, {Kuwait, true},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.country);
        EXPECT_EQ(actionIcon(c.country), c.actionable ? kArrow : kRedDot);
    }
    // The action and the relation text both open the action menu for the row's country.
    g.tapRow(Lebanon, GameDiplomacyTaps::action);
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectDiplomacyAction));
    EXPECT_FALSE(g.game.shows(ScreenId::showGameDiplomacy));
    // DCountryID is how the tapped row tells the action menu which country it is about.
    EXPECT_EQ(h.DCountryID, Lebanon);

    // The tap above closed the list, so it is opened again before another row can be tapped.
    g.openList();
    g.tapRow(Kuwait, GameDiplomacyTaps::relation);
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectDiplomacyAction));
    EXPECT_EQ(h.DCountryID, Kuwait);

    // A red dot does nothing.
    g.openList();
    // Kuwait's tap left its id here. Clearing it lets the last check show that neither tap on
    // Jordan wrote a country.
    h.DCountryID = 0;
    g.tapRow(Jordan, GameDiplomacyTaps::action);
    g.tapRow(Jordan, GameDiplomacyTaps::relation);
    EXPECT_TRUE(g.game.shows(ScreenId::showGameDiplomacy));
    EXPECT_EQ(h.DCountryID, 0);
}

// Calls rowActionable directly, with the viewed country, the row's country and the entry, so
// entries can be tried that the fixture's row does not hold. 1200 and 1201 are neighbours with
// opposite answers and fix the place where the rule changes.
TEST_F(DiplomacyList, RowActionableFollowsTheEntryTheViewAndTheZombies) {
    h.getPlayingCountryData();
    // Starts with no zombie country, so that in the loop the entry and the viewed country alone
    // decide the answer.
    h.zombiesID = IntArray::zeros(kByCountry);
    const struct {
        int entry;
        bool actionable;
    } cases[] = {
        {E::AtWar, true},
        {E::Allied, true},
        {0, true},
        {E::ownershipCode(kPlayer), true},
        {E::ownershipCode(Turkey), false},
        {E::Independent, false},
        {1200, false},
        {1201, true},
        {E::LeaderAssassinated, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(rowActionable(h, kPlayer, Egypt, c.entry), c.actionable);
        EXPECT_FALSE(rowActionable(h, Turkey, Egypt, c.entry)) << "another country's relations";
    }
    // The marks are indexed by country. Egypt's row now refuses even at war, an entry accepted
    // above, while Iran with the same entry is still accepted.
    h.zombiesID[Egypt] = 1;
    EXPECT_FALSE(rowActionable(h, kPlayer, Egypt, E::AtWar)) << "a zombie country";
    EXPECT_TRUE(rowActionable(h, kPlayer, Iran, E::AtWar));
}

TEST_F(DiplomacyList, ZombieNeighboursAreListedWithTheRedDot) {
    h.getPlayingCountryData();
    // The zombie difficulty and the marks are both stored before the list opens; unlike the test
    // above, this one leaves it to the screen to pick them up.
    h.DifficultyX = Difficulty::Zombies;
    h.updatePlayerCountryDataX();
    IntArray marks = IntArray::zeros(kByCountry);
    marks[Kuwait] = 1;
    g.db().addZombiesData(std::make_shared<TblZombies>(1, marks));
    g.openList();
    g.list().runRegion = false;
    viewPlayersRelations(h, Show::Neighbours);
    g.game.runFrames(1);
    EXPECT_EQ(g.listedCountries(), (Ids{Egypt, Lebanon, Jordan, Iraq, Kuwait}));
    // Kuwait's cease-fire entry gives an arrow in a game without zombies, so the red dot here
    // comes from the mark alone.
    EXPECT_EQ(actionIcon(Kuwait), kRedDot);
    EXPECT_EQ(actionIcon(Egypt), kArrow);
}

// --- the viewed country ------------------------------------------------------------------------

TEST_F(DiplomacyList, APortraitTapViewsThatCountrysRelations) {
    // Syria gets a level in Turkey's row because the test later taps Syria's portrait from
    // Turkey's list, and a portrait responds only at a level.
    g.setEntries(Turkey, {{Egypt, E::Allied}, {Syria, E::AtPeace}, {Iran, E::AtWar}});
    g.openList();
    // rfind with position 0 is a test for the start of the string; the amount is left open.
    EXPECT_EQ(text("wMoney").rfind("money: $", 0), 0u) << text("wMoney");

    g.tapRow(Turkey, GameDiplomacyTaps::portrait);
    EXPECT_EQ(h.diplomacyCountryID, Turkey);
    EXPECT_EQ(h.selectedRegionDone, RegionCode::EveryCountry);
    EXPECT_EQ(h.diplomacyTypeShow, Show::EveryRelation);
    const Ids listed = g.listedCountries();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), Turkey), 0) << "the viewed country is never listed";
    // The viewed country gives up its row and the player gains one: 16 rows before, minus Turkey,
    // plus Syria, makes 16 again.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), Syria), 1);
    // Turkey's levels, every row with the red dot, Turkey's name and leader at the top.
    EXPECT_EQ(g.game.rowCells("showGameDiplomacy/Container").size(), 16u);
    for (int c : listed) EXPECT_EQ(actionIcon(c), kRedDot) << c;
    EXPECT_EQ(text("wMoney"), Map::CountryText(Turkey) + " GAMEBUTTON4");
    EXPECT_EQ(g.game.spriteOf("showGameDiplomacy/imageMoneyTop"), Map::CountryLeaderImageSprite(Turkey));

    // From Turkey's list, the player's own portrait views the player's relations again.
    g.tapRow(Syria, GameDiplomacyTaps::portrait);
    EXPECT_EQ(h.diplomacyCountryID, kPlayer);
    EXPECT_EQ(g.listedCountries().size(), 16u);
    // The arrow is back on Egypt, so the red dots belonged to the view and not to the rows.
    EXPECT_EQ(actionIcon(Egypt), kArrow);
    EXPECT_EQ(g.game.spriteOf("showGameDiplomacy/imageMoneyTop"), "Sprites/drawable-xxxhdpi/m_money");
}

TEST_F(DiplomacyList, OnlyThePortraitOfACountryAtALevelViewsIt) {
    g.openList();
    // None of these four entries is a level: two ownership codes, NoCiviliansLeft and 0. The view
    // stays on the player, so the same list serves every tap, and Kuwait's afterwards.
    for (int c : {Lebanon, Jordan, Iraq, Iran}) {
        g.tapRow(c, GameDiplomacyTaps::portrait);
        EXPECT_EQ(viewedCountry(h), kPlayer) << c;
    }
    g.tapRow(Kuwait, GameDiplomacyTaps::portrait);
    EXPECT_EQ(viewedCountry(h), Kuwait);
}

TEST_F(DiplomacyList, TheViewedCountryIsThePlayersForTheOwnIdZeroAndBelow) {
    h.getPlayingCountryData();
    // The player's own id, 0 and a negative id all resolve to the player; a value such as Oman's
    // stands for itself.
    for (int id : {kPlayer, 0, -3}) {
        h.diplomacyCountryID = id;
        EXPECT_TRUE(viewsPlayersCountry(h)) << id;
        EXPECT_EQ(viewedCountry(h), kPlayer) << id;
    }
    h.diplomacyCountryID = Oman;
    EXPECT_EQ(viewedCountry(h), Oman);
}

TEST_F(DiplomacyList, TheMoneyLineGroupsTheDigits) {
    h.getPlayingCountryData();
    // Stored before the list opens, since the top line is read from the game's data: 1234567
    // becomes 1,234,567.
    h.MoneyX = 1234567;
    h.updatePlayerCountryDataX();
    g.openList();
    EXPECT_EQ(text("wMoney"), "money: $1,234,567 million");
}

// --- the list's own buttons --------------------------------------------------------------------------

TEST_F(DiplomacyList, TheEveryCountryAndOwnRelationsButtonsResetTheView) {
    g.openList();
    g.tapRow(Turkey, GameDiplomacyTaps::portrait);
    // Without this the reset checked below could pass simply because the view had never left the
    // player.
    ASSERT_EQ(h.diplomacyCountryID, Turkey);
    ASSERT_TRUE(g.game.pressButton("showGameDiplomacy/showAllCountries"));
    EXPECT_EQ(h.diplomacyCountryID, kPlayer);
    EXPECT_EQ(g.listedCountries().size(), 16u);
    EXPECT_EQ(actionIcon(Egypt), kArrow);

    g.tapRow(Turkey, GameDiplomacyTaps::portrait);
    ASSERT_TRUE(g.game.pressButton("showGameDiplomacy/backDiplomacy"));
    EXPECT_EQ(h.diplomacyCountryID, kPlayer);
    EXPECT_EQ(h.selectedRegionDone, RegionCode::EveryCountry);
    EXPECT_EQ(actionIcon(Egypt), kArrow);
}

TEST_F(DiplomacyList, TheMenuRegionAndBackButtonsLeaveTheList) {
    g.openList();
    ASSERT_TRUE(g.game.pressButton("showGameDiplomacy/loadDiplomacyMainMenu"));
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectDiplomacyMain));
    EXPECT_FALSE(g.game.shows(ScreenId::showGameDiplomacy));

    g.openList();
    // Set to something other than EveryRelation, so that the check after the press proves the
    // region button resets the filter.
    h.diplomacyTypeShow = Show::WarsListed;
    ASSERT_TRUE(g.game.pressButton("showGameDiplomacy/showRegionSelection"));
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectRegionScreen));
    EXPECT_EQ(h.diplomacyTypeShow, Show::EveryRelation);
    EXPECT_FALSE(g.list().runRegion);

    g.openList();
    ASSERT_TRUE(g.game.pressButton("showGameDiplomacy/ExitIcon"));
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectMain));

    // Escape shows the menu without refreshing it.
    g.openList();
    // Counted after the list is open and just before the key is pressed, so only a refresh caused
    // by Escape could change it.
    const int refreshes = g.game.screen<Screen>(ScreenId::menuSelectMain).refreshCount();
    g.game.press(engine::Key::Escape);
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectMain));
    EXPECT_EQ(g.game.screen<Screen>(ScreenId::menuSelectMain).refreshCount(), refreshes);
}

TEST_F(DiplomacyList, EachShowingRebuildsFromNothing) {
    g.openList();
    g.openList();
    // Rows left over from the first showing would make this 32.
    EXPECT_EQ(g.rows().size(), 16u);
    EXPECT_EQ(h.showScreenNumber, 4);
    EXPECT_EQ(h.VerifyScreen, 4);
}

// --- regions ------------------------------------------------------------------------------------------

TEST_F(DiplomacyList, AGameWithoutRegionsGetsTheEveryCountryRegionAtTheFirstShowing) {
    g.game.context().saves->game().tblRegion.clear();
    // Confirms that the table really is empty, so the rows counted next were added by opening the
    // list.
    ASSERT_EQ(g.db().checkRegionCountriesAdded(), 0);
    g.openList();
    EXPECT_EQ(g.db().checkRegionCountriesAdded(), kCountryCount);
    EXPECT_EQ(g.db().getRegionData(RegionCode::EveryCountry).size(), static_cast<std::size_t>(kCountryCount));
    EXPECT_EQ(g.listedCountries().size(), 16u);
    // Regions already there are left alone.
    ensureRegionRows(g.db());
    // A second round of additions would push the count past kCountryCount.
    EXPECT_EQ(g.db().checkRegionCountriesAdded(), kCountryCount);
}

TEST_F(DiplomacyList, RegionZeroListsNothingWithoutAMessage) {
    g.openList();
    h.selectedRegionDone = 0;
    // The region is written straight into the handler, so the list is told by hand to rebuild in
    // the next frame.
    g.list().activateUpdate = true;
    g.game.runFrames(1);
    EXPECT_TRUE(g.listedCountries().empty());
    EXPECT_FALSE(g.game.isVisible("showGameDiplomacy/CaseTypeNo"));
}

}  // namespace

namespace {

using namespace diplomacylist;

TEST(DiplomacyListReader, WithTheScreenReaderTheLevelNamesItsCountryAndTheControlsSpeak) {
    DiplomacyGame g;
    // Switched on before the list opens, so the rows and labels are built with the reader active.
    // The level's text then starts with the country, where it otherwise holds the level alone.
    g.game.fakes().screenReader->on = true;
    g.openList();
    engine::GameObject& egypt = g.rowOf(Egypt);
    EXPECT_EQ(rowElement(egypt, "1/0/1").getComponent<engine::Text>()->text(),
              " " + Map::CountryText(Egypt) + " - " + Diplomacy::DiplomacyLevelText(E::AtWar));
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameDiplomacy/imageViewTop"), "GAMEUPDATE1005");
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameDiplomacy/backDiplomacy"), "relations select");
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameDiplomacy/ExitIcon"), "BACK");
}

TEST(DiplomacyListRightToLeft, TheLevelsLinesStackUpwardsInArabic) {
    DiplomacyGame g;
    // The language has to be set before the rows are built. The same text element has a line
    // spacing of 1.0 in the left-to-right test.
    g.game.context().saves->PlayerSettings().langID = 2;
    g.openList();
    EXPECT_EQ(rowElement(g.rowOf(Egypt), "1/0/1").getComponent<engine::Text>()->lineSpacing, -1.0f);
}

}  // namespace
