// The credits screen with what the device reports, the screenshot key and its numbering, and the
// developer's start-up check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/services/file_preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kit.h"
#include "screens/maintenance/credits_lines.h"
#include "screens/maintenance/reference_vsv_value.h"
#include "screens/maintenance/screenshot_manager.h"
#include "screens/maintenance/show_game_credit_screen.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_application.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"
#include "support/game_driver.h"

namespace {

using engine::NetworkReachability;
using engine::testing::GameDriver;

// --- credits ------------------------------------------------------------------------------------

class Credits : public ::testing::Test {
protected:
    // Texts are started as key names, and the tests work on the running game through its driver.
    Credits() { game.start(GameDriver::Texts::KeyNames); }

    // Swaps the two screens by hand, the start screen hidden first so that it does not stay shown
    // beside the credits. The single frame gives the credits a chance to fill their lines before a
    // test reads them. It expects the start screen to be the one showing, which holds after the
    // start and after the credits have been left.
    void openCredits() {
        game.screenObject(ScreenId::showGameStartScreen).setActive(false);
        game.screenObject(ScreenId::showGameCreditScreen).setActive(true);
        game.runFrames(1);
    }
    // The short name is put behind the screen's path, so line("titleTxt") reads
    // "showGameCreditScreen/titleTxt".
    std::string line(const char* name) { return game.textOf(std::string("showGameCreditScreen/") + name); }

    GameDriver game;
};

TEST_F(Credits, ShowTheConfiguredTextsAndWhatTheDeviceReports) {
    // The fake device and the player id are changed before the screen opens, because the lines are
    // filled at the showing and not while it stands.
    engine::testing::FakeApplication& app = *game.fakes().application;
    app.os = "Linux 6.1.0 x86_64";
    // The values are width, height, density and refresh rate, in that order. Width and height
    // differ on purpose here, so a swap of the two shows up in the lines below.
    app.screenInfo = {1200, 1900, 160.5f, 75};
    app.reachability = NetworkReachability::NotReachable;
    game.handler().uID = 4321;

    openCredits();

    // The slogan and the credits text are compared with the configuration itself, so rewording
    // them there does not break this test.
    const Configuration& config = *game.context().config;
    EXPECT_EQ(line("titleTxt"), "Credits");
    EXPECT_EQ(line("sloganTxt"), config.text(ConfigKeys::creditsSlogan));
    // The whole line is compared, with the space before its line break and the game version in it,
    // so a change to either of them has to be made here too.
    EXPECT_EQ(line("versionTxt"),
              "Game: Kestrion \r\nOperating System: Linux 6.1.0 x86_64 - Game version: 4.4.1 - PlayerID: 4321");
    // This line names the height first, whereas the size line below starts with the width: 1900
    // then 1200 here, 1200 x 1900 there.
    EXPECT_EQ(line("screenMetricsTxt"), "Screen Metrics - ScreenHeight: 1900, ScreenWidth: 1200");
    EXPECT_EQ(line("screenDensityTxt"), "Screen Density: 160.5");
    EXPECT_EQ(line("screenSizeTxt"), "Screen Size: 1200 x 1900 @ 75Hz");
    EXPECT_EQ(line("networkTxt"), "Network Connectivity: NotReachable");
    EXPECT_EQ(line("creditsTxt"), config.text(ConfigKeys::creditsText));
    EXPECT_EQ(game.screenReaderLabelOf("showGameCreditScreen/loadGameStartScreen"), "GO back");
}

TEST_F(Credits, AreFilledAgainAtEveryShowingAndLeadBackToTheStart) {
    openCredits();
    // Nothing in the test has set the reachability yet, so this is the value the fake device
    // starts with.
    EXPECT_EQ(line("networkTxt"), "Network Connectivity: ReachableViaLocalAreaNetwork");
    ASSERT_TRUE(game.pressButton("showGameCreditScreen/loadGameStartScreen"));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));

    // Both values change while the credits are hidden. A screen that filled its lines only at its
    // first showing would still report the local network and the old player id.
    game.fakes().application->reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    game.handler().uID = 7;
    openCredits();
    EXPECT_EQ(line("networkTxt"), "Network Connectivity: ReachableViaCarrierDataNetwork");
    EXPECT_NE(line("versionTxt").find("PlayerID: 7"), std::string::npos);
    // The first visit was left by the button and this one by the Back key, so both ways out are
    // seen to reach the start screen.
    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
}

