// The border forces views as a player meets them: the player's own border rows in country order
// (a sea-invaded country included, an annexed neighbour and the player's own country left out),
// the rows of an earlier showing removed when the border data is gone, Back to the war room's
// border-forces window and Escape to the war room as it was, and the reconnaissance by UAVs with
// its texts, rows and bottom room; spoken labels under the screen reader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout.h"
#include "screens/scene/screen_table.h"
#include "screens/warroom/show_game_war_room_borders.h"
#include "screens/warroom/show_game_war_room_borders_uav.h"
#include "screens/warroom/war_room_window.h"
#include "state/codes/relation_entry.h"
#include "state/codes/spy_result.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/records/country_records.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using engine::testing::GameDriver;
using namespace countries;

constexpr int kPlayer = Syria;
constexpr const char* kBorders = "showGameWarRoomBorders";
constexpr const char* kUAV = "showGameWarRoomBordersUAV";
// Length of the per-country arrays made here, so a country index passed to the helpers must be
// below 18. The border array holds six figures for each country, 108 in all.
constexpr std::size_t kByCountry = 18;

// The parts of a border row's stored data, per country.
enum Part : std::size_t { Neighbour, Troops, Tanks, Artillery, APCs, Robots, Parts };

// Members follow the order of the figures in a shown row: troops, APCs, tanks, artillery, robots.
// The stored data keeps tanks and artillery before APCs, so border() copies by name and not by
// position.
struct Forces {
    int troops, apcs, tanks, artillery, robots;
};

struct Game {
    GameDriver game;

    Game() {
        game.start(GameDriver::Texts::KeyNames);
        newgame::build(handler(), kPlayer, /*difficulty=*/2);
        handler().getPlayingCountryData();
        // The countries start with no border and no invasion, so a row on screen has to come from
        // what a test sets.
        for (int c : countries::all()) clearFronts(c);
    }

    Zimo_Handler& handler() { return game.handler(); }
    Database& db() { return *game.context().db; }

    // Returned by value, yet border() writes through the result and stores nothing back, so it
    // relies on copies of an IntArray sharing their elements.
    IntArray borderData(int pid) { return db().getBorderDataByPlayerID(pid).at(0)->BorderData; }
    // Fresh rows of the country's own, so the edits below touch no other country's.
    void clearFronts(int pid) {
        db().updateBorders(std::make_shared<TblBorders>(pid, IntArray::zeros(Parts * kByCountry)));
        db().updateInvadeData(std::make_shared<TblSeaInvade>(pid, IntArray::zeros(kByCountry)));
        // Relations keep their values from the new game; copy() gives the new row elements of its
        // own, so that relation() below, which writes in place, stays within this country.
        const IntArray relations = db().getRelationsDataID(pid).at(0)->RelationsCountryData.copy();
        db().updateRelationsData(std::make_shared<TblRelations>(pid, relations));
    }
    void border(int pid, int k, Forces f, bool neighbour = true) {
        const IntArray data = borderData(pid);
        // Six figures per country, one block after another: the APCs of country 2 are at 6 * 2 + 4
        // = 16.
        const auto at = [k](Part p) { return Parts * static_cast<std::size_t>(k) + p; };
        data[at(Neighbour)] = neighbour ? 1 : 0;
        data[at(Troops)] = f.troops;
        data[at(APCs)] = f.apcs;
        data[at(Tanks)] = f.tanks;
        data[at(Artillery)] = f.artillery;
        data[at(Robots)] = f.robots;
    }
    // Marks k in the sea invasion row of pid, writing in place; a clearFronts() for pid after this
    // would lose the mark.
    void invades(int pid, int k) { db().getInvadeData(pid).at(0)->InvadeData[static_cast<std::size_t>(k)] = 1; }
    void relation(int pid, int k, int value) {
        db().getRelationsDataID(pid).at(0)->RelationsCountryData[static_cast<std::size_t>(k)] = value;
    }

