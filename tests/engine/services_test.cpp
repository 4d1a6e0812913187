/*
 * Tests the desktop services through their public calls, then compares the outcome with what is on
 * disk, what was answered and what was logged at which level. Tests that need files work in
 * temporary folders, so state from one doesn't reach the next. The environment, the program
 * launcher, the clipboard and the window hooks are passed in as functions, which lets a test
 * choose their answers and record what they were given. Where something must survive a restart,
 * one object is destroyed or replaced before a second one opens the same file. The last tests
 * build whole bundles of services, with and without a data folder, and check how the fakes are
 * handed over.
 */
#include <net/if.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include "engine/services/data_folder.h"
#include "engine/services/desktop_application.h"
#include "engine/services/desktop_game_services.h"
#include "engine/services/desktop_share_sheet.h"
#include "engine/services/detached_process.h"
#include "engine/services/file_debug_log.h"
#include "engine/services/file_device_identifier.h"
#include "engine/services/file_preferences.h"
#include "engine/services/services.h"
#include "engine/services/set_aside_file.h"
#include "engine/services/silent_sound_source.h"
#include "engine/services/system_info.h"
#include "support/fakes/fake_services.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"

namespace engine {
namespace {

using testing::RecordingLog;
using testing::TempFolder;
namespace fs = std::filesystem;

// A file that can't be opened reads as "", the same as an empty one, so a test that cares about
// the difference must check separately that the file exists. Binary mode keeps the bytes as they
// are for exact comparison.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// The stream is a temporary, so it is closed at the end of the statement and the contents are
// there for the next reader. It replaces an existing file but creates no parent folder, and it
// doesn't report a failure.
void writeFile(const fs::path& file, const std::string& contents) { std::ofstream(file, std::ios::binary) << contents; }

// The map is moved into the returned function, which therefore stays usable after the caller's map
// is gone. An absent name gives nullopt, while a variable set to "" gives an empty string; the
// cases about ignored empty variables depend on that difference.
EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        // The map compares std::string keys without a transparent comparator, so find can't take
        // the string_view directly.
        auto it = values.find(std::string(name));
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

// ---- data folder ----

struct DataFolderCase {
    const char* title;
    const char* flag;                                // relative to the temp folder; "" for none
    std::map<std::string, std::string> environment;  // values relative to the temp folder
    // Also relative to the temp folder, and includes whatever the service adds itself, such as
    // "xdg/kestrion" for an XDG_DATA_HOME of "xdg".
    const char* expected;
};

// The cases pin the order: flag, KESTRION_DATA_DIR, XDG_DATA_HOME, HOME. The first two name the
// data folder itself, whereas XDG_DATA_HOME gets "kestrion" added and HOME gets
// ".local/share/kestrion".
TEST(DataFolder, FollowsThePrecedenceAndCreatesTheFolder) {
    const std::vector<DataFolderCase> cases = {
        {"flag beats everything",
         "flag",
         {{"KESTRION_DATA_DIR", "env"}, {"XDG_DATA_HOME", "xdg"}, {"HOME", "home"}},
         "flag"},
        {"env beats XDG", "", {{"KESTRION_DATA_DIR", "env"}, {"XDG_DATA_HOME", "xdg"}, {"HOME", "home"}}, "env"},
        {"empty env is ignored",
         "",
         {{"KESTRION_DATA_DIR", ""}, {"XDG_DATA_HOME", "xdg"}, {"HOME", "home"}},
         "xdg/kestrion"},
        {"XDG beats HOME", "", {{"XDG_DATA_HOME", "xdg"}, {"HOME", "home"}}, "xdg/kestrion"},
        {"empty XDG is ignored", "", {{"XDG_DATA_HOME", ""}, {"HOME", "home"}}, "home/.local/share/kestrion"},
        {"HOME alone", "", {{"HOME", "home"}}, "home/.local/share/kestrion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TempFolder temp;
        DataFolderOptions options;
        // An empty path is how the options say that no flag was given, so the field is left alone
        // for "".
        if (*c.flag != '\0') options.commandLineFolder = temp / c.flag;
        std::map<std::string, std::string> environment;
        // An empty value has to stay empty. Joined to the temp folder it would become a real,
        // non-empty path, and the "is ignored" cases would no longer test an empty variable.
        for (const auto& [name, value] : c.environment)
            environment[name] = value.empty() ? "" : (temp / value).string();
        options.environment = fakeEnvironment(environment);
        RecordingLog log;

        auto folder = resolveDataFolder(options, log);

        ASSERT_TRUE(folder.has_value());
        EXPECT_EQ(*folder, temp / c.expected);
        // None of these folders exists beforehand, so resolving must have created it, including
        // the missing parents in a path like home/.local/share/kestrion. Success leaves no log
        // line.
        EXPECT_TRUE(fs::is_directory(*folder));
        EXPECT_TRUE(log.lines.empty());
    }
}

// Two different failures give the same result, nullopt and one error line: there is no candidate
// at all, or the chosen folder can't be created.
TEST(DataFolder, FailsWithALogLineWhenThereIsNoFolder) {
    TempFolder temp;
    writeFile(temp / "file", "in the way");
    struct Case {
        const char* title;
        DataFolderOptions options;
    };
    std::vector<Case> cases;
    // HOME is present but empty here, which must count as not set rather than produce a path
    // relative to the current folder.
    cases.push_back({"nothing set", {{}, fakeEnvironment({{"HOME", ""}})}});
    // A regular file as parent makes creation fail whatever rights the tests run with; a read-only
    // folder wouldn't stop root.
    cases.push_back({"a file in the way", {temp / "file" / "data", fakeEnvironment({})}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        RecordingLog log;
        EXPECT_EQ(resolveDataFolder(c.options, log), std::nullopt);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
}

// Both spellings are read, with the value as the next argument or after "=". A flag at the end
// without a value, and a longer flag that merely starts the same way, leave the folder empty.
TEST(DataFolder, ReadsTheFlagFromTheCommandLine) {
    struct Case {
        std::vector<const char*> args;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {{"kestrion", "--data-dir", "/tmp/a"}, "/tmp/a"},
        {{"kestrion", "--windowed", "--data-dir=/tmp/b"}, "/tmp/b"},
        {{"kestrion", "--data-dir"}, ""},
        {{"kestrion", "--data-directory=/tmp/c"}, ""},
        {{"kestrion"}, ""},
    };
    for (const auto& c : cases) {
        // Unlike the argv of main, this array has no null pointer after its last element, so the
        // parser has to stop at the count. For "--data-dir" as the last argument, looking one
        // further would read past the vector.
        auto options = dataFolderOptionsFromCommandLine(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_EQ(options.commandLineFolder, c.expected) << c.args.back();
    }
}

// ---- preferences ----

TEST(FilePreferences, RoundTripsThroughTheFile) {
    TempFolder temp;
    RecordingLog log;
    const fs::path file = temp / FilePreferences::kFileName;
    {
        // The block ends this object before a second one is built, so the values read later can
        // come from nowhere but the file.
        FilePreferences prefs(file, log);
        prefs.setInt("turn", 42);
        // 0.3 has no exact binary form, and the check below compares with ==, so the file must
        // hold enough digits to give back the very same float.
        prefs.setFloat("volume", 0.3f);
        prefs.setString("player", "Ada \"the\" Great ✓");
        // Set and deleted before the save: the deletion must reach the file too, so that the
        // second object returns its default of -1 and not 1.
        prefs.setInt("gone", 1);
        prefs.deleteKey("gone");
        ASSERT_TRUE(prefs.save());
    }
    // parse throws on text that isn't valid JSON, which also fails the test.
    EXPECT_TRUE(nlohmann::json::parse(readFile(file)).is_object());
    FilePreferences again(file, log);
    EXPECT_EQ(again.getInt("turn", 0), 42);
    EXPECT_EQ(again.getFloat("volume", 0.0f), 0.3f);
    EXPECT_EQ(again.getString("player", ""), "Ada \"the\" Great ✓");
    EXPECT_FALSE(again.hasKey("gone"));
    EXPECT_EQ(again.getInt("gone", -1), -1);
    // Nothing but the file itself is left in the folder: the temporary file was renamed.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);
}

// Conversion works one way. The int 3 reads as the float 3.0, but the float 1.5 read as an int
// gives the default -1 instead of being cut to 1, and a number is not turned into a string.
TEST(FilePreferences, ReadingWithTheWrongTypeGivesTheDefault) {
    MemoryPreferences prefs;
    prefs.setInt("count", 3);
    prefs.setFloat("ratio", 1.5f);
    prefs.setString("name", "x");
    EXPECT_EQ(prefs.getFloat("count", 0.0f), 3.0f);
    EXPECT_EQ(prefs.getInt("ratio", -1), -1);
    EXPECT_EQ(prefs.getInt("name", -1), -1);
    EXPECT_EQ(prefs.getString("count", "default"), "default");
}

// The files in folder other than `except`.
std::vector<fs::path> otherFiles(const fs::path& folder, const fs::path& except) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != except) files.push_back(entry.path());
    return files;
}

// Whatever is wrong with the file, construction succeeds with no values. A missing file is normal
// on a first start and logs at Info; unusable contents log a Warning and the file is moved aside
// instead of being overwritten.
TEST(FilePreferences, ACorruptOrMissingFileStartsEmptyWithOneLogLine) {
    struct Case {
        const char* title;
        // Different from an empty string, which stands for a file that exists with no bytes in it
        // and counts as unusable.
        std::optional<std::string> contents;  // nullopt: no file
        LogLevel level;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, LogLevel::Info},
        {"not JSON", "{\"turn\": 4", LogLevel::Warning},
        {"not an object", "[1, 2, 3]", LogLevel::Warning},
        {"empty", "", LogLevel::Warning},
        // Once a stack overflow at start, and a file that grew to 800 MB on the next save.
        {"nested 90,000 levels", std::string(90'000, '[') + std::string(90'000, ']'), LogLevel::Warning},
        {"nested in 40 KB", "{\"turn\":" + std::string(20'000, '[') + std::string(20'000, ']') + "}",
         LogLevel::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TempFolder temp;
        const fs::path file = temp / FilePreferences::kFileName;
        if (c.contents) writeFile(file, *c.contents);
        RecordingLog log;

        FilePreferences prefs(file, log);

        EXPECT_FALSE(prefs.hasKey("turn"));
        // Checked together with the count at the expected level, this shows there is exactly one
        // line and that it has that level, with no extra line at another.
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.count(c.level), 1);
        // An unusable file is kept aside, as it was, for the player to look at.
        const auto keptAside = otherFiles(temp.path(), file);
        if (c.contents) {
            ASSERT_EQ(keptAside.size(), 1u);
            // rfind with position 0 can match at the start alone, which makes it a prefix test.
            // What follows the prefix is left open.
            EXPECT_EQ(keptAside[0].filename().string().rfind("preferences.json.unreadable-", 0), 0u);
            EXPECT_EQ(readFile(keptAside[0]), *c.contents);
            // The message has to give the full path of the kept file, otherwise the player
            // couldn't find it.
            EXPECT_NE(log.lines[0].message.find(keptAside[0].string()), std::string::npos);
        } else {
            EXPECT_TRUE(keptAside.empty());
        }
        // The next save writes a good file in its place.
        prefs.setInt("turn", 5);
        ASSERT_TRUE(prefs.save());
        // The nested inputs are 180,000 and about 40,000 bytes long, so a result below 100 bytes
        // shows that none of the old contents came along into the new file.
        EXPECT_LT(fs::file_size(file), 100u);
        EXPECT_EQ(FilePreferences(file, log).getInt("turn", 0), 5);
    }
}

// Once an endless search for a free name: beneath a file every name is unknown, none free.
TEST(SetFileAside, GivesUpWhenTheFolderLiesBeneathAFile) {
    TempFolder temp;
    writeFile(temp / "plain", "kept");
    const fs::path file = temp / "plain" / "SaveKestrion.json";
    // Nothing exists at this path, yet the name counts as taken because its state can't be
    // determined. A search that ran until it met a free name would therefore not end here.
    EXPECT_TRUE(nameTaken(file));
    std::error_code ec;
    EXPECT_EQ(setFileAside(file, ec), std::nullopt);
    // The caller gets the reason through ec as well as the nullopt. Comparing with std::errc goes
    // by meaning and not by a raw number.
    EXPECT_EQ(ec, std::errc::not_a_directory);
    EXPECT_EQ(readFile(temp / "plain"), "kept");
}

// The counterpart to the deeply nested files: this one is about 1.5 MB but flat, and must load
// without a log line. A guard against depth must not become a limit on size or on the number of
// keys.
TEST(FilePreferences, AFileOfAHundredThousandKeysIsRead) {
    TempFolder temp;
    RecordingLog log;
    const fs::path file = temp / FilePreferences::kFileName;
    std::string text = "{";
    // Each entry ends in a comma, so the text becomes valid JSON when "turn" is added as the last
    // member without one.
    for (int key = 0; key < 100'000; ++key) text += "\"k" + std::to_string(key) + "\":" + std::to_string(key) + ",";
    writeFile(file, text + "\"turn\":3}");
    FilePreferences prefs(file, log);
    EXPECT_EQ(prefs.getInt("turn", 0), 3);
    EXPECT_EQ(prefs.getInt("k99999", 0), 99'999);
    EXPECT_TRUE(log.lines.empty());
}

TEST(FilePreferences, AFailedSaveIsReportedAndKeepsTheValues) {
    TempFolder temp;
    RecordingLog log;
    FilePreferences prefs(temp / "no-such-folder" / FilePreferences::kFileName, log);
    // Drops whatever loading from the missing folder has logged, so the warning counted below
    // belongs to the save.
    log.clear();
    prefs.setInt("turn", 7);
    EXPECT_FALSE(prefs.save());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    // A failed save must not cost the player the values of the current session; they stay readable
    // in memory.
    EXPECT_EQ(prefs.getInt("turn", 0), 7);
}

// ---- device id ----

TEST(FileDeviceIdentifier, IsMadeOnceAndKept) {
    TempFolder temp;
    RecordingLog log;
    const fs::path file = temp / FileDeviceIdentifier::kFileName;

    // Two separate objects on one path: the first finds no file, makes an id and stores it, and
    // the second has to read it back.
    std::string first = FileDeviceIdentifier(file, log).id();
    std::string second = FileDeviceIdentifier(file, log).id();

    EXPECT_TRUE(isWellFormedDeviceId(first)) << first;
    EXPECT_EQ(second, first);
    EXPECT_TRUE(log.lines.empty());
    TempFolder other;
    // Another folder gives another id, so the id belongs to the data folder and is not a fixed
    // property of the machine.
    EXPECT_NE(FileDeviceIdentifier(other / FileDeviceIdentifier::kFileName, log).id(), first);
}

// The contents miss the form of 32 lowercase hex digits in different ways: empty, 16 long, upper
// case, a "g" at the end, 33 long, and a leading space within a total of 32. The last one must not
// be trimmed into something acceptable.
TEST(FileDeviceIdentifier, ReplacesAMalformedFile) {
    const std::vector<std::string> malformed = {
        "",
        "0123456789abcdef",
        "0123456789ABCDEF0123456789ABCDEF",
        "0123456789abcdef0123456789abcdeg",
        "0123456789abcdef0123456789abcdef0",
        " 0123456789abcdef0123456789abcde",
    };
    for (const auto& contents : malformed) {
        SCOPED_TRACE(contents);
        TempFolder temp;
        const fs::path file = temp / FileDeviceIdentifier::kFileName;
        writeFile(file, contents);
        RecordingLog log;

        std::string id = FileDeviceIdentifier(file, log).id();

        EXPECT_TRUE(isWellFormedDeviceId(id));
        EXPECT_EQ(log.count(LogLevel::Warning), 1);
        // Reading again gives the same id, so the replacement was written to the file and not
        // merely held in memory.
        EXPECT_EQ(FileDeviceIdentifier(file, log).id(), id);
    }
}

// ---- links out ----

TEST(DesktopApplication, OpensOnlyWebAndMailLinksThroughXdgOpen) {
    struct Case {
        std::string url;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"https://example.org/news?id=3", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:support@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"/home/player/save.json", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"", false},
        {"-https://example.org", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        RecordingLog log;
        std::vector<std::vector<std::string>> launched;
        // Stands in for the real launcher: it notes the argument list and reports success, so no
        // browser or mail program opens during the test.
        DesktopApplication app({}, log, [&](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });

        EXPECT_EQ(app.openExternalLink(c.url), c.allowed);

        if (c.allowed) {
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
            EXPECT_TRUE(log.lines.empty());
        } else {
            EXPECT_TRUE(launched.empty());
            EXPECT_EQ(log.count(LogLevel::Warning), 1);
            // A refused link must not be repeated in the log. The empty link is left out because
            // an empty string is found in any text.
            if (!c.url.empty()) {
                EXPECT_FALSE(log.contains(c.url));
            }
        }
    }
}

// The link itself is acceptable here, so both the false and the warning come from the launcher's
// answer.
TEST(DesktopApplication, ReportsALauncherThatCantStart) {
    RecordingLog log;
    DesktopApplication app({}, log, [](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(app.openExternalLink("https://example.org"));
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST(DesktopApplication, ReachesTheNetworkWhileAnInterfaceOtherThanTheLoopbackIsUpAndRunning) {
    // Both bits are needed: IFF_UP says the interface is switched on, IFF_RUNNING that it is
    // operational. The unplugged cable has just the first and the switched-off link just the
    // second, and neither counts as a network.
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
    struct Case {
        const char* what;
        std::vector<NetworkInterface> interfaces;
        NetworkReachability expected;
    };
    const std::vector<Case> cases = {
        {"none listed", {}, NetworkReachability::NotReachable},
        {"the loopback only", {{"lo", kWorking | IFF_LOOPBACK}}, NetworkReachability::NotReachable},
        {"a cable unplugged", {{"lo", kWorking | IFF_LOOPBACK}, {"eth0", IFF_UP}}, NetworkReachability::NotReachable},
        {"a link switched off", {{"wlan0", IFF_RUNNING}}, NetworkReachability::NotReachable},
        {"a network",
         {{"lo", kWorking | IFF_LOOPBACK}, {"wlan0", kWorking}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"a mobile modem (not told apart)", {{"wwan0", kWorking}}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reachabilityOf(c.interfaces), c.expected);
    }
    RecordingLog log;
    DesktopApplication app({}, log);
    // The machine running the tests may or may not have a network, so no fixed answer can be
    // expected. This checks that the application applies the same rule to the system's own list.
    EXPECT_EQ(app.internetReachability(), reachabilityOf(networkInterfaces())) << "asks the system";
    EXPECT_STREQ(reachabilityName(NetworkReachability::ReachableViaLocalAreaNetwork), "ReachableViaLocalAreaNetwork");
}

TEST(DesktopApplication, CapturesAndSwitchesOnlyThroughTheWindowHooks) {
    RecordingLog log;
    DesktopApplication app({}, log);
    // Without a capture hook the request fails and says why, whereas the full-screen wish below is
    // remembered although there is no window yet.
    EXPECT_FALSE(app.captureScreen("shot.png"));
    EXPECT_TRUE(log.contains("screen capture needs a window"));
    app.setFullScreen(true);
    EXPECT_TRUE(app.isFullScreen());  // kept for the window to come

    std::vector<fs::path> captured;
    app.setScreenCapture([&](const fs::path& file) {
        captured.push_back(file);
        return true;
    });
    app.setFullScreenHandler([](bool) { return false; });  // a window that refuses
    EXPECT_TRUE(app.captureScreen("shot.png"));
    EXPECT_EQ(captured, std::vector<fs::path>{"shot.png"});
    // The wish kept earlier was true, so false afterwards shows that the window's refusal wins
    // over what was asked for.
    app.setFullScreen(true);
    EXPECT_FALSE(app.isFullScreen());
    EXPECT_FALSE(app.osDescription().empty());
    EXPECT_GT(app.systemMemoryMB(), 0);
}

// Polls every 10 ms for up to 500 rounds, roughly five seconds, and returns as soon as the
// condition holds. The child processes run on their own schedule, so a single check could come too
// early.
bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// No child left at all, neither running nor a zombie. WNOWAIT so this check doesn't reap.
bool noChildLeft() {
    siginfo_t info{};
    // With WNOHANG the call returns 0 both when a child is still running and when it finds an
    // exited one. Just -1 with ECHILD means no child exists. P_ALL covers the whole test process,
    // so a child left by an earlier test would count as well.
    return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
}

TEST(SpawnDetached, PassesArgumentsWithoutAShellAndLeavesNoZombie) {
    TempFolder temp;
    // The name holds a space, a semicolon, a command substitution and a wildcard. A shell would
    // split or expand it, so a file with exactly this name shows that the argument went straight
    // to the program.
    const fs::path file = temp / "a b;$(echo c)*";
    ASSERT_TRUE(spawnDetached({"touch", file.string()}));
    EXPECT_TRUE(waitFor([&] { return fs::exists(file); }));
    // touch ends at once, and if it were still this process's child and unreaped, it would stay
    // behind as a zombie.
    EXPECT_TRUE(waitFor(noChildLeft));
}

// A successful fork is not enough: the caller must learn that the program couldn't be run. An
// empty argument list has no program to name and is refused too.
TEST(SpawnDetached, FailsForAProgramThatIsNotThere) {
    EXPECT_FALSE(spawnDetached({"kestrion-no-such-program"}));
    EXPECT_FALSE(spawnDetached({}));
}

// ---- log ----

TEST(FileDebugLog, AppendsLinesAtOrAboveTheMinimumLevel) {
    TempFolder temp;
    const fs::path file = temp / FileDebugLog::kFileName;
    {
        // Closed at the end of its block, so the second log opens a file that already has two
        // lines and must add to them, not truncate it.
        FileDebugLog log(file, LogLevel::Info);
        ASSERT_TRUE(log.writesToFile());
        log.debug("hidden");
        log.info("started");
        log.warning("low memory");
    }
    {
        FileDebugLog log(file, LogLevel::Debug);
        log.debug("details");
        // The level can change during a run, and it applies from the next message on: "details"
        // was let through at Debug, "hidden too" is dropped at Error.
        log.setMinimumLevel(LogLevel::Error);
        log.warning("hidden too");
        log.error("broken");
    }
    EXPECT_EQ(readFile(file), "info: started\nwarning: low memory\ndebug: details\nerror: broken\n");
}

TEST(FileDebugLog, WritesToStderrAloneWhenTheFileCantBeOpened) {
    TempFolder temp;
    FileDebugLog log(temp / "missing-folder" / FileDebugLog::kFileName);
    // The parent folder is missing and isn't created. Failing to open the file doesn't throw; the
    // log goes on with stderr.
    EXPECT_FALSE(log.writesToFile());
    ::testing::internal::CaptureStderr();
    log.error("still seen");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("error: still seen\n"), std::string::npos);
}

// ---- small desktop stand-ins ----

TEST(SilentSoundSource, KeepsThePlayingState) {
    SilentSoundSource sound;
    EXPECT_EQ(sound.volume(), 0.5f);
    sound.play("music", true);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_TRUE(sound.isLooping());
    EXPECT_EQ(sound.currentClip(), "music");
    sound.stop();
    EXPECT_FALSE(sound.isPlaying());
    // stop also forgets the clip, so a caller can't learn from currentClip what was playing
    // before.
    EXPECT_EQ(sound.currentClip(), "");

    // Pairs of the volume given and the volume kept: values are limited to the range 0 to 1, so -1
    // becomes 0 and 3 becomes 1.
    const std::vector<std::pair<float, float>> volumes = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}};
    for (auto [given, kept] : volumes) {
        sound.setVolume(given);
        EXPECT_EQ(sound.volume(), kept) << given;
    }
    // NaN compares false with both limits and would slip through a plain clamp. It is ignored,
    // which leaves the 1.0 kept from the last pass of the loop.
    sound.setVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(sound.volume(), 1.0f);
}

TEST(DesktopStandIns, AnswerAtOnceSoNoScreenWaitsForever) {
    RecordingLog log;
    std::vector<bool> answers;
    DesktopGameServices games({}, "player", log);
    // The listener is set before signIn because the answer arrives during that call, not later.
    games.setSignInListener([&](bool signedIn, const std::string&) { answers.push_back(signedIn); });
    games.signIn();
    DesktopShareSheet share(log);  // no window: no clipboard
    share.share("I won", "https://example.org", {}, [&](bool shared) { answers.push_back(shared); });
    // Both answers are there by the time the calls have returned, in the order they were asked:
    // signed in, then not shared. A screen that waits for a callback can therefore go on.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // What the player shares stays out of the log; the reason for the failure goes in.
    EXPECT_FALSE(log.contains("I won"));
    EXPECT_TRUE(log.contains("no clipboard"));
}

TEST(DesktopShareSheet, PutsTheTextAndLinkOnTheClipboardAndPointsToTheScreenshot) {
    TempFolder temp;
    RecordingLog log;
    DesktopShareSheet share(log);
    std::vector<std::string> clipboard;
    share.setClipboardWriter([&](const std::string& text) {
        clipboard.push_back(text);
        return true;
    });
    const std::filesystem::path shot = temp / "share.png";
    std::ofstream(shot) << "png";
    struct Case {
        std::string text, link;
        std::filesystem::path screenshot;
        // Empty when the clipboard writer must not be called at all, which is not the same as
        // being called with an empty text.
        std::vector<std::string> copied;
        bool shared;
    };
    // Text and link are joined by a newline, which is dropped when there is no link. A screenshot
    // alone counts as shared without touching the clipboard, provided the file exists.
    const std::vector<Case> cases{
        {"Join me", "https://example.org/?a=1", {}, {"Join me\nhttps://example.org/?a=1"}, true},
        {"Join me", "", {}, {"Join me"}, true},
        {"", "", shot, {}, true},
        {"", "", temp / "missing.png", {}, false},
    };
    for (const Case& c : cases) {
        clipboard.clear();
        // Starts without a value, so a callback that isn't run shows up as a mismatch instead of
        // passing for false.
        std::optional<bool> answer;
        share.share(c.text, c.link, c.screenshot, [&](bool shared) { answer = shared; });
        EXPECT_EQ(clipboard, c.copied) << c.text << c.link;
        EXPECT_EQ(answer, c.shared) << c.text << c.link << c.screenshot;
    }
    EXPECT_TRUE(log.contains("saved as " + shot.string()));
    EXPECT_FALSE(log.contains("Join me"));

    share.setClipboardWriter([](const std::string&) { return false; });
    std::optional<bool> answer;
    // With no screenshot to point to, a writer that fails leaves nothing shared, and the answer is
    // false.
    share.share("Join me", "", {}, [&](bool shared) { answer = shared; });
    EXPECT_EQ(answer, false);
}

// ---- bundles ----

TEST(DesktopServices, KeepStateInTheDataFolderAcrossRuns) {
    TempFolder temp;
    // The same options serve both bundles, so the second one finds what the first left in the
    // folder.
    DataFolderOptions options{temp / "data", fakeEnvironment({})};
    std::string id;
    {
        // Lives until the end of the block, so the second bundle starts after this one has been
        // destroyed, as in a new run of the game.
        Services services = makeDesktopServices(options);
        EXPECT_EQ(services.application().dataFolder(), temp / "data");
        services.preferences().setInt("wins", 3);
        ASSERT_TRUE(services.preferences().save());
        id = services.deviceId().id();
        services.log().warning("first run");
        services.gameServices().signIn();
        EXPECT_EQ(services.gameServices().playerDisplayName(), localUserName());
        services.gameServices().reportProgress("first-win", 100, {});
    }
    // One line per achievement with the progress first. Signing in leaves no trace in this file.
    EXPECT_EQ(readFile(temp / "data" / DesktopGameServices::kFileName), "100 first-win\n");
    Services services = makeDesktopServices(options);
    EXPECT_EQ(services.preferences().getInt("wins", 0), 3);
    EXPECT_EQ(services.deviceId().id(), id);
    EXPECT_FALSE(services.adverts().servesAdverts());
    EXPECT_FALSE(services.adverts().isLoaded());
    EXPECT_TRUE(services.permissions().has("notifications"));
    // Searched and not compared whole, because other messages of either bundle may stand in the
    // same file.
    EXPECT_NE(readFile(temp / "data" / FileDebugLog::kFileName).find("warning: first run\n"), std::string::npos);
}

// A missing data folder is reported but doesn't stop the game: preferences and device id still
// work, while achievements say why they can't be kept.
TEST(DesktopServices, RunWithoutADataFolder) {
    ::testing::internal::CaptureStderr();
    Services services = makeDesktopServices({{}, fakeEnvironment({})});
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("error: no data folder"), std::string::npos);
    EXPECT_TRUE(services.application().dataFolder().empty());
    EXPECT_TRUE(isWellFormedDeviceId(services.deviceId().id()));
    services.preferences().setInt("wins", 1);
    EXPECT_EQ(services.preferences().getInt("wins", 0), 1);
    // Neither an error nor the "" used for success, so it would reveal a callback that was not
    // run.
    std::string answer = "none";
    services.gameServices().reportProgress(
        "first-win", 100, [&](bool success, const std::string& error) { answer = success ? "" : error; });
    EXPECT_EQ(answer, "no data folder to keep achievements in");
}

TEST(Services, RefusesAMissingPart) {
    ServiceParts parts;
    // The log is the one part filled in; the rest keep their defaults, and the constructor must
    // refuse them instead of failing at first use.
    parts.log = std::make_unique<RecordingLog>();
    EXPECT_THROW(Services{std::move(parts)}, std::invalid_argument);
}

TEST(FakeServices, HandlesReachTheFakesInsideTheTakenBundle) {
    fs::path folder;
    {
        testing::FakeServices fakes;
        folder = fakes.dataFolder();
        Services services = fakes.take();
        // The parts have moved into the bundle, so a second take has nothing to give and throws.
        EXPECT_THROW(fakes.take(), std::logic_error);

        services.sound().play("click", false);
        services.sound().stop();
        services.log().info("hello");
        services.application().openExternalLink("https://example.org");
        services.preferences().save();

        using Call = testing::FakeSoundSource::Call;
        // The handles in fakes still point at the objects that services now holds, so these checks
        // have to run while services is alive. A stop is recorded with an empty clip name and
        // doesn't show up in plays.
        EXPECT_EQ(fakes.sound->calls,
                  (std::vector<Call>{{Call::Kind::Play, "click", false}, {Call::Kind::Stop, "", false}}));
        EXPECT_EQ(fakes.sound->plays, std::vector<std::string>{"click"});
        EXPECT_TRUE(fakes.log->contains("hello"));
        EXPECT_EQ(fakes.application->openedLinks, std::vector<std::string>{"https://example.org"});
        EXPECT_EQ(fakes.preferences->saves, 1);
        EXPECT_EQ(services.application().dataFolder(), folder);
        EXPECT_TRUE(fs::is_directory(folder));
    }
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
}  // namespace engine