// A whole number is shown without a decimal point, 96 and not 96.0, while 440.25 keeps both its
// decimals. Both are exact as binary floats, so no rounding digits can slip into the expected
// text.
TEST(CreditsLines, ShowTheDensityWithTheDecimalsItHas) {
    EXPECT_EQ(creditsScreenDensityLine({1080, 1920, 96.0f, 60}), "Screen Density: 96");
    EXPECT_EQ(creditsScreenDensityLine({1080, 1920, 440.25f, 60}), "Screen Density: 440.25");
}

// --- screenshots ------------------------------------------------------------------------------------

TEST(NumberedScreenshots, GoOnFromTheStoredCounterAfterARestart) {
    // Declared first, so it is destroyed last and the folder outlives the preferences and the fake
    // device that use paths inside it.
    engine::testing::TempFolder data;
    engine::testing::RecordingLog log;
    engine::testing::FakeApplication app(data.path());
    const std::filesystem::path prefsFile = data.path() / engine::FilePreferences::kFileName;
    const std::filesystem::path folder = data.path() / "shots";
    {
        // The inner block ends this preferences object before the next one is made. The second one
        // can therefore know the counter only from the file, as after a real restart.
        engine::FilePreferences preferences(prefsFile, log);
        EXPECT_EQ(takeNumberedScreenshot(app, preferences, "shots", log), folder / "screenshot0.png");
        EXPECT_EQ(takeNumberedScreenshot(app, preferences, "shots", log), folder / "screenshot1.png");
    }
    engine::FilePreferences afterRestart(prefsFile, log);
    // The stored number is the next one to use, not the last one used: after screenshots 0 and 1
    // it is 2. The default of -1 cannot be mistaken for a count.
    EXPECT_EQ(afterRestart.getInt("ScreenShot", -1), 2);
    EXPECT_EQ(takeNumberedScreenshot(app, afterRestart, "shots", log), folder / "screenshot2.png");
    EXPECT_EQ(app.captures, (std::vector<std::filesystem::path>{folder / "screenshot0.png", folder / "screenshot1.png",
                                                                folder / "screenshot2.png"}));
    // The test does not make this folder, so it has to come into being on the way to the first
    // capture.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(NumberedScreenshots, AFailedCaptureIsNotCounted) {
    engine::testing::TempFolder data;
    engine::testing::FakeApplication app(data.path());
    engine::testing::RecordingLog log;
    engine::FilePreferences preferences(data.path() / engine::FilePreferences::kFileName, log);
    app.captureSucceeds = false;
    // An empty path is how a failed capture is reported. The counter key is not even created, so
    // the next attempt below still gets number 0 and the numbering has no gap.
    EXPECT_TRUE(takeNumberedScreenshot(app, preferences, "shots", log).empty());
    EXPECT_FALSE(preferences.hasKey("ScreenShot"));
    app.captureSucceeds = true;
    EXPECT_EQ(takeNumberedScreenshot(app, preferences, "shots", log).filename(), "screenshot0.png");
}