    // Hides every screen and opens this one as another screen does: its flag set, then shown.
    void open(ScreenId id) {
        // Hiding comes first, so a screen that is already up is hidden and shown again, which
        // counts as a new showing. The flag precedes activation because the screen refreshes as
        // soon as it becomes active; no frame is run here.
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
    }

    std::vector<engine::GameObject*> rows(const std::string& screen) {
        std::vector<engine::GameObject*> shown;
        engine::GameObject& c = game.object(screen + "/Container");
        // Skips children that are inactive, or destroyed but still attached, so the count is that
        // of the rows a player sees, in child order.
        for (std::size_t i = 0; i < c.childCount(); ++i)
            if (c.child(i)->activeSelf() && !c.child(i)->destroyed()) shown.push_back(c.child(i));
        return shown;
    }
    // The path is a chain of child indexes: 0/1 is the country's name, and 0/3, 0/5, 0/7, 0/9 and
    // 0/11 are troops, APCs, tanks, artillery and robots.
    static std::string cell(engine::GameObject& row, const char* path) {
        return row.childAtPath(path)->getComponent<engine::Text>()->text();
    }
    static std::string flag(engine::GameObject& row) {
        return row.childAtPath("0/0")->getComponent<engine::Image>()->spriteName();
    }
    static std::string shown(const std::string& text) {
        return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
    }
    float bottomPadding() {
        return game.object(std::string(kUAV) + "/ContentUpdate").getComponent<engine::VerticalLayout>()->paddingBottom;
    }
};

