// The world statistics as a player uses them: opened from the single-player setup, a row for each
// country with its flag, name and starting forces (with group separators), built again at every
// showing and removed when hidden; under the screen reader each value reads after its label as a
// bare number; Back and Escape return to the setup of the game's kind.
#include "screens/start/show_game_world_statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/text.h"
#include "screens/scene/screen_table.h"
#include "screens/start/world_statistics.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_services.h"
#include "support/game_driver.h"
#include "world/map.h"

namespace {

using engine::testing::GameDriver;

// Both rowCells and object take this path; its direct children are the rows, one for each country.
constexpr const char* kRows = "showGameWorldStatistics/WorldMilitaryPowerList/Viewport/Content";

// Each instance starts a whole game of its own, so a test that needs a different start, such as
// the screen reader on, builds a second one rather than changing the first.
struct Statistics {
    GameDriver game;

    // The reader is switched on before start, so the game comes up with it already on. The login
    // count is written after start, into the player settings of the running game's save manager.
    explicit Statistics(bool screenReader = false) {
        game.fakes().screenReader->on = screenReader;
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
    }
    Zimo_Handler& handler() { return game.handler(); }

    // Opens a screen as another does: its flag set, shown, the others hidden.
    void open(ScreenId id) {
        // Everything shown is hidden first, so a later comparison with shownScreens finds only
        // what the test itself led to.
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        // The table row holds a pointer to a member of the handler, and .* applies it, so one line
        // serves each screen. The flag is set before setActive, so code that runs at activation
        // already finds it set.
        handler().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
        game.runFrames(1);
    }
    // Takes the player's way in, through the setup's button. It also proves the setup was hidden,
    // because the list of shown screens must equal exactly one entry. ASSERT needs a function
    // returning void, and a failure leaves this helper only, not the calling test.
    void openFromSetup() {
        open(ScreenId::showGameStartNewSinglePlayer);
        ASSERT_TRUE(game.pressButton("showGameStartNewSinglePlayer/loadWorldStatistics"));
        ASSERT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameWorldStatistics});
    }
    // A destroyed child can still be listed under its parent, so children so marked are left out;
    // childCount alone would count rows already given up.
    std::size_t rowCount() {
        std::size_t n = 0;
        engine::GameObject& content = game.object(kRows);
        for (std::size_t i = 0; i < content.childCount(); ++i)
            if (!content.child(i)->destroyed()) ++n;
        return n;
    }
    // The text of the cell at a child index of row r's cells.
    std::string cellText(std::size_t r, std::size_t index) {
        // The cells hang under the row's first child, not under the row itself. Index 1 is the
        // name, and the values stand at the odd indexes from 3 to 23.
        return game.object(kRows).child(r)->child(0)->child(index)->getComponent<engine::Text>()->text();
    }
};

// The eleven amounts of a country in column order.
std::vector<int> forcesOf(int k) {
    // The order is what the tests rely on: amount i is compared with cell 3 + 2 * i, so troops (0)
    // is cell 3 and ballistic missiles (10) is cell 23. A new column must go in at the same place
    // here, in the record test's list and on the screen.
    return {Map::CountryBaseTroops(k),
            Map::CountryBaseReserves(k),
            Map::CountryBaseAPCs(k),
            Map::CountryBaseTanks(k),
            Map::CountryBaseArtillery(k),
            Map::CountryBaseAntiAir(k),
            Map::CountryBaseHelicopters(k),
            Map::CountryBaseJets(k),
            Map::CountryBaseShips(k),
            Map::CountryBaseSubmarines(k),
            Map::CountryBaseBallisticMissiles(k)};
}

