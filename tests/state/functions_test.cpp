// The shared generator and its mapping, the arithmetic helpers, and the Functions operations.
#include "state/functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "net/mcrypt.h"
#include "net/web_player_id.h"
#include "state/arith.h"
#include "state/random.h"
#include "support/fakes/scripted_random.h"
#include "support/test_driver.h"

namespace {

using engine::testing::RecordingLog;
using engine::testing::ScopedGameRandom;
using engine::testing::ScopedPresentationRandom;
using engine::testing::ScriptedRandom;
using Range = ScriptedRandom::Range;

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// --- the generator --------------------------------------------------------------------------------

// mt19937 seeded with 5489 is fixed by the C++ standard: 3499211612, 581869302, 3890346734,
// 3586334585, 545404204, ... These pin the engine-to-range rule on every standard library.
TEST(SeededRandom, MapsEngineOutputsByTheDocumentedRule) {
    // Each expected value is the minimum plus the raw output modulo the span. With a span of 100,
    // 3499211612 leaves 12 and gives 13, 581869302 leaves 2 and gives 3, and 3586334585 leaves 85
    // and gives 86. A different reduction would still be random but would change what a stored
    // seed replays.
    SeededRandom r(5489);
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(r.draw(1, 100));
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{13, 3, 35, 86, 5}));
}

TEST(SeededRandom, FullRangeAddsTheOutputToTheMinimum) {
    SeededRandom r(5489);
    // The span here is 2^32, one more than a 32-bit count can hold, so every output is used as it
    // is. Adding 2147483648 in unsigned arithmetic wraps to 1351727964, which is the same as
    // 3499211612 counted up from kMin32.
    EXPECT_EQ(r.draw(kMin32, kMax32), static_cast<std::int32_t>(3499211612u + 2147483648u));
}

TEST(SeededRandom, DiscardsOutputsBeyondTheLastWholeSpan) {
    // span 3 * 2^30: outputs from 3 * 2^30 up are discarded, so the first output is skipped.
    SeededRandom r(5489);
    // The upper bound is 1073741823, computed in 64 bits because the literal does not fit an
    // int32. The first output, 3499211612, is not below 3221225472 and is dropped. The second,
    // 581869302, becomes the offset. Keeping the first and reducing it would favour the low end of
    // the range.
    EXPECT_EQ(r.draw(kMin32, kMin32 + 3221225471), kMin32 + 581869302);
}

TEST(SeededRandom, InvertedRangeDrawsTheSwappedRange) {
    // Equal seeds keep the two generators in step, so each comparison also shows that swapping the
    // bounds uses up the same engine outputs as the ordered call.
    SeededRandom inverted(7);
    SeededRandom ordered(7);
    for (int i = 0; i < 200; ++i) {
        std::int32_t v = inverted.draw(10, 1);
        EXPECT_EQ(v, ordered.draw(1, 10));
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 10);
    }
}