// Land neighbours Lebanon and Iraq, Iraq sea-invaded too, Egypt sea-invaded without a border,
// Turkey a neighbour annexed by the player, the player's own entry marked as a border.
void playerFronts(Game& g) {
    // The five figures differ from each other, so a figure placed in the wrong column fails the
    // test.
    g.border(kPlayer, Lebanon, {12'345, 6, 7, 8, 9});
    g.border(kPlayer, Iraq, {1'000, 0, 2, 0, 1});
    g.invades(kPlayer, Iraq);
    g.border(kPlayer, Egypt, {500, 1, 1, 1, 1}, /*neighbour=*/false);
    g.invades(kPlayer, Egypt);
    g.border(kPlayer, Turkey, {77, 7, 7, 7, 7});
    g.relation(kPlayer, Turkey, RelationEntry::ownershipCode(kPlayer));
    g.border(kPlayer, kPlayer, {1, 1, 1, 1, 1});
}

TEST(BorderViews, ThePlayersRowsComeInCountryOrderWithTheirForces) {
    Game g;
    playerFronts(g);
    g.open(ScreenId::showGameWarRoomBorders);

    EXPECT_EQ(g.handler().showScreenNumber, 82);
    EXPECT_EQ(g.game.soundsPlayed().back(), "warroom");
    EXPECT_TRUE(g.game.fakes().sound->calls.back().loop);
    EXPECT_EQ(g.game.textOf(std::string(kBorders) + "/title"), "borders");
    EXPECT_EQ(g.game.textOf(std::string(kBorders) + "/warPeace"), "GAMEDETX400");

    const auto list = g.rows(kBorders);
    ASSERT_EQ(list.size(), 3u);
    // playerFronts() enters Lebanon and Iraq before Egypt, so this order has to come from the
    // country numbers and not from the order of entry. Iraq is both a neighbour and invaded, but
    // appears once.
    const int expected[] = {Egypt, Lebanon, Iraq};
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(Game::flag(*list[i]), Map::CountryImageSprite(expected[i]));
        EXPECT_EQ(Game::cell(*list[i], "0/1"), Game::shown(" " + Map::CountryText(expected[i])));
    }
    engine::GameObject& lebanon = *list[1];
    EXPECT_EQ(Game::cell(lebanon, "0/3"), "12,345");
    EXPECT_EQ(Game::cell(lebanon, "0/5"), "6");
    EXPECT_EQ(Game::cell(lebanon, "0/7"), "7");
    EXPECT_EQ(Game::cell(lebanon, "0/9"), "8");
    EXPECT_EQ(Game::cell(lebanon, "0/11"), "9");
    EXPECT_EQ(Game::cell(*list[0], "0/3"), "500") << "a sea invasion shows the forces held for it";
    EXPECT_EQ(g.game.screen<showGameWarRoomBorders>(ScreenId::showGameWarRoomBorders).DataList.size(), 3u);
}

TEST(BorderViews, RowsOfAnEarlierShowingGoWhenTheBorderDataIsMissing) {
    Game g;
    playerFronts(g);
    auto& screen = g.game.screen<showGameWarRoomBorders>(ScreenId::showGameWarRoomBorders);
    g.open(ScreenId::showGameWarRoomBorders);
    ASSERT_EQ(g.rows(kBorders).size(), 3u);

    auto& table = g.game.context().saves->saveData().gameState.tblBorders;
    // Takes the player's row out of the table altogether, a different case from a row of zeros:
    // the refresh finds no data and must still clear the three rows already on screen.
    std::erase_if(table, [](const Row<TblBorders>& row) { return row->CID == kPlayer; });
    screen.reloadScreen = true;  // as the war room's control asks for
    g.game.runFrames(1);
    EXPECT_TRUE(g.rows(kBorders).empty());
    EXPECT_TRUE(screen.DataList.empty());
    EXPECT_EQ(g.game.textOf(std::string(kBorders) + "/title"), "borders") << "the header stays";
}

TEST(BorderViews, TheFirstShowingClearsTheReloadAndALaterOneRefreshesOnItsFirstFrame) {
    Game g;
    auto& screen = g.game.screen<showGameWarRoomBorders>(ScreenId::showGameWarRoomBorders);
    screen.reloadScreen = true;
    g.open(ScreenId::showGameWarRoomBorders);
    // Read after open(), so the refresh done by the showing itself is already counted and a
    // further one can come only from the frame.
    const int first = screen.refreshCount();
    g.game.runFrames(1);
    EXPECT_EQ(screen.refreshCount(), first) << "cleared before the very first frame";

    screen.reloadScreen = true;
    // open() shows the screen a second time; now the request survives until the first frame, which
    // carries it out and clears it.
    g.open(ScreenId::showGameWarRoomBorders);
    const int second = screen.refreshCount();
    g.game.runFrames(1);
    EXPECT_EQ(screen.refreshCount(), second + 1);
    EXPECT_FALSE(screen.reloadScreen);
}

// The war room's borders control asks for one more refresh on the screen's first frame, which the
// very first showing of a run drops.
TEST(BorderViews, TheWarRoomsBordersControlRefreshesTheScreenOnceMoreOnItsFirstFrame) {
    Game g;
    playerFronts(g);
    auto& screen = g.game.screen<showGameWarRoomBorders>(ScreenId::showGameWarRoomBorders);
    // Both rounds use one game and their order matters: the first uses up the run's very first
    // showing, which drops the request. The count rises by 1 there and by 2 in the second round.
    for (const bool firstShowing : {true, false}) {
        SCOPED_TRACE(firstShowing ? "the first showing" : "a later showing");
        // Set before the war room opens, so that it comes up on the window from which the borders
        // control is pressed.
        g.handler().windowType = WarRoomWindow::BorderForces;
        g.open(ScreenId::showGameWarRoom);
        g.game.runFrames(1);
        const int before = screen.refreshCount();
        // The click, then the screen's first frame.
        ASSERT_TRUE(g.game.pressButton("showGameWarRoom/GoBorderWindow"));
        ASSERT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameWarRoomBorders});
        EXPECT_EQ(screen.refreshCount(), before + (firstShowing ? 1 : 2)) << "the showing's refresh, then the frame's";
        EXPECT_FALSE(screen.reloadScreen);
        EXPECT_EQ(g.rows(kBorders).size(), 3u);
    }
}

TEST(BorderViews, BackOpensTheBorderForcesWindowAndEscapeTheWarRoomAsItWas) {
    Game g;
    // Starts from a value other than the 3 that Back sets; Escape must leave this 1 alone, which
    // tells the two ways out apart.
    g.handler().windowType = 1;
    g.open(ScreenId::showGameWarRoomBorders);
    g.game.press(engine::Key::Escape);
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameWarRoom});
    EXPECT_EQ(g.handler().windowType, 1);

    g.open(ScreenId::showGameWarRoomBorders);
    g.game.runFrames(1);
    ASSERT_TRUE(g.game.pressButton(std::string(kBorders) + "/ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameWarRoom});
    EXPECT_EQ(g.handler().windowType, 3);

    g.open(ScreenId::showGameWarRoomBorders);
    g.game.runFrames(1);
    ASSERT_TRUE(g.game.pressButton(std::string(kBorders) + "/menuIcon"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::menuSelectMain});
}

TEST(BorderViews, TheScreenReaderReadsLabelsWithTheFigures) {
    Game g;
    playerFronts(g);
    // On before the screen opens, since the labels are read straight after the showing.
    g.game.fakes().screenReader->on = true;
    g.open(ScreenId::showGameWarRoomBorders);
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kBorders) + "/ExitIcon"), "BACK war_room");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kBorders) + "/imageViewTop"), "GAMEUPDATE1005");
    const auto list = g.rows(kBorders);
    ASSERT_EQ(list.size(), 3u);
    engine::GameObject& lebanon = *list[1];
    const auto spoken = [&](const char* at) {
        return lebanon.childAtPath(at)->getComponent<engine::ScreenReaderLabel>()->text;
    };
    // The direction change is applied twice: first to the name as the cell shows it, with its
    // leading space, then to the whole label.
    EXPECT_EQ(spoken("0/1"), Game::shown("leader_countryname " + Game::shown(" " + Map::CountryText(Lebanon))));
    EXPECT_EQ(spoken("0/3"), Game::shown("troops 12,345"));
    EXPECT_EQ(spoken("0/11"), Game::shown("GAMEDETX578 9"));
}

