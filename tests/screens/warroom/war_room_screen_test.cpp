// The war room as a player meets it: the labels and titles of its three windows, the window
// buttons (which clear the action and target but keep the number of missiles), the choices'
// texts, the side screens its buttons open, Escape, Send with nothing chosen, an attack repeated
// on the first frame, the steps of each showing, and the spoken forms under the screen reader.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "rules/war/war.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/shared/country_picker_rows.h"
#include "screens/warroom/show_game_war_room.h"
#include "screens/warroom/war_room_window.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/functions.h"
#include "support/fakes/fake_screen_reader.h"
#include "support/fakes/fake_sound_source.h"
#include "text/language.h"
#include "war_room_game.h"
#include "world/map.h"

namespace {

using warroom_test::WarRoomGame;
using S = PlayerDataSlot;

// Start of the scene path of everything on the war room. WarRoomGame::text adds it by itself, so
// names given to g.text go without it, while calls on g.game need the full path.
constexpr const char* kRoom = "showGameWarRoom/";

// What one window is expected to show. The game is started with texts that read as their key
// names, so "select war_type" is two keys joined by a space and not a phrase of any language.
struct WindowCase {
    const char* name;
    int window;
    const char* title;
    const char* action;
    const char* send;
    // Attacks offers the way to the border forces; the other two windows offer the way back to the
    // attacks, so they share one text and one icon.
    const char* bordersButton;
    const char* bordersIcon;
    // True means the missile panel is shown and both army status panels are hidden; false means
    // the reverse. The two kinds are never shown together.
    bool missilePanel;
};

const WindowCase kWindows[] = {
    {"Attacks", WarRoomWindow::Attacks, "war_room", "select war_type", "send_mission", "GAMEDETX323",
     "Sprites/drawable-xxxhdpi/war102", false},
    {"Missiles", WarRoomWindow::BallisticMissiles, "game_instructions289", "attack_results7", "launch_missiles",
     "attack_window", "Sprites/drawable-xxxhdpi/war103", true},
    {"BorderForces", WarRoomWindow::BorderForces, "GAMEDETX287", "select GAMEDETX323", "GAMEDETX323", "attack_window",
     "Sprites/drawable-xxxhdpi/war103", false},
};

class WarRoomWindows : public ::testing::TestWithParam<WindowCase> {};

// Runs once for each row of kWindows, each time in a new game. The checks whose expected value is
// not taken from the row hold for every window.
TEST_P(WarRoomWindows, ShowTheirTitleLabelsAndPanels) {
    const WindowCase& c = GetParam();
    WarRoomGame g;
    g.openWarRoom(c.window);
    EXPECT_EQ(g.text("title"), c.title);
    EXPECT_EQ(g.text("select_warop_btn_txt"), c.action);
    EXPECT_EQ(g.text("send_warop_btn_txt"), c.send);
    EXPECT_EQ(g.text("borders_window_txt"), c.bordersButton);
    EXPECT_EQ(g.game.spriteOf(std::string(kRoom) + "borders_window_icon"), c.bordersIcon);
    EXPECT_EQ(g.text("ballistic_window_txt"), "game_instructions289");
    EXPECT_EQ(g.text("warPeace"), "GAMEDETX400");
    EXPECT_EQ(g.text("warCommitText"), "GAMEDETX242");
    EXPECT_EQ(g.game.isVisible(std::string(kRoom) + "secondaryOption"), c.missilePanel);
    EXPECT_EQ(g.game.isVisible(std::string(kRoom) + "army_status1"), !c.missilePanel);
    EXPECT_EQ(g.game.isVisible(std::string(kRoom) + "army_status2"), !c.missilePanel);
    // The generals button is there in every window.
    EXPECT_TRUE(g.game.isVisible(std::string(kRoom) + "GeneralsWindow"));
    EXPECT_EQ(g.text("generals_window_txt"), "GAMEUPDATE1009");
    // These buttons stay usable although no action or target is chosen yet; Send then answers
    // through the pop-up instead of being disabled.
    for (const char* b : {"select_warop_btn", "select_target_btn", "send_warop_btn", "GoBorderWindow"})
        EXPECT_TRUE(g.game.isInteractable(std::string(kRoom) + b)) << b;
    EXPECT_EQ(g.game.spriteOf(std::string(kRoom) + "menuIcon"), Map::CountryLeaderImageSprite(warroom_test::kPlayer));
}

// Escape has to leave the war room from every window, not merely go back to the attacks window as
// the window buttons do.
TEST_P(WarRoomWindows, EscapeLeadsToTheInGameMenu) {
    WarRoomGame g;
    g.openWarRoom(GetParam().window);
    g.game.press(engine::Key::Escape);
    g.game.runFrames();
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectMain));
    EXPECT_FALSE(g.game.shows(ScreenId::showGameWarRoom));
}