TEST(WorldStatistics, TheRecordsAreEachCountrysStartingForcesInIdentifierOrder) {
    const std::vector<WorldMilitaryPowerData> rows = worldMilitaryPowerRecords();
    // ASSERT rather than EXPECT, because the loop indexes rows and must not run on a shorter list.
    ASSERT_EQ(rows.size(), 17u);
    for (int k = countries::kFirstCountry; k <= countries::kLastCountry; ++k) {
        SCOPED_TRACE(k);
        // Identifiers count from 1 and the list from 0, so country k is at k - 1.
        const WorldMilitaryPowerData& r = rows[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(r.CountryFlag, Map::CountryImageSprite(k));
        // The leading space belongs to the record's name itself, so it turns up again in the cell
        // and in the accessible text.
        EXPECT_EQ(r.CountryName, " " + Map::CountryText(k));
        const std::vector<int> values{r.numTroops,           r.numReserves,    r.numAPCs, r.numTanks, r.numArtillery,
                                      r.numAntiAir,          r.numHelicopters, r.numJets, r.numShips, r.numSubmarines,
                                      r.numBallisticMissiles};
        EXPECT_EQ(values, forcesOf(k));
    }
}

TEST(WorldStatistics, EachCountrysRowShowsItsFlagNameAndForcesWithGroupSeparators) {
    Statistics s;
    s.openFromSetup();
    EXPECT_EQ(s.game.textOf("showGameWorldStatistics/Title"), "worldmp");
    const auto rows = s.game.rowCells(kRows);
    ASSERT_EQ(rows.size(), 17u);
    for (int k = countries::kFirstCountry; k <= countries::kLastCountry; ++k) {
        SCOPED_TRACE(k);
        const std::vector<std::string>& cells = rows[static_cast<std::size_t>(k - 1)];
        // Flag and name, then two cells for each of the eleven amounts: 2 + 2 * 11 = 24. The value
        // is the second cell of each pair.
        ASSERT_EQ(cells.size(), 24u);
        EXPECT_EQ(cells[0], Map::CountryImageSprite(k));
        EXPECT_EQ(cells[1], " " + Map::CountryText(k));
        const std::vector<int> forces = forcesOf(k);
        for (std::size_t i = 0; i < forces.size(); ++i)
            EXPECT_EQ(cells[3 + 2 * i], Functions::getFormatedAmount(forces[i])) << "value at " << 3 + 2 * i;
    }
    EXPECT_EQ(rows[countries::Egypt - 1][3], Functions::getFormatedAmount(Map::CountryBaseTroops(countries::Egypt)));
    // The checks above use getFormatedAmount on the expected side too, so they would pass even if
    // it grouped nothing. Looking for the comma proves that separators really reach the screen.
    EXPECT_NE(rows[countries::Egypt - 1][3].find(','), std::string::npos) << "troops run to thousands";
}

TEST(WorldStatistics, EveryShowingBuildsSeventeenRowsAndHidingRemovesThem) {
    Statistics s;
    s.openFromSetup();
    EXPECT_EQ(s.rowCount(), 17u);
    s.game.press(engine::Key::Escape);
    s.game.runFrames(1);
    EXPECT_EQ(s.rowCount(), 0u);
    // Hiding clears the screen's own list as well as the row objects; entries left there could be
    // built again at the next showing.
    EXPECT_TRUE(s.game.screen<showGameWorldStatistics>(ScreenId::showGameWorldStatistics).DataList.empty());
    s.openFromSetup();
    s.game.runFrames(1);
    // Rows kept from the first showing would add up to 17 + 17 = 34.
    EXPECT_EQ(s.rowCount(), 17u) << "never 34";
    EXPECT_EQ(s.game.rowCells(kRows).size(), 17u);
}

TEST(WorldStatistics, UnderTheScreenReaderEachValueReadsAfterItsLabelAsABareNumber) {
    const int egypt = countries::Egypt;
    const std::string troops = std::to_string(Map::CountryBaseTroops(egypt));
    {
        // The two blocks keep the games apart: the one with the reader is gone before the one
        // without it starts.
        Statistics s(/*screenReader=*/true);
        s.openFromSetup();
        EXPECT_TRUE(s.game.screen<showGameWorldStatistics>(ScreenId::showGameWorldStatistics).activateAccessible);
        const std::size_t row = egypt - 1;
        // Two spaces: one parts the label from the value, the other is the name's own leading
        // space.
        EXPECT_EQ(s.cellText(row, 1), "leader_countryname  " + Map::CountryText(egypt));
        // The expected text comes from to_string, which adds no separators: 12500 is read as
        // "troops 12500", without the comma of the visible table.
        EXPECT_EQ(s.cellText(row, 3), "troops " + troops);
        EXPECT_EQ(s.cellText(row, 23), "GAMEDETX62 " + std::to_string(Map::CountryBaseBallisticMissiles(egypt)));
        EXPECT_EQ(s.game.screenReaderLabelOf("showGameWorldStatistics/ExitIcon"), "BACK");
    }
    {
        Statistics s;
        s.openFromSetup();
        EXPECT_FALSE(s.game.screen<showGameWorldStatistics>(ScreenId::showGameWorldStatistics).activateAccessible);
        EXPECT_EQ(s.cellText(egypt - 1, 1), " " + Map::CountryText(egypt));
        EXPECT_EQ(s.cellText(egypt - 1, 3), Functions::getFormatedAmount(Map::CountryBaseTroops(egypt)));
    }
}

TEST(WorldStatistics, BackAndEscapeReturnToTheSetupOfTheGamesKind) {
    struct Case {
        int kind;
        ScreenId target;
    };
    // Kind 0, no game chosen yet, leads to the single-player setup just as SinglePlayer does; only
    // HotSeat goes elsewhere.
    for (const Case& c : {Case{KindOfGame::SinglePlayer, ScreenId::showGameStartNewSinglePlayer},
                          Case{0, ScreenId::showGameStartNewSinglePlayer},
                          Case{KindOfGame::HotSeat, ScreenId::showGameMultiplayerCountriesSelect}}) {
        SCOPED_TRACE(c.kind);
        Statistics s;
        s.open(ScreenId::showGameWorldStatistics);
        // Set after opening, so the way back depends on the kind at the moment of leaving and
        // nothing done while opening can replace it.
        s.handler().typeOfGamePlaying = c.kind;
        s.game.fakes().sound->play("menu.ogg", true);
        // Counted after play, so only stops caused by leaving are measured. EXPECT_GT allows more
        // than one stop on the way out.
        int stops = s.game.fakes().sound->stops;
        ASSERT_TRUE(s.game.pressButton("showGameWorldStatistics/ExitIcon"));
        EXPECT_EQ(s.game.shownScreens(), std::vector<ScreenId>{c.target});
        EXPECT_GT(s.game.fakes().sound->stops, stops);
        // Leaving hid the screen, so it is opened again and the count taken afresh before Escape
        // is tried in the same game.
        s.open(ScreenId::showGameWorldStatistics);
        s.handler().typeOfGamePlaying = c.kind;
        s.game.fakes().sound->play("menu.ogg", true);
        stops = s.game.fakes().sound->stops;
        s.game.press(engine::Key::Escape);
        EXPECT_EQ(s.game.shownScreens(), std::vector<ScreenId>{c.target});
        EXPECT_GT(s.game.fakes().sound->stops, stops);
    }
}

}  // namespace
