// The generals screen as a player meets it: without a general every row offers its select
// button in red; choosing general 5 turns its row green, locks every button and notes six turns;
// the turn engine counts the lock down over six passed turns until the buttons are usable again;
// a stored number out of range is no general; Back leads to the war room's attacks window, Escape
// to the war room as it was, the leader picture to the in-game menu; spoken labels.
#include "screens/warroom/show_game_war_room_generals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/theme.h"
#include "screens/base/screen.h"
#include "screens/ingame/in_game_fixture.h"
#include "screens/news/news_screens_fixture.h"
#include "screens/warroom/war_room_window.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_screen_reader.h"
#include "world/map.h"

namespace {

// The driver finds a part by screen name, slash and part name, so this prefix has to keep its
// closing slash.
constexpr const char* kScreen = "showGameWarRoomGenerals/";
const engine::Color kGreen = engine::Color::rgb8(0, 104, 53);
const engine::Color kRed = engine::Color::rgb8(130, 0, 40);
constexpr const char* kGreenDot = "Sprites/drawable-xxxhdpi/icon_greendot_btn";
constexpr const char* kRedDot = "Sprites/drawable-xxxhdpi/icon_reddot_btn";

// The row number is added only above 0: part("title") gives showGameWarRoomGenerals/title, and
// part("mGeneralBuy", 5) gives showGameWarRoomGenerals/mGeneralBuy5. Rows are therefore numbered
// from 1.
std::string part(const char* name, int k = 0) {
    return kScreen + std::string(name) + (k > 0 ? std::to_string(k) : std::string());
}

// What a player sees of the screen.
struct Looks {
    // Held by reference, so the driver has to outlive this object.
    engine::testing::GameDriver& game;

    std::string note() const { return game.textOf(part("warCommitText_generals")); }
    // chosen settles the text, colour and dot, while usable is checked apart from it. While the
    // lock runs, the chosen row is green and unusable; once it has run out, the same row is green
    // and usable.
    void expectRow(int k, bool chosen, bool usable) const {
        SCOPED_TRACE("general " + std::to_string(k));
        EXPECT_EQ(game.textOf(part("mGeneralBuyTxt", k)), chosen ? "GAMEUPDATE1186" : "select");
        EXPECT_EQ(game.colorOf(part("mGeneralBuy", k)), chosen ? kGreen : kRed);
        EXPECT_EQ(game.spriteOf(part("mGeneralBuyIcon", k)), chosen ? kGreenDot : kRedDot);
        EXPECT_EQ(game.isInteractable(part("mGeneralBuy", k)), usable);
    }
    // The rows start at 1, so a chosen of 0 matches none of them and asks for red in every row.
    void expectEveryRow(int chosen, bool usable) const {
        for (int k = 1; k <= kGenerals; ++k) expectRow(k, k == chosen, usable);
    }
};

// The tests see text keys in place of translated words, so the expected note is two keys joined by
// a line break.
const std::string kExplanation = "GAMEUPDATE1079\r\nGAMEUPDATE1184";
// lockNote(6) gives " - (6) GAMEUPDATE1211". It is appended straight to the explanation, so the
// leading space belongs to it. It is also used with 0, since the note stays after the lock has run
// out.
std::string lockNote(int turns) { return " - (" + std::to_string(turns) + ") GAMEUPDATE1211"; }

class GeneralsScreen : public ::testing::Test {
protected:
    newsscreens::Game g;
    // Bound to the driver inside g, so g has to be declared before it.
    Looks looks{g.game};