TEST(NumberedScreenshots, AStoredCounterOutsideItsRangeNeverNamesANegativeFile) {
    struct Case {
        const char* stored;  // the counter as preferences.json holds it
        const char* taken;   // the file saved, "" for none
        int counterAfter;
        const char* logged;  // part of the warning, "" for none
    };
    // The rows go around the upper end of int and then below zero. 2147483646 is the last number
    // that names a file, because the counter can still move on to 2147483647. From there it cannot
    // go up any further, so nothing is captured and it stays put. A stored value that is no int
    // from 0 upwards starts again: file 0, counter 1.
    const Case cases[] = {
        {"2147483646", "screenshot2147483646.png", 2147483647, ""},
        {"2147483647", "", 2147483647, "the screenshot counter is at its end (2147483647)"},
        {"2147483648", "screenshot0.png", 1, "is not a number from 0 to 2147483647; counting from 0"},
        {"-5", "screenshot0.png", 1, "is not a number from 0 to 2147483647; counting from 0"},
        {"\"seven\"", "screenshot0.png", 1, "is not a number from 0 to 2147483647; counting from 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::testing::TempFolder data;
        engine::testing::RecordingLog log;
        engine::testing::FakeApplication app(data.path());
        const std::filesystem::path prefsFile = data.path() / engine::FilePreferences::kFileName;
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the preferences read it. The stored text goes in as it stands, which
        // is why the "seven" row brings its own quotes.
        std::ofstream(prefsFile) << "{\"ScreenShot\": " << c.stored << "}";
        engine::FilePreferences preferences(prefsFile, log);

        const std::filesystem::path taken = takeNumberedScreenshot(app, preferences, "shots", log);

        // The file name of an empty path is empty too, so the row without a screenshot passes
        // through the same comparison.
        EXPECT_EQ(taken.filename().string(), c.taken);
        EXPECT_EQ(app.captures.size(), std::string(c.taken).empty() ? 0u : 1u);
        // A new preferences object reads the counter back from disk, so a value changed only in
        // memory would not be enough.
        EXPECT_EQ(engine::FilePreferences(prefsFile, log).getInt("ScreenShot", -1), c.counterAfter);
        if (std::string(c.logged).empty()) {
            // The log also holds what the second reading just above wrote, so a good counter has
            // to be read twice without a warning.
            EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
        } else {
            EXPECT_TRUE(log.contains(c.logged));
        }
    }
}

TEST(ScreenshotKey, SavesTheNextNumberedScreenshotInTheConfiguredFolderOnAnyScreen) {
    GameDriver game;
    // The counter is stored before the game starts, so the key has to go on from 7 and not from 0.
    game.fakes().preferences->setInt("ScreenShot", 7);
    game.start(GameDriver::Texts::KeyNames);
    const std::filesystem::path folder =
        game.fakes().dataFolder() / game.context().config->text(ConfigKeys::screenshotFolder);

    game.press(engine::Key::C);
    // The second press comes on another screen, which shows that the key does not belong to the
    // start screen: 7 is taken on the first, 8 on the second, and 9 is left as the next number.
    game.screenObject(ScreenId::showGameStartScreen).setActive(false);
    game.screenObject(ScreenId::showGameCreditScreen).setActive(true);
    game.press(engine::Key::C);

    EXPECT_EQ(game.fakes().application->captures,
              (std::vector<std::filesystem::path>{folder / "screenshot7.png", folder / "screenshot8.png"}));
    EXPECT_EQ(game.fakes().preferences->getInt("ScreenShot", 0), 9);
    // Two screenshots give two saves, so the counter is stored with each one and does not wait for
    // the game to close.
    EXPECT_EQ(game.fakes().preferences->saves, 2);
}

TEST(ScreenshotKey, IsALetterWhileATextFieldHasTheFocus) {
    GameDriver game;
    game.start(GameDriver::Texts::KeyNames);
    engine::InputField& field = engine::kit::inputField(game.scene().root(), "NameField", "");
    // The focus has to be there before the key is pressed, since it decides whether C is typing or
    // a screenshot.
    field.focus();
    game.press(engine::Key::C);
    EXPECT_TRUE(game.fakes().application->captures.empty());
}

// --- the developer's check ------------------------------------------------------------------------------

TEST(ReferenceVSVAlue, WritesTwoAndThreeToTheDebugLogWhenActivated) {
    GameDriver game;
    game.start(GameDriver::Texts::KeyNames);
    engine::GameObject& object = game.scene().root().createChild("Reference");
    // Switched off before the component is added, so the component cannot run until the test
    // activates the object.
    object.setActive(false);
    object.addComponent<ReferenceVSVAlue>();
    // Cleared after the start and just before the activation, because the comparison below takes
    // the whole log: one extra line from the start-up would fail it.
    game.fakes().log->clear();
    object.setActive(true);
    const std::vector<engine::testing::RecordingLog::Line> expected{{engine::LogLevel::Debug, "2"},
                                                                    {engine::LogLevel::Debug, "3"}};
    EXPECT_EQ(game.fakes().log->lines, expected);
}

}  // namespace