// --- reconnaissance by UAVs ----------------------------------------------------------------------------------

void reconnoitre(Game& g, int result, int target) {
    // The result and the target go in before the screen opens, because the showing picks its
    // sound, texts and rows from them.
    g.handler().UAVResults = result;
    g.handler().UAVTarget = target;
    g.open(ScreenId::showGameWarRoomBordersUAV);
}

TEST(BorderViews, ASuccessfulReconnaissanceListsTheTargetsBordersWithRoomPerRow) {
    Game g;
    g.border(Iraq, Kuwait, {3'000, 1, 2, 3, 4});
    g.border(Iraq, SaudiArabia, {10, 0, 0, 0, 0});
    g.border(Iraq, Iran, {10, 0, 0, 0, 0});
    // Iran belongs to Iraq here, so its border entry must give no row and the list holds two.
    g.relation(Iraq, Iran, RelationEntry::ownershipCode(Iraq));
    playerFronts(g);  // the player's rows must not show
    reconnoitre(g, SpyCode::DroneReconnaissance, Iraq);

    EXPECT_EQ(g.handler().showScreenNumber, 82);
    EXPECT_EQ(g.game.soundsPlayed().back(), "nsuavsuccess");
    EXPECT_EQ(g.game.textOf(std::string(kUAV) + "/txt_country"), Game::shown(Map::CountryText(Iraq)));
    EXPECT_EQ(g.game.textOf(std::string(kUAV) + "/spyText1"), "GAMEDETX677");
    EXPECT_FALSE(g.game.object(std::string(kUAV) + "/spyTextUAV2").activeSelf());
    EXPECT_TRUE(g.game.object(std::string(kUAV) + "/Borders").activeSelf());
    const auto list = g.rows(kUAV);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Game::flag(*list[0]), Map::CountryImageSprite(Kuwait));
    EXPECT_EQ(Game::cell(*list[0], "0/3"), "3,000");
    EXPECT_EQ(Game::flag(*list[1]), Map::CountryImageSprite(SaudiArabia));
    // Two rows give 250 * 2 + 1700 = 2200.
    EXPECT_FLOAT_EQ(g.bottomPadding(), 250.0f * 2 + 1700.0f);
}

TEST(BorderViews, PaddingFollowsTheResult) {
    struct Case {
        const char* name;
        int result;
        int neighbours;
        bool listShown;
        float padding;
    };
    // An empty list gets 2000, more than the 1950 of a single row (250 + 1700), so having no rows
    // is a case of its own and not the formula with 0. A failure hides the list and leaves 1700.
    const std::vector<Case> cases{
        {"success, no qualifying neighbour", SpyCode::DroneReconnaissance, 0, true, 2000.0f},
        {"success, one row", SpyCode::DroneReconnaissance, 1, true, 1950.0f},
        {"failure", SpyCode::DroneReconnaissanceFailed, 1, false, 1700.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        // The failure case has a neighbour as well, so its missing rows are due to the result and
        // not to a lack of borders.
        if (c.neighbours > 0) g.border(Iraq, Kuwait, {5, 5, 5, 5, 5});
        reconnoitre(g, c.result, Iraq);
        EXPECT_FLOAT_EQ(g.bottomPadding(), c.padding);
        EXPECT_EQ(g.game.object(std::string(kUAV) + "/Borders").activeSelf(), c.listShown);
        EXPECT_EQ(g.rows(kUAV).size(), c.listShown ? static_cast<std::size_t>(c.neighbours) : 0u);
    }
}

TEST(BorderViews, AFailedReconnaissanceShowsBothFailureTextsAndNoRows) {
    Game g;
    g.border(Iraq, Kuwait, {5, 5, 5, 5, 5});
    // A success comes first to put a row on the screen; the failure then has to remove it, not
    // merely add none.
    reconnoitre(g, SpyCode::DroneReconnaissance, Iraq);
    ASSERT_EQ(g.rows(kUAV).size(), 1u);
    g.game.press(engine::Key::Escape);

    reconnoitre(g, SpyCode::DroneReconnaissanceFailed, Iraq);
    EXPECT_EQ(g.game.soundsPlayed().back(), "nsuavfail");
    EXPECT_EQ(g.game.textOf(std::string(kUAV) + "/spyText1"), "GAMEDETX675");
    EXPECT_TRUE(g.game.object(std::string(kUAV) + "/spyTextUAV2").activeSelf());
    EXPECT_EQ(g.game.textOf(std::string(kUAV) + "/spyText2"), "GAMEDETX676");
    EXPECT_TRUE(g.rows(kUAV).empty());
    // The three ids must read 0 after a failure, though Iraq was the target.
    EXPECT_EQ(g.handler().CIDX, 0);
    EXPECT_EQ(g.handler().IPlayerIDX, 0);
    EXPECT_EQ(g.handler().RPlayerIDZ, 0);
}

TEST(BorderViews, BackAndEscapeFromTheReconnaissanceLeadToTheSpyCentre) {
    Game g;
    g.game.fakes().screenReader->on = true;
    reconnoitre(g, SpyCode::DroneReconnaissance, Iraq);
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kUAV) + "/ExitIcon"), "BACK spy_center");
    g.game.press(engine::Key::Escape);
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameSpyCenter});

    // Escape has closed the screen, so it is opened again with the same result and target before
    // Back is tried.
    reconnoitre(g, SpyCode::DroneReconnaissance, Iraq);
    g.game.runFrames(1);
    ASSERT_TRUE(g.game.pressButton(std::string(kUAV) + "/ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameSpyCenter});
}

}  // namespace