TEST(SeededRandom, StaysInsideTheRangeAndReachesBothEnds) {
    SeededRandom r(11);
    bool sawMin = false;
    bool sawMax = false;
    // The seed is fixed, so this loop gives the same result on every run. 5000 draws over 100
    // values leave ample room for both ends to turn up, which an off-by-one in the span would
    // prevent.
    for (int i = 0; i < 5000; ++i) {
        std::int32_t v = r.draw(1, 100);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        sawMin |= v == 1;
        sawMax |= v == 100;
        // A range of one value has a span of 1 and must return that value, even when mixed in with
        // wider draws from the same generator.
        ASSERT_EQ(r.draw(5, 5), 5);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

TEST(GameRandom, SeedingReplaysTheSameDraws) {
    ScopedGameRandom keep(std::make_unique<SeededRandom>(1));
    seedGameRandom(99);
    std::vector<std::int32_t> first;
    // generateNum takes the upper bound first, so this asks for 1 to 1000.
    for (int i = 0; i < 20; ++i) first.push_back(Functions::generateNum(1000, 1));
    seedGameRandom(99);
    std::vector<std::int32_t> second;
    for (int i = 0; i < 20; ++i) second.push_back(Functions::generateNum(1000, 1));
    EXPECT_EQ(first, second);
}

// One seed gives both streams, yet the screens' draws are not the game's and never move them.
TEST(PresentationRandom, ASeedGivesAStreamApartFromTheGames) {
    ScopedGameRandom keepGame(std::make_unique<SeededRandom>(1));
    ScopedPresentationRandom keepPresentation(std::make_unique<SeededRandom>(1));
    // Takes a callable and collects twenty of its results, so the same collection serves both
    // streams.
    const auto draws = [](auto draw) {
        std::vector<std::int32_t> values;
        for (int i = 0; i < 20; ++i) values.push_back(draw());
        return values;
    };
    const auto game = [] { return Functions::generateRandNum(1, 1000); };
    const auto shown = [] { return Functions::presentationRandNum(1, 1000); };

    // The game's sequence is recorded first with no presentation draws in between, as the
    // reference for the interleaved run below.
    seedGameRandom(99);
    const auto gameAlone = draws(game);
    seedGameRandom(99);
    seedPresentationRandom(99);
    std::vector<std::int32_t> gameAmongShown;
    // A presentation draw comes before and after every game draw. If the two shared an engine, the
    // game would see only every third output and the comparison with gameAlone would fail.
    for (int i = 0; i < 20; ++i) {
        shown();
        gameAmongShown.push_back(game());
        shown();
    }
    EXPECT_EQ(gameAmongShown, gameAlone);

    seedPresentationRandom(99);
    const auto shownFirst = draws(shown);
    seedPresentationRandom(99);
    EXPECT_EQ(draws(shown), shownFirst);
    // Both sequences come from seed 99 and the range 1 to 1000, so a difference can only come from
    // how each stream uses the seed.
    EXPECT_NE(shownFirst, gameAlone);
}

TEST(ScriptedRandom, AnswersQueuedValuesAndRefusesImpossibleOnes) {
    ScopedGameRandom scripted;
    // The refused 3 is used up as well. It would fit the last range, 1 to 10, yet that call throws
    // because the queue is already empty.
    scripted.source().queue({7, 3});
    EXPECT_EQ(Functions::generateRandNum(1, 10), 7);
    EXPECT_THROW(Functions::generateRandNum(5, 10), std::logic_error);  // 3 is outside
    EXPECT_THROW(Functions::generateRandNum(1, 10), std::logic_error);  // nothing left
}

TEST(RandomSeed, ParsesDecimalSeedsOnly) {
    EXPECT_EQ(parseRandomSeed("0"), 0u);
    EXPECT_EQ(parseRandomSeed("4294967295"), 4294967295u);
    // 4294967296 is 2^32, one past the largest 32-bit seed, and must be refused instead of
    // wrapping to 0. The leading space and the plus sign matter because the usual C conversion
    // functions accept both.
    for (const char* bad : {"", "-1", "4294967296", "12x", " 5", "+5"}) {
        EXPECT_EQ(parseRandomSeed(bad), std::nullopt) << bad;
    }
}

TEST(RandomSeed, CommandLineBeforeEnvironment) {
    RecordingLog log;
    // This environment offers a seed of 7 throughout, so the results 42 and 43 below show that the
    // command line wins, and 7 appears only when the option is absent.
    auto env = [](std::string_view name) -> std::optional<std::string> {
        if (name == "KESTRION_SEED") return "7";
        return std::nullopt;
    };
    auto none = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    const char* spaced[] = {"kestrion", "--seed", "42"};
    const char* joined[] = {"kestrion", "--headless", "--seed=43"};
    const char* plain[] = {"kestrion"};
    EXPECT_EQ(randomSeedFromCommandLine(3, spaced, env, log), 42u);
    // The joined form is found behind an unrelated option, so the parser has to look past the
    // first argument.
    EXPECT_EQ(randomSeedFromCommandLine(3, joined, env, log), 43u);
    EXPECT_EQ(randomSeedFromCommandLine(1, plain, env, log), 7u);
    EXPECT_EQ(randomSeedFromCommandLine(1, plain, none, log), std::nullopt);
    EXPECT_TRUE(log.lines.empty());

    const char* bad[] = {"kestrion", "--seed", "soon"};
    // A malformed --seed does not fall back to the environment's 7. The result is no seed plus a
    // log line, so a typing mistake is not hidden behind another seed.
    EXPECT_EQ(randomSeedFromCommandLine(3, bad, env, log), std::nullopt);
    EXPECT_TRUE(log.contains("--seed is not a number"));
}

// --- the draws of Functions -------------------------------------------------------------------------

TEST(FunctionsDraws, BothOrdersAskTheSameRange) {
    ScopedGameRandom scripted;
    // The queue holds one answer per call, in call order. Equal bounds still go to the source, so
    // the two calls with 5 and 5 need answers too, and they appear in the recorded ranges.
    scripted.source().queue({1, 100, 5, 5});
    EXPECT_EQ(Functions::generateNum(100, 1), 1);
    EXPECT_EQ(Functions::generateRandNum(1, 100), 100);
    EXPECT_EQ(Functions::generateNum(5, 5), 5);
    EXPECT_EQ(Functions::generateRandNum(5, 5), 5);
    // generateNum(100, 1) and generateRandNum(1, 100) both reach the source as minimum 1 and
    // maximum 100. Swapping them before the draw keeps scripted answers valid for either argument
    // order.
    EXPECT_EQ(scripted.source().asked, (std::vector<Range>{{1, 100}, {1, 100}, {5, 5}, {5, 5}}));
}

TEST(FunctionsDraws, OneValueRangeAndEndsWithTheRealGenerator) {
    ScopedGameRandom seeded(std::make_unique<SeededRandom>(3));
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(Functions::generateNum(5, 5), 5);
        ASSERT_EQ(Functions::generateRandNum(5, 5), 5);
        std::int32_t v = Functions::generateNum(100, 1);
        ASSERT_TRUE(v >= 1 && v <= 100) << v;
    }
}

TEST(FunctionsDraws, LongBoundsAreBroughtInto32Bits) {
    ScopedGameRandom scripted;
    // The two ends are limited differently. An upper bound of 5000000000 becomes kMax32, while a
    // lower bound of -5000000000 becomes 0 and not kMin32, so the second call asks for 0 to 10.
    scripted.source().queue({kMax32, 0, 9});
    EXPECT_EQ(Functions::generateNumLong(5'000'000'000, 1), std::int64_t{kMax32});
    EXPECT_EQ(Functions::generateNumLong(10, -5'000'000'000), 0);
    EXPECT_EQ(Functions::generateNumLong(9, 9), 9);
    EXPECT_EQ(scripted.source().asked, (std::vector<Range>{{1, kMax32}, {0, 10}, {9, 9}}));
}

TEST(FunctionsDraws, AGivenSourceIsDrawnInsteadOfTheGames) {
    ScopedGameRandom game;  // nothing queued: a draw from it throws
    ScriptedRandom given;
    given.queue({7, 100, kMax32});
    // The overloads that take a source apply the same bound order and the same 32-bit limit as the
    // ones above. Only the place the number comes from changes.
    EXPECT_EQ(Functions::generateNum(given, 10, 1), 7);
    EXPECT_EQ(Functions::generateRandNum(given, 1, 100), 100);
    EXPECT_EQ(Functions::generateNumLong(given, 5'000'000'000, 1), std::int64_t{kMax32});
    EXPECT_EQ(given.asked, (std::vector<Range>{{1, 10}, {1, 100}, {1, kMax32}}));
    EXPECT_TRUE(game.source().asked.empty());
}

TEST(FunctionsDraws, RandomStringDrawsItsLengthThenEachCharacter) {
    ScopedGameRandom scripted;
    auto& dice = scripted.source();
    // The first answer is the length, and each later one is an index into the 36 letters and
    // digits. Index 0 gives a and 35 gives 9, so 25 alternating indexes produce thirteen a's and
    // twelve 9's.
    dice.queue(25);
    for (int i = 0; i < 25; ++i) dice.queue(i % 2 == 0 ? 0 : 35);
    EXPECT_EQ(Functions::returnRandomString(), "a9a9a9a9a9a9a9a9a9a9a9a9a");
    // One draw for the length and 25 for the characters. A further draw would throw on the empty
    // queue, and a changed draw order would shift everything later in a seeded game.
    ASSERT_EQ(dice.asked.size(), 26u);
    EXPECT_EQ(dice.asked.front(), (Range{25, 29}));
    for (std::size_t i = 1; i < dice.asked.size(); ++i) EXPECT_EQ(dice.asked[i], (Range{0, 35}));
}

// --- texts --------------------------------------------------------------------------------------------

TEST(FunctionsTexts, AmountsInGroupsOfThree) {
    struct Case {
        std::int64_t amount;
        const char* text;
    };
    // 999 and 1000 sit on either side of the first separator. The smallest 64-bit value has no
    // positive counterpart in that type, so a formatter that negates first would overflow on it.
    for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"},
                          Case{-1234567, "-1,234,567"}, Case{104'124'440, "104,124,440"},
                          Case{std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(Functions::getFormatedAmountLong(c.amount), c.text);
    }
    EXPECT_EQ(Functions::getFormatedAmount(0), "0");
    EXPECT_EQ(Functions::getFormatedAmount(kMin32), "-2,147,483,648");
}

TEST(FunctionsTexts, GameDateCountsMonthsFromTheStartYear) {
    struct Case {
        std::int32_t turn;
        const char* text;
    };
    // Turn 1 is the first month, so the count starts from turn minus one: turn 13 gives 12, which
    // is one whole year and month 1, hence 1/2026. Turn 0 steps back into the previous December.
    // Plain truncating division would give month 0 of 2025 there.
    for (const Case& c : {Case{1, "1/2025"}, Case{12, "12/2025"}, Case{13, "1/2026"}, Case{24, "12/2026"},
                          Case{25, "1/2027"}, Case{0, "12/2024"}}) {
        EXPECT_EQ(Functions::showGameDate(c.turn, 2025), c.text) << c.turn;
    }
}

TEST(FunctionsTexts, CommaListsRoundTripAndKeepEmptyParts) {
    using List = std::vector<std::string>;
    const List items{"3", "0", "-12", "abc"};
    EXPECT_EQ(Functions::convertArrayToString2(items), "3,0,-12,abc");
    // The round trip holds for parts that contain no comma, as these do. The text is joined
    // without quoting, so a comma inside a part would split it in two.
    EXPECT_EQ(Functions::convertStringToArray2(Functions::convertArrayToString2(items)), items);

    EXPECT_EQ(Functions::convertArrayToString2({}), "");
    // An empty list and a list with one empty part join to the same text. Splitting that text
    // gives one empty part, so an empty list does not survive the round trip and callers must tell
    // the two apart themselves.
    EXPECT_EQ(Functions::convertArrayToString2({""}), "");
    EXPECT_EQ(Functions::convertStringToArray2(""), (List{""}));
    EXPECT_EQ(Functions::convertStringToArray2("a,,b"), (List{"a", "", "b"}));
    // A trailing comma opens one more part, so the number of parts is always one more than the
    // number of commas.
    EXPECT_EQ(Functions::convertStringToArray2("a,"), (List{"a", ""}));
    EXPECT_EQ(Functions::convertStringToArray2("solo"), (List{"solo"}));
}

TEST(FunctionsTexts, VersionText) { EXPECT_EQ(Functions::getAndroidVersion(), "Android SDK:  (4.4.1)"); }

// --- routines ---------------------------------------------------------------------------------------------

class Host : public engine::ComponentOf<Host> {};

// Gives each test a loaded scene with one component to start routines on. The fixture only borrows
// host, which is created inside the scene, and the driver d moves time forward for it.
struct RoutineFixture : ::testing::Test {
    engine::testing::TestDriver d;
    Host* host = nullptr;
    RoutineFixture() {
        // The callback captures this and fills in host while the scene is being built, so the test
        // bodies can use it straight away.
        d.loadScene([this](engine::Scene& s) { host = &s.root().createChild("Host").addComponent<Host>(); });
    }
    bool running(engine::RoutineId id) { return d.engine().routines().isRunning(id); }
};

TEST_F(RoutineFixture, WaiterEndsAfterItsSeconds) {
    engine::RoutineId id = host->startRoutine(Functions::waiter(3));
    // An id of 0 means the routine already finished in its first step, so a wait of three seconds
    // has to return something else.
    ASSERT_NE(id, 0u);
    // The checks fall at 2.9 and 3.1 seconds, a little to each side of the limit, so the test does
    // not depend on which exact frame reaches three seconds.
    d.runFor(2.9);
    EXPECT_TRUE(running(id));
    d.runFor(0.2);
    EXPECT_FALSE(running(id));
}

TEST_F(RoutineFixture, PermissionsGrantedAtOnceEndTheRoutineInItsFirstStep) {
    auto& permissions = *d.fakes().permissions;
    permissions.grantOnRequest = true;
    // With every request granted at once there is nothing to wait for, so all four are asked
    // within startRoutine and no id is handed out. The order of the requests is part of the
    // expectation.
    EXPECT_EQ(host->startRoutine(Functions::AskForPermissions(permissions)), 0u);
    EXPECT_EQ(
        permissions.requests,
        (std::vector<std::string>{"android.permission.ACCESS_NETWORK_STATE", "android.permission.ACCESS_WIFI_STATE",
                                  "android.permission.READ_PHONE_STATE", "android.permission.INTERNET"}));
}

TEST_F(RoutineFixture, ARefusedPermissionIsAskedOnceAndCheckedEveryFrame) {
    auto& permissions = *d.fakes().permissions;
    permissions.grantOnRequest = false;
    // The first permission is already held and is therefore skipped without a request. The routine
    // stops at the second, so the two after it are not asked for while that one is refused.
    permissions.granted = {"android.permission.ACCESS_NETWORK_STATE"};
    engine::RoutineId id = host->startRoutine(Functions::AskForPermissions(permissions));
    d.runFrames(5);
    EXPECT_TRUE(running(id));
    EXPECT_EQ(permissions.requests, (std::vector<std::string>{"android.permission.ACCESS_WIFI_STATE"}));

    permissions.granted.insert(
        {"android.permission.ACCESS_WIFI_STATE", "android.permission.READ_PHONE_STATE", "android.permission.INTERNET"});
    // A single frame is enough to get past the second permission and the remaining two. Those are
    // found granted and cause no further request, so the count stays at one.
    d.runFrames(1);
    EXPECT_FALSE(running(id));
    EXPECT_EQ(permissions.requests.size(), 1u);
}

// --- device identity -----------------------------------------------------------------------------------

class DeviceIdentity : public ::testing::Test {
protected:
    void SetUp() override {
        Configuration config(log);
        // The key and the initialisation vector have 16 characters each, the key size and block
        // size of AES-128. The configuration must hold them before MCrypt::configure reads it.
        ASSERT_TRUE(config.setShipped(R"({"cipher.localKey": "0123456789abcdef",
                                          "cipher.localIV": "fedcba9876543210"})",
                                      "test"));
        // Only the local cipher, which the fingerprint uses: the server's settings are left missing.
        MCrypt::configure(config, log);
        // Stops the setup if the local cipher yields nothing, so that a configuration failure
        // shows up here and not as a puzzling mismatch in a later test.
        ASSERT_FALSE(MCrypt::EncryptLocal("").empty());
    }
    // The cipher settings are static and outlive the fixture. Without the reset they would carry
    // over into whichever test runs next.
    void TearDown() override { MCrypt::reset(); }
    RecordingLog log;
};

TEST_F(DeviceIdentity, DeviceIdIsTheInstallationsOwn) {
    engine::testing::FakeDeviceIdentifier id;
    EXPECT_EQ(Functions::AndroidIdRetriever(id), id.fixedId);
}

TEST_F(DeviceIdentity, DesktopFingerprintNamesTheInstallationNotTheMachine) {
    engine::testing::FakeApplication app;
    engine::testing::FakeDeviceIdentifier id;
    auto f = Functions::desktopDeviceFingerprint(app, id);
    // The device name field holds the installation's identifier, so two installations with
    // otherwise equal hardware still differ in their fingerprints.
    EXPECT_EQ(f.deviceName, id.fixedId);
    EXPECT_EQ(f.operatingSystem, app.os);
    EXPECT_EQ(f.systemMemoryMB, 8192);
    EXPECT_EQ(f.screenResolution, "1080 x 1920 @ 60Hz");
}

TEST_F(DeviceIdentity, FingerprintIsEncipheredWithUrlSafeLetters) {
    // The fields are joined in this order with a comma and a space, so reordering them would
    // change every player's identifier.
    Functions::DeviceFingerprint f{
        "a", "PC", "Desktop", "unknown", "0", "Linux test x86_64", 8192, "1080 x 1920 @ 60Hz"};
    // AES-128-CBC/PKCS7 of "a, PC, Desktop, unknown, 0, Linux test x86_64, 8192, 1080 x 1920 @ 60Hz".
    EXPECT_EQ(Functions::getWebUniquePlayerID(f),
              "LQJNnn30WrJSSDT-1YId_aHiXsePK9Y1dFq0bNJ5ELltTOHsv6O7ZrCCY5k7L0JX-Z3uz-olp30lBxwn_PIcJUhxKbJ3koI_1V-"
              "Pv7YP1_8=");
}

// --- links -------------------------------------------------------------------------------------------------

class Links : public ::testing::Test {
protected:
    Links() : config(log) {
        config.setShipped(R"({"links.portal": "https://portal.invalid/",
                              "links.instructions.english": "https://help.invalid/en",
                              "links.instructions.2": "https://help.invalid/2",
                              "links.instructions.25": "https://help.invalid/25"})",
                          "test");
    }
    // Must stay declared before config. Members are built in declaration order, and config is
    // constructed from this log.
    RecordingLog log;
    Configuration config;
    engine::testing::FakeApplication app;
};

TEST_F(Links, InstructionsPageOfTheLanguageOrEnglish) {
    // Languages 2 and 25 have their own entries in the fixture's settings. The other five have
    // none and open the English page, giving one link per call in call order.
    for (int lang : {2, 25, 1, 15, 21, 23, 28}) Functions::openGameInformation(app, config, lang);
    EXPECT_EQ(app.openedLinks,
              (std::vector<std::string>{"https://help.invalid/2", "https://help.invalid/25", "https://help.invalid/en",
                                        "https://help.invalid/en", "https://help.invalid/en", "https://help.invalid/en",
                                        "https://help.invalid/en"}));
}

TEST_F(Links, ReferralLinkCarriesThePlayersAccountOnlyWhenThereIsOne) {
    // Zero and negative account numbers count as having no account and give the bare portal link,
    // with no query part at all.
    EXPECT_EQ(Functions::buildReferralURL(config, 0), "https://portal.invalid/");
    EXPECT_EQ(Functions::buildReferralURL(config, -4), "https://portal.invalid/");
    EXPECT_EQ(Functions::buildReferralURL(config, 77),
              "https://portal.invalid/?utm_source=77&utm_campaign=referralInvite&gameID=1");
}

TEST_F(Links, MailSubjectAndBodyCannotAddFields) {
    // Left as it is, the ampersand in the body would begin a separate cc field. Encoded as %26 it
    // remains text, as do the equals sign, the at sign and the line break (%0A). The recipient's
    // own at sign is left alone.
    EXPECT_TRUE(Functions::sendEmail(app, "help@example.invalid", "Hi & bye?", "id=5&cc=x@y.invalid\nthanks"));
    ASSERT_EQ(app.openedLinks.size(), 1u);
    EXPECT_EQ(app.openedLinks[0],
              "mailto:help@example.invalid?subject=Hi%20%26%20bye%3F&body=id%3D5%26cc%3Dx%40y.invalid%0Athanks");
}

TEST(UriComponent, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(Functions::encodeUriComponent("Az09-_.!~*'()"), "Az09-_.!~*'()");
    // A space becomes %20 and not a plus sign, and a real plus sign becomes %2B, so the two stay
    // distinct when decoded.
    EXPECT_EQ(Functions::encodeUriComponent("a b/c?d#e+f"), "a%20b%2Fc%3Fd%23e%2Bf");
    // One accented letter, given as its two UTF-8 bytes. Encoding works byte by byte and yields
    // two escapes. A signed char that is not converted first would go wrong here, since both bytes
    // are above 0x7F.
    EXPECT_EQ(Functions::encodeUriComponent("\xC3\xA9"), "%C3%A9");
}

// --- arithmetic ------------------------------------------------------------------------------------------

TEST(Arith, WrappingProductsAndNarrowing) {
    EXPECT_EQ(wrappingMul32(65536, 65536), 0);
    EXPECT_EQ(wrappingMul32(kMax32, 2), -2);
    EXPECT_EQ(wrappingMul32(kMin32, -1), kMin32);
    EXPECT_EQ(wrappingMul32(-3, 7), -21);
    EXPECT_EQ(low32(0x1'0000'0005LL), 5);
    EXPECT_EQ(low32(0x8000'0000LL), kMin32);
    EXPECT_EQ(low32(-1), -1);
}

TEST(Arith, SaturatingConversionTruncatesAndClamps) {
    struct Case {
        double value;
        std::int32_t expected;
    };
    // Fractions are cut towards zero, so -2.9 gives -2. Values beyond the range stop at the
    // nearest end and NaN gives 0. A plain cast would be undefined behaviour for those inputs.
    for (const Case& c :
         {Case{2.9, 2}, Case{-2.9, -2}, Case{1e10, kMax32}, Case{-1e10, kMin32}, Case{2147483647.0, kMax32},
          Case{-2147483648.0, kMin32}, Case{std::nan(""), 0}, Case{std::numeric_limits<double>::infinity(), kMax32}}) {
        EXPECT_EQ(saturatingToInt32(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(saturatingToInt64(1e30), std::numeric_limits<std::int64_t>::max());
}

TEST(Arith, RoundsHalfToEven) {
    // Ties go to the even neighbour: 2.5 goes down to 2 while 3.5 goes up to 4. A value that is
    // not a tie, such as 2.6, rounds to the nearest as usual.
    EXPECT_EQ(roundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(roundHalfEven(3.5f), 4.0f);
    EXPECT_EQ(roundHalfEven(-2.5f), -2.0f);
    EXPECT_EQ(roundHalfEven(0.5), 0.0);
    EXPECT_EQ(roundHalfEven(2.6), 3.0);
    EXPECT_EQ(roundToInt32(1.5), 2);
    // The tie goes to the even 2147483648, one past the range, so rounding must come before the
    // clamp that brings it back to kMax32.
    EXPECT_EQ(roundToInt32(2147483647.5), kMax32);
    EXPECT_EQ(roundToInt64(-0.5), 0);
}

}  // namespace
