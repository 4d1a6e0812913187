// The configuration: shipped values through the resources, the data-folder override key by key,
// typed lookups, and a log that names keys but never shows a value.
#include "state/configuration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/services/external_link.h"
#include "state/config_keys.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"

namespace {

using engine::testing::RecordingLog;
using engine::testing::TempFolder;

// Stands in the shipped file under server.baKey and in some of the overrides, so a search of the
// log for this text tells whether a value was written there.
constexpr const char* kSecret = "s3cret-d0-not-log";

// Makes the parent folders first, because an ofstream does not create them. An existing file is
// replaced, which lets a test overwrite the shipped file or write one override after another.
// Binary mode keeps the bytes as given on every platform.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Finds the text anywhere inside a message and at any log level, so a value quoted in the middle
// of a line counts as shown.
bool logShows(const RecordingLog& log, const std::string& text) {
    for (const auto& line : log.lines) {
        if (line.message.find(text) != std::string::npos) return true;
    }
    return false;
}

// Every test gets its own two folders and its own log. The constructor writes the shipped file,
// while the override does not exist until a test writes it, so files must be in place before
// load() is called.
class ConfigurationFiles : public ::testing::Test {
protected:
    ConfigurationFiles() {
        // The four keys cover the three kinds of setting: text, integer and flag.
        writeFile(assets / "text/config/kestrion.json",
                  std::string(R"({"links.portal": "https://shipped.invalid/", "game.startYear": 2025,
                                  "server.baKey": ")") +
                      kSecret + R"(", "adverts.on": true})");
    }
    // The override lies directly in the data folder, not under text/config as the shipped file
    // does.
    std::filesystem::path overrideFile() const { return data.path() / "kestrion.json"; }
    // The resources live only as long as this call, and the tests read the returned configuration
    // afterwards, so it has to hold its values itself. The log is a member and outlives both.
    Configuration load() {
        engine::Resources resources(assets.path(), log);
        return Configuration::load(resources, data.path(), log);
    }
    TempFolder assets;
    TempFolder data;
    RecordingLog log;
};

TEST_F(ConfigurationFiles, ShippedValuesThroughTheResources) {
    Configuration config = load();
    EXPECT_EQ(config.text(ConfigKeys::portal), "https://shipped.invalid/");
    EXPECT_EQ(config.integer(ConfigKeys::startYear), 2025);
    EXPECT_EQ(config.text(ConfigKeys::baKey), kSecret);
    EXPECT_TRUE(config.flag("adverts.on"));
    // Having no override file is the normal case and leaves no line in the log.
    EXPECT_TRUE(log.lines.empty());
}