// The row's name becomes the last part of the test's name, as in
// EachWindow/WarRoomWindows.EscapeLeadsToTheInGameMenu/Missiles. googletest therefore needs it to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EachWindow, WarRoomWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// From window 1, each window button leads to its window; from any other window, back to 1.
TEST(WarRoom, WindowButtonsToggleFromAttacks) {
    struct Press {
        const char* button;
        int window;
    };
    // One game serves all the presses, so each starts in the window the one before led to and
    // their order matters.
    WarRoomGame g;
    g.openWarRoom(WarRoomWindow::Attacks);
    // The fourth press is the telling one: the missiles button, pressed in the border window,
    // leads to the attacks and not to the missiles. Each button is also pressed twice from its own
    // side, there and back.
    for (const Press& p : {Press{"showWarRoomWindowTypeB", WarRoomWindow::BallisticMissiles},
                           Press{"showWarRoomWindowTypeB", WarRoomWindow::Attacks},
                           Press{"showWarRoomWindowTypeA", WarRoomWindow::BorderForces},
                           Press{"showWarRoomWindowTypeB", WarRoomWindow::Attacks},
                           Press{"showWarRoomWindowTypeA", WarRoomWindow::BorderForces},
                           Press{"showWarRoomWindowTypeA", WarRoomWindow::Attacks}}) {
        // ASSERT stops the test here, because every later press relies on this one having switched
        // the window.
        ASSERT_TRUE(g.game.pressButton(std::string(kRoom) + p.button)) << p.button;
        EXPECT_EQ(g.handler().windowType, p.window) << p.button;
        EXPECT_TRUE(g.game.shows(ScreenId::showGameWarRoom));
    }
    EXPECT_EQ(g.text("title"), "war_room");
}

TEST(WarRoom, SwitchingWindowsClearsActionAndTargetButKeepsTheMissiles) {
    WarRoomGame g;
    g.openWarRoom(WarRoomWindow::Attacks);
    Zimo_Handler& h = g.handler();
    // The first button goes from attacks to missiles, the second from missiles back to attacks, so
    // both directions are covered in one game.
    for (const char* button : {"showWarRoomWindowTypeB", "showWarRoomWindowTypeA"}) {
        // Set again on each pass, since the press before has cleared the action and the target;
        // otherwise the second pass would find zeros that prove nothing.
        h.selectedMission = WarAction::ArtilleryBarrage;
        h.targetCountry = countries::Iraq;
        h.selectedQuantity = 25;
        ASSERT_TRUE(g.game.pressButton(std::string(kRoom) + button));
        EXPECT_EQ(h.selectedMission, 0) << button;
        EXPECT_EQ(h.targetCountry, 0) << button;
        EXPECT_EQ(h.selectedQuantity, 25) << button;
        // The labels must follow the fields: the target is back to its prompt, while the number
        // still reads 25.
        EXPECT_EQ(g.text("select_target_btn_txt"), "GAMEDETX209") << button;
        EXPECT_EQ(g.text("select_quantity_btn_txt"), "25") << button;
    }
}

// Checks the same labels twice in the missile window, first with nothing chosen and then with a
// target, a number and an action in the handler.
TEST(WarRoom, ChoicesReadAsChosenOrAsPrompts) {
    WarRoomGame g;
    g.openWarRoom(WarRoomWindow::BallisticMissiles);
    EXPECT_EQ(g.text("select_target_btn_txt"), "GAMEDETX209");
    EXPECT_EQ(g.text("select_quantity_btn_txt"), "select GAMEDETX699");
    Zimo_Handler& h = g.handler();
    h.targetCountry = countries::Iraq;
    h.selectedQuantity = 1500;
    h.selectedMission = WarAction::MissileConventional;
    // Writing the fields does not change the labels by itself; the screen is shown again so that
    // it composes them anew.
    g.open(ScreenId::showGameWarRoom);
    EXPECT_EQ(g.text("select_target_btn_txt"), Map::CountryText(countries::Iraq));
    // The number is grouped by thousands, so 1500 reads as "1,500".
    EXPECT_EQ(g.text("select_quantity_btn_txt"), "1,500");
    EXPECT_EQ(g.text("select_warop_btn_txt"), War::warOperationType(WarAction::MissileConventional));
    EXPECT_EQ(g.text("missilesHeld"), "GAMEDETX62: " + Functions::getFormatedAmount(h.BallisticMissilesX));
}