    Zimo_Handler& h() { return g.handler(); }
    // Changes the stored country: load, change, store. The load comes first so that the change is
    // made on the stored values and not on whatever an earlier step left in the handler.
    void player(const std::function<void(Zimo_Handler&)>& change) {
        h().getPlayingCountryData();
        change(h());
        h().updatePlayerCountryDataX();
    }
    // Runs one frame after opening, so the checks look at the screen as it stands once a frame has
    // passed.
    void show() {
        g.open(ScreenId::showGameWarRoomGenerals);
        g.game.runFrames(1);
    }
};

TEST_F(GeneralsScreen, WithoutAGeneralEveryRowOffersItsRedSelectButton) {
    // Both fields are set, so the test does not rest on what a new game gives the player.
    player([](Zimo_Handler& x) {
        x.GeneralsX = 0;
        x.GeneralsSelectTimeX = 0;
    });
    show();
    EXPECT_EQ(g.game.textOf(part("title")), "GAMEUPDATE1009");
    EXPECT_EQ(g.game.textOf(part("warPeace")), "GAMEDETX400");
    EXPECT_EQ(looks.note(), kExplanation);
    looks.expectEveryRow(0, true);
    EXPECT_EQ(g.game.spriteOf(part("menuIcon")), Map::CountryLeaderImageSprite(newsscreens::kPlayer));
    EXPECT_EQ(g.game.spriteOf(part("imageBack")), "Sprites/drawable-xxxhdpi/icon_war");
    EXPECT_EQ(g.game.soundsPlayed().back(), "warroom");
    EXPECT_TRUE(g.game.fakes().sound->calls.back().loop);
}

TEST_F(GeneralsScreen, EachRowNamesItsGeneralAndItsBonuses) {
    show();
    struct Case {
        int k;
        const char* name;
        const char* bonuses;
    };
    // Each bonuses string is only the middle of the text. The check below puts the heading and "
    // +10% " before it and a last GAMEUPDATE1185 after it.
    for (const Case c : {Case{1, "GAMEUPDATE1159", "war_type11, +5% GAMEDETX60 GAMEUPDATE1185, +3% GAMEDETX59"},
                         Case{22, "GAMEUPDATE1180", "GAMEUPDATE1027, +5% GAMEDETX580 GAMEUPDATE1185, +3% GAMEDETX57"},
                         Case{24, "GAMEUPDATE1182", "GAMEDETX519, +5% GAMEDETX54 GAMEUPDATE1185, +3% GAMEDETX578"}}) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(g.game.textOf(part("mGeneralName", c.k)), c.name);
        EXPECT_EQ(g.game.textOf(part("mGeneralInfo_txt", c.k)),
                  std::string("GAMEUPDATE1183\r\n +10% ") + c.bonuses + " GAMEUPDATE1185");
    }
}

TEST_F(GeneralsScreen, ChoosingGeneralFiveLocksEveryButtonForSixTurns) {
    player([](Zimo_Handler& x) {
        x.GeneralsX = 0;
        x.GeneralsSelectTimeX = 0;
    });
    show();
    // The press runs one frame, in which the screen refreshes a second time.
    ASSERT_TRUE(g.game.pressButton(part("mGeneralBuy", 5)));
    // The flag asks for a refresh. It is down again here because the frame run by the press has
    // already served it.
    EXPECT_FALSE(showGameWarRoomGenerals::updateScreen);
    EXPECT_EQ(looks.note(), kExplanation + lockNote(6));
    looks.expectEveryRow(5, false);

    // A second handler on the same database reads what was stored, where h() could still show its
    // own unsaved copy.
    Zimo_Handler stored;
    stored.db = g.game.context().db;
    stored.getPlayingCountryDataX(newsscreens::kPlayer);
    EXPECT_EQ(stored.GeneralsX, 5);
    EXPECT_EQ(stored.GeneralsSelectTimeX, 6);
    EXPECT_TRUE(g.game.shows(ScreenId::showGameWarRoomGenerals));
}

TEST_F(GeneralsScreen, AChoiceWhileTheLockRunsChangesNothing) {
    // A lock of 1 is the shortest that still runs, so this is the edge next to a free choice.
    player([](Zimo_Handler& x) {
        x.GeneralsX = 3;
        x.GeneralsSelectTimeX = 1;
    });
    show();
    EXPECT_EQ(looks.note(), kExplanation + lockNote(1));
    looks.expectEveryRow(3, false);
    EXPECT_FALSE(g.game.pressButton(part("mGeneralBuy", 8))) << "the button ignores presses";
    // Called directly because the locked button lets no press through. This way the refusal in the
    // screen's own method is tested too.
    g.game.screen<showGameWarRoomGenerals>(ScreenId::showGameWarRoomGenerals).selectGeneral(8);
    // No frame runs after the call, so a refresh asked for by the refused choice would still show
    // here.
    EXPECT_FALSE(showGameWarRoomGenerals::updateScreen);
    // Loads again, so the two checks below read the stored country and not the working copy.
    h().getPlayingCountryData();
    EXPECT_EQ(h().GeneralsX, 3);
    EXPECT_EQ(h().GeneralsSelectTimeX, 1);
}