// The override names two of the four shipped keys. Those two change, and the rest keep their
// shipped values.
TEST_F(ConfigurationFiles, DataFolderFileOverridesKeyByKey) {
    writeFile(overrideFile(), R"({"links.portal": "https://mine.invalid/", "game.startYear": 1999})");
    Configuration config = load();
    EXPECT_EQ(config.text(ConfigKeys::portal), "https://mine.invalid/");
    EXPECT_EQ(config.integer(ConfigKeys::startYear), 1999);
    EXPECT_EQ(config.text(ConfigKeys::baKey), kSecret);  // not in the override: shipped value stays
    EXPECT_TRUE(log.contains("applied the overrides"));
}

// The two odd keys are treated differently. A value of the wrong type is dropped and the shipped
// one stays, while a key that was not shipped is taken over and only noted in the log.
TEST_F(ConfigurationFiles, OverrideOfAnotherTypeIsRefusedAndAnUnknownKeyKept) {
    // The wrongly typed value is the marked text itself, so a message that quoted it would be
    // caught by the last check.
    writeFile(overrideFile(), std::string(R"({"game.startYear": ")") + kSecret + R"(", "links.extra": "x"})");
    Configuration config = load();
    EXPECT_EQ(config.integer(ConfigKeys::startYear), 2025);
    EXPECT_TRUE(log.contains("\"game.startYear\" has the wrong type"));
    EXPECT_EQ(config.text("links.extra"), "x");
    EXPECT_TRUE(log.contains("\"links.extra\", which the game doesn't ship"));
    EXPECT_FALSE(logShows(log, kSecret));
}

TEST_F(ConfigurationFiles, AStartYearOutsideFourDigitsIsRefusedAsAWrongTypeIs) {
    struct Case {
        const char* overridden;
        std::int64_t year;
    };
    // Beyond int, just beyond it, near its end, then the ends of the range and just outside them.
    const Case cases[] = {{"4294967295", 2025},
                          {"2147483648", 2025},
                          {"2147483600", 2025},
                          {"-2025", 2025},
                          {"0", 2025},
                          {"10000", 2025},
                          {"1", 1},
                          {"9999", 9999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overridden);
        // All cases share one log, so without this a message from an earlier case would count for
        // the next one.
        log.clear();
        writeFile(overrideFile(), std::string(R"({"game.startYear": )") + c.overridden + "}");
        Configuration config = load();
        EXPECT_EQ(config.integer(ConfigKeys::startYear), c.year);
        // The expected year also tells whether the override was refused: 2025 is the shipped year,
        // so it means that the override was ignored and the message logged. A new case that is
        // accepted must therefore use another year.
        EXPECT_EQ(log.contains("\"game.startYear\" is not 1 to 9999; it is ignored"), c.year == 2025);
        // Only the ten-digit numbers are searched for. A short one can be in the log for other
        // reasons, as 1 and 9999 are part of the message itself.
        if (std::string(c.overridden).size() > 5) {
            EXPECT_FALSE(logShows(log, c.overridden));
        }
    }
}

// The shipped file is the lowest layer, so there is no earlier value to fall back on and the key
// is left unset.
TEST_F(ConfigurationFiles, AShippedStartYearOutsideFourDigitsIsUnset) {
    // Replaces the file that the constructor wrote, so this is the only shipped key.
    writeFile(assets / "text/config/kestrion.json", R"({"game.startYear": 99999})");
    Configuration config = load();
    EXPECT_FALSE(config.has(ConfigKeys::startYear));
    EXPECT_TRUE(log.contains("\"game.startYear\" is not 1 to 9999; it is ignored"));
}

TEST_F(ConfigurationFiles, MalformedOverrideIsIgnoredWithoutQuotingIt) {
    // The text breaks off in a bare word after the first value, so the object is never closed and
    // cannot be parsed. Both the value and the bare word are looked for in the log afterwards.
    writeFile(overrideFile(), std::string(R"({"server.baKey": ")") + kSecret + "\", oops");
    Configuration config = load();
    EXPECT_EQ(config.text(ConfigKeys::baKey), kSecret);
    EXPECT_TRUE(log.contains("is not valid JSON"));
    EXPECT_FALSE(logShows(log, kSecret));
    EXPECT_FALSE(logShows(log, "oops"));
}

// The brackets match, so the text is refused for its depth alone: 90,000 levels against a limit of
// 16. A parser that calls itself for each level could run out of stack on such a file. The whole
// override is dropped and the shipped year stays.
TEST_F(ConfigurationFiles, AnOverrideBeyondTheBoundsOfAnyJsonReadIsIgnored) {
    writeFile(overrideFile(), R"({"links.extra":)" + std::string(90'000, '[') + std::string(90'000, ']') + "}");
    Configuration config = load();
    EXPECT_FALSE(config.has("links.extra"));
    EXPECT_TRUE(log.contains("nests deeper than 16 levels"));
    EXPECT_EQ(config.integer(ConfigKeys::startYear), 2025);
}

// Loading without the shipped file still returns a configuration. It has no keys, and the log says
// why.
TEST_F(ConfigurationFiles, MissingShippedFileLeavesEverySettingUnset) {
    std::filesystem::remove(assets / "text/config/kestrion.json");
    Configuration config = load();
    EXPECT_FALSE(config.has(ConfigKeys::portal));
    EXPECT_TRUE(log.contains("shipped settings are missing"));
}

// The lookups come in two kinds. text() and integer() log an error and return an empty text or 0,
// while findText() and findInteger() return nullopt and log nothing.
TEST(Configuration, MissingOrMistypedKeyIsOneLoggedErrorNamingTheKey) {
    RecordingLog log;
    Configuration config(log);
    // Hands over the JSON directly, without files. The second argument is only a label for where
    // it came from.
    ASSERT_TRUE(config.setShipped(std::string(R"({"server.baKey": ")") + kSecret + R"("})", "test"));
    EXPECT_EQ(config.text("links.nowhere"), "");
    EXPECT_EQ(config.text("links.nowhere"), "");
    EXPECT_EQ(config.integer(ConfigKeys::baKey), 0);
    EXPECT_EQ(config.findText("links.nowhere"), std::nullopt);
    EXPECT_EQ(config.findInteger(ConfigKeys::baKey), std::nullopt);

    // Five lookups fail but two errors are logged: the repeated question for links.nowhere adds no
    // second line, and the two find calls add none.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.contains("missing setting \"links.nowhere\""));
    EXPECT_TRUE(log.contains("setting \"server.baKey\" is not an integer"));
    EXPECT_FALSE(logShows(log, kSecret));
}

// A list, a nested object and a fraction are left out one by one, without failing the whole text,
// so the key after them is still read.
TEST(Configuration, OnlyTextIntegerAndFlagValuesAreSettings) {
    RecordingLog log;
    Configuration config(log);
    ASSERT_TRUE(config.setShipped(R"({"a": [1, 2], "b": {"c": 1}, "d": 1.5, "e": "kept"})", "test"));
    EXPECT_FALSE(config.has("a"));
    EXPECT_FALSE(config.has("b"));
    EXPECT_FALSE(config.has("d"));
    EXPECT_EQ(config.text("e"), "kept");
    // When the top level is not an object the call returns false, and the settings from the call
    // before stay as they were.
    EXPECT_FALSE(config.setShipped("[1, 2]", "test"));
    EXPECT_EQ(config.text("e"), "kept");
    EXPECT_TRUE(log.contains("is not a JSON object"));
}

// The file the game ships: every setting the code names, in its form.
TEST(ShippedConfiguration, HoldsEverySettingInItsForm) {
    RecordingLog log;
    const std::filesystem::path shipped = std::filesystem::path(KESTRION_SOURCE_ASSETS) / "text/config/kestrion.json";
    Configuration config = Configuration::loadFile(shipped, {}, log);
    // Loading the shipped file must not log anything, so a key with a bad value would already show
    // here.
    EXPECT_TRUE(log.lines.empty());

    // A page the game links to from a button, which hides while its link is empty.
    std::vector<std::string> buttonLinks{std::string(ConfigKeys::instructionsEnglish),
                                         std::string(ConfigKeys::facebookApp),
                                         std::string(ConfigKeys::facebookWeb),
                                         std::string(ConfigKeys::instagramApp),
                                         std::string(ConfigKeys::instagramWeb),
                                         std::string(ConfigKeys::twitter),
                                         std::string(ConfigKeys::youtube),
                                         std::string(ConfigKeys::tiktok)};
    // Adds the page of each language that has its own. The English page is in the list already.
    for (int lang : ConfigKeys::kLanguagesWithInstructions) buttonLinks.push_back(ConfigKeys::instructionsPage(lang));
    for (const auto& key : buttonLinks) {
        // For these keys an empty link is allowed but a missing key is not. Since text() gives an
        // empty text in both cases, has() is asked first.
        ASSERT_TRUE(config.has(key)) << key;
        const std::string link = config.text(key);
        EXPECT_TRUE(link.empty() || engine::isAllowedExternalLink(link)) << key;
    }

    std::vector<std::string> links{
        std::string(ConfigKeys::portal),           std::string(ConfigKeys::storePage),
        std::string(ConfigKeys::tutorialVideo),    std::string(ConfigKeys::onlineTutorialVideo),
        std::string(ConfigKeys::communityPage),    std::string(ConfigKeys::connectivityProbe),
        std::string(ConfigKeys::serverBaseAddress)};
    for (int game = 1; game <= 7; ++game) links.push_back(ConfigKeys::otherGameStorePage(game));
    // A link may ship empty: its button is hidden.
    for (const auto& key : links) {
        // A missing key would also read as empty here. It is caught by the check on the log at the
        // end, because text() logs an error for it.
        const std::string link = config.text(key);
        EXPECT_TRUE(link.empty() || engine::isAllowedExternalLink(link)) << key;
    }

    struct Sized {
        std::string_view key;
        std::size_t length;
    };
    // Compares lengths only, so a failure prints the key and two sizes but not the value.
    for (const Sized& s : {Sized{ConfigKeys::secretKey, 16}, Sized{ConfigKeys::IV, 16}, Sized{ConfigKeys::localKey, 16},
                           Sized{ConfigKeys::localIV, 16}, Sized{ConfigKeys::serverPassword, 11},
                           Sized{ConfigKeys::replyIV, 32}, Sized{ConfigKeys::baKey, 12}}) {
        EXPECT_EQ(config.text(s.key).size(), s.length) << s.key;
    }
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(config.text(ConfigKeys::achievementId(n)).empty()) << n;
    for (auto key : {ConfigKeys::supportMail, ConfigKeys::interstitialAdvertUnit, ConfigKeys::creditsSlogan,
                     ConfigKeys::creditsText, ConfigKeys::screenshotFolder}) {
        EXPECT_FALSE(config.text(key).empty()) << key;
    }
    // A missing or mistyped year would read as 0, so being above 0 shows that a real one is there.
    EXPECT_GT(config.integer(ConfigKeys::startYear), 0);
    // Checked again after all the lookups: every key that was missing or had the wrong type would
    // have logged an error by now.
    EXPECT_TRUE(log.lines.empty());
}

// Language 2 and language 25 have a page of their own. Any number that is not in the list, 0 and
// 99 included, gets the English key instead of a key that no file holds, such as
// links.instructions.99.
TEST(ConfigKeys, LanguagesWithoutAPageUseTheEnglishOne) {
    EXPECT_EQ(ConfigKeys::instructionsPage(2), "links.instructions.2");
    EXPECT_EQ(ConfigKeys::instructionsPage(25), "links.instructions.25");
    for (int lang : {1, 15, 21, 23, 28, 0, 99}) {
        EXPECT_EQ(ConfigKeys::instructionsPage(lang), ConfigKeys::instructionsEnglish) << lang;
    }
}

}  // namespace