TEST(WarRoom, ForceFiguresShowThePlayersStoredForces) {
    WarRoomGame g;
    // One force: the stored slot and its count, the objects that show the figure and its label,
    // and the unit's text, which is both the label and the word spoken before the figure.
    struct Figure {
        S slot;
        std::int64_t count;
        const char* text;
        const char* label;
        const char* unit;
    };
    // Every count is different, so a figure wired to the wrong slot fails. The troops, at
    // 3,000,000,000, lie above the 2,147,483,647 that a signed 32-bit number can hold, so a
    // narrowing anywhere on the way would show.
    const Figure figures[] = {
        {S::Troops, 3'000'000'000, "troops_quantity_txt", "troops_label", "troops"},
        {S::APCs, 12'345, "apcs_quantity_txt", "apcs_label", "GAMEDETX576"},
        {S::Tanks, 2, "tanks_quantity_txt", "tanks_label", "GAMEDETX55"},
        {S::Robots, 3, "robots_quantity_txt", "robots_label", "GAMEDETX578"},
        {S::Artillery, 4, "artillery_quantity_txt", "artillery_label", "artillery"},
        {S::AntiAir, 5, "antiair_quantity_txt", "antiair_label", "antiair"},
        {S::BallisticMissiles, 6, "ballistic_quantity_txt", "ballistic_label", "GAMEDETX62"},
        {S::Reserves, 7'000, "reserves_quantity_txt", "reserves_label", "GAMEDETX218"},
        {S::Helicopters, 8, "helicopters_quantity_txt", "helicopters_label", "helicopter"},
        {S::Jets, 9, "jets_quantity_txt", "jets_label", "jets"},
        {S::Ships, 10, "ships_quantity_txt", "ships_label", "ships"},
        {S::Submarines, 11, "submarines_quantity_txt", "submarines_label", "submarine"},
        {S::AircraftCarriers, 12, "aircraftcarriers_quantity_txt", "aircraftcarriers_label", "GAMEDETX582"},
        {S::AntiBallisticMissiles, 1'000'000, "antiballistic_quantity_txt", "antiballistic_label", "GAMEDETX63"},
    };
    // Has to come before the screen is opened, because the figures are loaded from the stored row
    // on showing.
    for (const Figure& f : figures) g.setForce(f.slot, f.count);
    g.openWarRoom(WarRoomWindow::Attacks);
    for (const Figure& f : figures) {
        EXPECT_EQ(g.text(f.text), Functions::getFormatedAmountLong(f.count)) << f.text;
        EXPECT_EQ(g.text(f.label), f.unit) << f.label;
    }

    // Under the screen reader each figure names its unit.
    g.game.fakes().screenReader->on = true;
    // The reader was switched on while the screen was up; a new showing is needed for the texts to
    // take their spoken form, such as "ships 10" in place of "10".
    g.open(ScreenId::showGameWarRoom);
    for (const Figure& f : figures)
        EXPECT_EQ(g.text(f.text), std::string(f.unit) + " " + Functions::getFormatedAmountLong(f.count)) << f.text;
}

TEST(WarRoom, ButtonsOpenTheSideScreens) {
    // A button, the window it is pressed in and the screen it must lead to.
    struct Side {
        int window;
        const char* button;
        ScreenId target;
    };
    for (const Side& s :
         {Side{WarRoomWindow::Attacks, "select_target_btn", ScreenId::menuSelectCountry},
          Side{WarRoomWindow::Attacks, "select_warop_btn", ScreenId::menuSelectWarAction},
          Side{WarRoomWindow::BallisticMissiles, "select_quantity_btn", ScreenId::menuSelectQuantityBallistic},
          Side{WarRoomWindow::BorderForces, "GoBorderWindow", ScreenId::showGameWarRoomBorders},
          Side{WarRoomWindow::Attacks, "showGeneralsScreen", ScreenId::showGameWarRoomGenerals},
          Side{WarRoomWindow::Attacks, "ExitIcon", ScreenId::menuSelectMain},
          Side{WarRoomWindow::Attacks, "imageViewTop", ScreenId::menuSelectMain}}) {
        // A new game for each row, since every press leaves the war room and could leave choices
        // behind for the next one.
        WarRoomGame g;
        g.openWarRoom(s.window);
        const Screen& target = g.game.screen<Screen>(s.target);
        // Taken before the press, so that refreshes made while the game was set up do not count.
        // Comparing counts also works for a target that has already given way to the pop-up, where
        // asking whether it is shown would fail.
        const int refreshes = target.refreshCount();
        ASSERT_TRUE(g.game.pressButton(std::string(kRoom) + s.button)) << s.button;
        // The target refreshed as it was shown (the picker then refuses the empty list of a war
        // room without an action, through the pop-up).
        EXPECT_GT(target.refreshCount(), refreshes) << s.button;
        EXPECT_FALSE(g.game.shows(ScreenId::showGameWarRoom)) << s.button;
    }
}

// Uses open() and not openWarRoom(), which shows the screen twice and sets the window: the last
// checks here are about the very first showing.
TEST(WarRoom, EachShowingResetsThePopUpAndPlaysTheWarRoomLooping) {
    WarRoomGame g;
    g.open(ScreenId::menuSelectMain);
    Zimo_Handler& h = g.handler();
    // Values other than 0, and a picker context other than the war room's, so that the checks
    // below can pass only if the showing itself reset them.
    popErrorShow::generalErrorShow = 12;
    popErrorShow::redirectToScreen = 3;
    h.UAVResults = 30;
    h.selectScreenForCountryID = PickerContext::SpyCentre;
    // The fake keeps every sound asked for since the game began, so the count before the showing
    // is needed to tell a new call from an old one.
    const std::size_t before = g.game.fakes().sound->calls.size();
    g.open(ScreenId::showGameWarRoom);
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    EXPECT_EQ(popErrorShow::redirectToScreen, 0);
    EXPECT_EQ(h.UAVResults, 0);
    EXPECT_EQ(h.showScreenNumber, 8);
    EXPECT_EQ(h.selectScreenForCountryID, PickerContext::WarRoom);
    const auto& calls = g.game.fakes().sound->calls;
    // Without this, calls.back() could be a sound from the main menu, or there might be no call at
    // all to read. ASSERT ends the test before that happens.
    ASSERT_GT(calls.size(), before);
    EXPECT_EQ(calls.back().clip, "warroom");
    EXPECT_TRUE(calls.back().loop);
    // The first showing starts on attacks without a number of missiles.
    EXPECT_EQ(h.windowType, WarRoomWindow::Attacks);
    EXPECT_EQ(h.selectedQuantity, 0);
}

// Nothing is chosen after opening, so Send must not start an attack. The pop-up takes the war
// room's place and remembers to return there.
TEST(WarRoom, SendWithoutAnActionIsRefusedThroughThePopUp) {
    WarRoomGame g;
    g.openWarRoom(WarRoomWindow::Attacks);
    ASSERT_TRUE(g.game.pressButton(std::string(kRoom) + "send_warop_btn"));
    EXPECT_TRUE(g.game.shows(ScreenId::popErrorShow));
    EXPECT_FALSE(g.game.shows(ScreenId::showGameWarRoom));
    EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::WarRoom);
    // The expected text is composed from the same language and handler as the game's, so the test
    // fixes which message appears and not its wording. The result is optional and must be checked
    // before it is read.
    const auto message = composeErrorMessage(23, g.game.context().language->getLanguageText(), g.handler());
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(g.game.textOf("popErrorShow/popupText"), message->text);
}

TEST(WarRoom, ABorderMoveReportsThroughThePopUpWithItsSoundLooping) {
    WarRoomGame g;
    g.openWarRoom(WarRoomWindow::BorderForces);
    // Written straight into the handler instead of through the pickers, and only after the window
    // is open, because switching windows by button would clear both.
    g.handler().selectedMission = WarAction::AllForcesToBorder;
    g.handler().targetCountry = countries::Iraq;
    const std::size_t before = g.game.fakes().sound->calls.size();
    ASSERT_TRUE(g.game.pressButton(std::string(kRoom) + "send_warop_btn"));
    EXPECT_TRUE(g.game.shows(ScreenId::popErrorShow));
    EXPECT_FALSE(g.game.shows(ScreenId::showGameWarRoom));
    // The pop-up returns to the borders after a move, unlike the refused Send, which returns to
    // the war room.
    EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::WarRoomBorders);
    const auto& calls = g.game.fakes().sound->calls;
    ASSERT_GT(calls.size(), before);
    // The looping sound must be the last one asked for; a call that followed it would fail this
    // check.
    EXPECT_EQ(calls.back().clip, "moveforces");
    EXPECT_TRUE(calls.back().loop);
}

TEST(WarRoom, AnAttackAskedAgainRunsOnTheFirstFrame) {
    WarRoomGame g;
    g.openWarRoom(WarRoomWindow::Attacks);
    // Puts the results screen up first, so the war room is hidden and its next opening counts as a
    // new showing, as when an attack is repeated from its report.
    g.open(ScreenId::showGameWarRoomResults);
    // A static flag, shared by every game in the test program. The showing must use it up, or the
    // next opening of the war room, even in another test, would attack again.
    showGameWarRoom::resendAttack = true;
    g.handler().selectedMission = WarAction::RebelsAttack;
    // open() also runs frames, and the attack is carried out in them; no button is pressed here.
    g.open(ScreenId::showGameWarRoom);
    EXPECT_FALSE(showGameWarRoom::resendAttack);
    EXPECT_FALSE(g.game.shows(ScreenId::showGameWarRoom));
    // Either end is accepted, the report of the attack or a refusal through the pop-up. What
    // matters is that the attack was tried and the war room gave way.
    EXPECT_TRUE(g.game.shows(ScreenId::popErrorShow) || g.game.shows(ScreenId::showGameWarRoomResults));
}

TEST(WarRoom, TheScreenReaderHearsWhatEachChoiceIs) {
    WarRoomGame g;
    // Switched on before the first showing, because the spoken forms are composed while the screen
    // is being shown.
    g.game.fakes().screenReader->on = true;
    g.openWarRoom(WarRoomWindow::Attacks);
    EXPECT_EQ(g.text("borders_window_txt"), "new_update23 GAMEDETX323");
    EXPECT_EQ(g.text("select_target_btn_txt"), "GAMEDETX208");
    // With no number chosen the button reads as a prompt; with 50 chosen, further down, the number
    // comes first and the "select" is gone.
    EXPECT_EQ(g.text("select_quantity_btn_txt"), "select ballistic GAMEDETX699 GAMEDETX700");
    EXPECT_EQ(g.text("select_warop_btn_txt"), "select war_type");
    // The label handed to the reader is separate from the text on screen, and is checked by the
    // button's own path and not that of its text. It also gives words to imageViewTop.
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kRoom) + "select_target_btn"), "GAMEDETX208");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kRoom) + "imageViewTop"), "GAMEUPDATE1005");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kRoom) + "GoBorderWindow"), "borders");

    Zimo_Handler& h = g.handler();
    // The window is set in the handler, not by its button, so the next showing has to compose
    // every text from the fields alone.
    h.windowType = WarRoomWindow::BallisticMissiles;
    h.targetCountry = countries::Iraq;
    h.selectedQuantity = 50;
    g.open(ScreenId::showGameWarRoom);
    EXPECT_EQ(g.text("borders_window_txt"), "new_update23 attack_window");
    EXPECT_EQ(g.text("select_target_btn_txt"), "target_country " + Map::CountryText(countries::Iraq));
    EXPECT_EQ(g.text("select_quantity_btn_txt"), "50 ballistic GAMEDETX700");
    // A target and a number are chosen but still no action, so this one stays a prompt. Each
    // choice takes its spoken form independently of the others.
    EXPECT_EQ(g.text("select_warop_btn_txt"), "select attack_results7");
    h.selectedMission = WarAction::MissileChemical;
    g.open(ScreenId::showGameWarRoom);
    EXPECT_EQ(g.text("select_warop_btn_txt"), "mission_type " + War::warOperationType(WarAction::MissileChemical));
    h.windowType = WarRoomWindow::BorderForces;
    // The chemical missile is still chosen at this point; unless it is cleared, the button would
    // name it with "mission_type" in place of the border window's prompt.
    h.selectedMission = 0;
    g.open(ScreenId::showGameWarRoom);
    EXPECT_EQ(g.text("select_warop_btn_txt"), "select GAMEDETX323");
}

}  // namespace