TEST_F(GeneralsScreen, AStoredNumberOutOfRangeIsNoGeneral) {
    // 25 is the first number past the last general, -4 lies below the first, and 1000 is far
    // outside.
    for (const int stored : {25, -4, 1000}) {
        SCOPED_TRACE(stored);
        player([stored](Zimo_Handler& x) {
            x.GeneralsX = stored;
            x.GeneralsSelectTimeX = 0;
        });
        show();
        looks.expectEveryRow(0, true);
    }
}

TEST_F(GeneralsScreen, BackLeadsToTheAttacksWindowAndEscapeToTheWarRoomAsItWas) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back");
        // Set anew on each pass to a window other than Attacks. Back goes first and leaves Attacks
        // behind; without the reset, the Escape pass could not show that the window is kept.
        h().windowType = WarRoomWindow::BorderForces;
        show();
        // Both counts are taken after opening, so only what leaving the screen does is measured.
        const int stops = g.game.fakes().sound->stops;
        const int refreshes = g.game.screen<Screen>(ScreenId::showGameWarRoom).refreshCount();
        if (escape)
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton(part("imageBackAB")));
        EXPECT_TRUE(g.game.shows(ScreenId::showGameWarRoom));
        EXPECT_FALSE(g.game.shows(ScreenId::showGameWarRoomGenerals));
        EXPECT_EQ(g.game.screen<Screen>(ScreenId::showGameWarRoom).refreshCount(), refreshes + 1);
        EXPECT_GT(g.game.fakes().sound->stops, stops);
        EXPECT_EQ(h().windowType, escape ? WarRoomWindow::BorderForces : WarRoomWindow::Attacks);
    }
}

TEST_F(GeneralsScreen, TheLeaderPictureOpensTheInGameMenu) {
    show();
    ASSERT_TRUE(g.game.pressButton(part("imageViewTop")));
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectMain));
    EXPECT_FALSE(g.game.shows(ScreenId::showGameWarRoomGenerals));
}

TEST_F(GeneralsScreen, WithTheScreenReaderOnTheTopPictureAndBackAreNamed) {
    g.game.fakes().screenReader->on = true;
    show();
    EXPECT_EQ(g.game.screenReaderLabelOf(part("imageViewTop")), "GAMEUPDATE1005");
    EXPECT_EQ(g.game.screenReaderLabelOf(part("imageBackAB")), "BACK war_room");
    // A row's button is spoken as the general's name and then the button's text, so the player
    // hears whom it selects.
    EXPECT_EQ(g.game.screenReaderLabelOf(part("mGeneralBuy", 2)), "GAMEUPDATE1160 select");
}

// The lock as the turn engine counts it: one turn less at each pass, down to 0, and the note
// stays while a general is in command.
TEST(GeneralsLock, SixPassedTurnsFreeTheChoiceAgain) {
    // Uses the loaded in-game fixture and not the class above, because the lock has to be counted
    // down by real passed turns.
    ingame::InGame g;
    Looks looks{g.game};
    g.showMainScreenAfterLoad();
    g.show(ScreenId::showGameWarRoomGenerals);
    g.game.runFrames(1);
    ASSERT_TRUE(g.game.pressButton(part("mGeneralBuy", 5)));
    g.game.runFrames(1);
    ASSERT_EQ(looks.note(), kExplanation + lockNote(6));

    // Each pass goes to the main screen, passes a turn, waits for the economy news and comes back
    // to look at the rows.
    for (int turn = 1; turn <= 6; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        g.show(ScreenId::showGameMainScreen);
        g.game.runFrames(1);
        ASSERT_TRUE(g.game.pressButton("showGameMainScreen/passTurnClicked"));
        // An assertion, so that a turn that never finishes ends the test here and does not give a
        // misleading count below.
        ASSERT_TRUE(g.game.runUntil([&] { return g.game.shows(ScreenId::showGameNewsEconomy); }, 60));
        g.show(ScreenId::showGameWarRoomGenerals);
        g.game.runFrames(1);
        // After turn 1 the note shows 5, after turn 6 it shows 0. General 5 stays green
        // throughout, and the buttons become usable only on the last pass.
        EXPECT_EQ(looks.note(), kExplanation + lockNote(6 - turn));
        looks.expectEveryRow(5, turn == 6);
    }
    // With the lock at 0 the command can move from general 5 to 9, and the new choice starts a
    // full lock of six turns.
    ASSERT_TRUE(g.game.pressButton(part("mGeneralBuy", 9)));
    g.game.runFrames(1);
    EXPECT_EQ(looks.note(), kExplanation + lockNote(6));
    looks.expectEveryRow(9, false);
}

}  // namespace
