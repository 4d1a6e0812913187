/*
 * Checks how resource names turn into files below an assets folder, and how that folder is chosen.
 * The fixture writes a small tree into a temporary folder, with tiny hand-made PNG headers instead
 * of real images, and places further files beside it that must stay out of reach. Each test builds
 * its own Resources on that tree and looks at two things: the result of a lookup, which is null or
 * empty on failure, and the warnings in the shared log. Tests that need a fresh count clear the
 * log before the next lookup. The last two tests call the PNG header reader and the folder choice
 * directly.
 */
#include <cstdint>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/resources/png_size.h"
#include "engine/resources/resources.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"

namespace engine {
namespace {

using testing::RecordingLog;
using testing::TempFolder;
namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& contents) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the contents are on
    // disk before a test reads them. Binary mode keeps the line ends inside the PNG signature
    // unchanged.
    std::ofstream(file, std::ios::binary) << contents;
}

void appendBigEndian32(std::string& out, std::uint32_t value) {
    // Takes the highest byte first, as PNG stores its numbers: 300 is 0x12C and becomes 00 00 01
    // 2C.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The start of a PNG file: signature and IHDR chunk (the CRC isn't checked, so zeros do).
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    // The length of the IHDR data: 4 bytes of width, 4 of height and the 5 bytes added below. The
    // chunk type and the CRC don't count.
    appendBigEndian32(bytes, 13);
    bytes += "IHDR";
    appendBigEndian32(bytes, width);
    appendBigEndian32(bytes, height);
    // The length is passed because the bytes contain zeros; without it the string would end at the
    // first one.
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    appendBigEndian32(bytes, 0);
    return bytes;
}

// A small assets folder, plus files right next to it that no name may reach.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        writeFile(root / "sprites" / "castle.png", pngHeader(300, 200));
        writeFile(root / "sprites" / "units" / "tank.png", pngHeader(64, 48));
        writeFile(root / "sounds" / "click.ogg", "OggS\x00\x02rest of the stream");
        writeFile(root / "text" / "languages" / "english.xml", "<strings/>\n");
        writeFile(root / "fonts" / "Serif.ttf", std::string("\x00\x01\x00\x00", 4));
        // These files really exist and the images have valid headers. A name that got out of the
        // folder would therefore find something, and the test would notice.
        writeFile(temp / "outside" / "secret.png", pngHeader(1, 1));
        writeFile(temp / "outside" / "secret.txt", "secret");
        writeFile(temp / "outside.png", pngHeader(1, 1));
    }

    // Has to stay above root, which is built from it: members are initialized in the order of
    // their declaration.
    TempFolder temp;
    fs::path root = temp / "assets";
    RecordingLog log;
};

TEST_F(ResourcesTest, FindsASpriteWithItsPngSizeAndCachesIt) {
    Resources resources(root, log);

    auto castle = resources.sprite("Sprites/drawable-xxxhdpi/castle");
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->name, "Sprites/drawable-xxxhdpi/castle");
    // The name's \"Sprites/drawable-xxxhdpi/\" part stands for the folder \"sprites\", and the
    // extension is added. The sprite keeps the name as it was asked for.
    EXPECT_EQ(castle->file, root / "sprites" / "castle.png");
    EXPECT_EQ(castle->width, 300);
    EXPECT_EQ(castle->height, 200);
    // Compares the pointers, so an equal but newly loaded sprite would fail.
    EXPECT_EQ(resources.sprite("Sprites/drawable-xxxhdpi/castle"), castle);

    auto tank = resources.sprite("Sprites/drawable-xxxhdpi/units/tank");
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->width, 64);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ResourcesTest, AMissingOrBrokenSpriteGivesNullAndOneWarning) {
    // At 36 characters it is longer than the 24 bytes that reach to the end of the height, so it
    // is refused for its contents and not for its length.
    writeFile(root / "sprites" / "text.png", "not an image at all, but long enough");
    // 20 bytes end right after the width, so the height is missing.
    writeFile(root / "sprites" / "truncated.png", pngHeader(10, 10).substr(0, 20));
    writeFile(root / "sprites" / "zero.png", pngHeader(0, 10));
    // A folder with a fitting name exists but can't be read as a file. It has to end in the same
    // warning as the others.
    fs::create_directories(root / "sprites" / "folder.png");
    Resources resources(root, log);

    for (const char* name : {"missing", "text", "truncated", "zero", "folder"}) {
        SCOPED_TRACE(name);
        log.clear();
        const std::string resourceName = std::string("Sprites/drawable-xxxhdpi/") + name;
        EXPECT_EQ(resources.sprite(resourceName), nullptr);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.contains(resourceName));
    }
    // A failure isn't cached silently: asking again logs again.
    log.clear();
    EXPECT_EQ(resources.sprite("Sprites/drawable-xxxhdpi/missing"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ResourcesTest, NamesNeverLeadOutsideTheAssetsFolder) {
    // The link itself lies inside the assets folder and only its target is outside, so looking at
    // the name alone can't detect it.
    fs::create_symlink(temp / "outside" / "secret.png", root / "sprites" / "link.png");
    fs::create_symlink(temp / "outside", root / "text" / "linked-folder");
    fs::create_symlink(root / "sprites" / "castle.png", root / "sprites" / "alias.png");
    Resources resources(root, log);

    struct Case {
        std::string title;
        // Holds the lookup instead of its result, so that it runs in the loop below, after the log
        // is cleared, and its warning is counted for the right case.
        std::function<bool()> found;
    };
    // The inner lambda copies name, because the parameter is gone when the outer one returns.
    // resources is captured by reference and outlives the list.
    auto sprite = [&](std::string name) { return [&, name] { return resources.sprite(name) != nullptr; }; };
    auto text = [&](std::string name) { return [&, name] { return resources.text(name).has_value(); }; };
    auto sound = [&](std::string name) { return [&, name] { return resources.sound(name) != nullptr; }; };
    auto font = [&](std::string name) { return [&, name] { return resources.font(name) != nullptr; }; };
    // Some of these climb out: from the text folder, \"a/../../../outside/secret.txt\" leads to
    // the real secret.txt. Others, such as the empty and the dot segment, would reach the existing
    // english.xml and are refused for their form alone. The control character literal is in two
    // pieces because the c after \\x01 would otherwise be read as another hex digit.
    const std::vector<Case> cases = {
        {"parent of the root", sprite("../outside")},
        {"parent through the prefix", sprite("Sprites/drawable-xxxhdpi/../../outside")},
        {"absolute", text("/etc/passwd")},
        {"down and out", text("a/../../../outside/secret.txt")},
        {"backslash", text("languages\\english.xml")},
        {"empty segment", text("languages//english.xml")},
        {"dot segment", text("./languages/english.xml")},
        {"trailing slash", sprite("Sprites/drawable-xxxhdpi/")},
        {"control character", sound(std::string("cli\x01"
                                                "ck"))},
        {"NUL", sound(std::string("click\0.ogg", 10))},
        {"empty text name", text("")},
        {"font out", font("Fonts/../../outside/secret")},
        {"symlinked file out", sprite("Sprites/drawable-xxxhdpi/link")},
        {"symlinked folder out", text("linked-folder/secret.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        log.clear();
        EXPECT_FALSE(c.found());
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.count(LogLevel::Warning), 1);
    }
    // A symlink that stays inside is fine.
    ASSERT_NE(resources.sprite("Sprites/drawable-xxxhdpi/alias"), nullptr);
    EXPECT_EQ(resources.sprite("Sprites/drawable-xxxhdpi/alias")->width, 300);
}

TEST_F(ResourcesTest, FindsSoundsWithOrWithoutTheExtension) {
    // Has the right extension but doesn't begin with \"OggS\" like click.ogg, so the contents
    // decide and the lookup fails.
    writeFile(root / "sounds" / "noise.ogg", "RIFF....WAVE");
    Resources resources(root, log);

    auto plain = resources.sound("click");
    auto withExtension = resources.sound("click.ogg");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(withExtension, nullptr);
    EXPECT_EQ(plain->file, root / "sounds" / "click.ogg");
    EXPECT_EQ(withExtension->file, plain->file);
    EXPECT_TRUE(log.lines.empty());

    // These names give null without a warning, unlike the names of missing or unusable files
    // below.
    for (const char* none : {"-1", ""}) EXPECT_EQ(resources.sound(none), nullptr);
    EXPECT_TRUE(log.lines.empty());

    for (const char* bad : {"missing", "noise"}) {
        log.clear();
        EXPECT_EQ(resources.sound(bad), nullptr);
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << bad;
    }
}

TEST_F(ResourcesTest, ReadsTextsFromSubFolders) {
    Resources resources(root, log);
    EXPECT_EQ(resources.text("languages/english.xml"), "<strings/>\n");
    EXPECT_EQ(resources.text("languages/klingon.xml"), std::nullopt);
    EXPECT_EQ(resources.text("languages"), std::nullopt);
    // One for the missing file and one for the folder; the successful read adds none.
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
}

TEST_F(ResourcesTest, FindsFontsAndKnowsTheBuiltinOne) {
    Resources resources(root, log);

    auto builtin = resources.font("Arial.ttf");
    ASSERT_NE(builtin, nullptr);
    EXPECT_TRUE(builtin->builtin);
    // The builtin font has no file behind it, so code that opens fonts has to look at the builtin
    // flag first.
    EXPECT_TRUE(builtin->file.empty());

    auto serif = resources.font("Fonts/Serif");
    ASSERT_NE(serif, nullptr);
    EXPECT_FALSE(serif->builtin);
    EXPECT_EQ(serif->file, root / "fonts" / "Serif.ttf");
    EXPECT_TRUE(log.lines.empty());

    EXPECT_EQ(resources.font("Fonts/Missing"), nullptr);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

// Building Resources on a folder that doesn't exist is allowed. The problem shows up later, as one
// warning for each failed lookup.
TEST_F(ResourcesTest, AMissingAssetsFolderFindsNothingButDoesNotThrow) {
    Resources resources(temp / "no-assets", log);
    EXPECT_EQ(resources.sprite("Sprites/drawable-xxxhdpi/castle"), nullptr);
    EXPECT_EQ(resources.text("languages/english.xml"), std::nullopt);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
}

TEST(PngSize, ReadsTheHeaderAndRejectsAnythingElse) {
    EXPECT_EQ(pngSizeFromHeader(pngHeader(1080, 1920)), (PixelSize{1080, 1920}));
    std::string wrongChunk = pngHeader(5, 5);
    wrongChunk[12] = 'X';
    // 23 bytes are one short of the full height. 0x80000000 is one more than the largest signed
    // 32-bit number. The GIF case replaces only the first six bytes, so the rest of the header is
    // still in place.
    const std::vector<std::string> rejected = {
        "", pngHeader(5, 5).substr(0, 23), wrongChunk, pngHeader(0x80000000u, 5), "GIF89a" + pngHeader(5, 5).substr(6),
    };
    for (const auto& bytes : rejected) EXPECT_EQ(pngSizeFromHeader(bytes), std::nullopt) << bytes.size();
}

TEST(AssetsRoot, PrefersTheEnvironmentThenTheInstalledFolderThenFoldersNearTheExecutable) {
    TempFolder temp;
    // This path is only handed back as the last resort, and the test doesn't create it.
    const fs::path source = "/source/assets";
    fs::create_directories(temp / "near" / "bin");
    fs::create_directories(temp / "near" / "assets");
    fs::create_directories(temp / "far" / "build" / "app");
    fs::create_directories(temp / "far" / "assets");
    fs::create_directories(temp / "none" / "bin");
    fs::create_directories(temp / "installed" / "bin");
    fs::create_directories(temp / "installed" / "share" / "kestrion" / "assets");

    EXPECT_EQ(chooseAssetsRoot("/env/assets", temp / "near" / "bin" / "kestrion", source), "/env/assets");
    EXPECT_EQ(chooseAssetsRoot(std::nullopt, temp / "near" / "bin" / "kestrion", source), temp / "near" / "assets");
    // Here the folder is two levels above the executable's own, past app and build, where the case
    // before needs only one.
    EXPECT_EQ(chooseAssetsRoot(std::nullopt, temp / "far" / "build" / "app" / "kestrion", source),
              temp / "far" / "assets");
    EXPECT_EQ(chooseAssetsRoot(std::nullopt, temp / "installed" / "bin" / "kestrion", source),
              temp / "installed" / "share" / "kestrion" / "assets");
    EXPECT_EQ(chooseAssetsRoot("", temp / "none" / "bin" / "kestrion", source), source);
    // Depends on the machine the test runs on, so it checks only that there is some answer.
    EXPECT_FALSE(defaultAssetsRoot().empty());
}

}  // namespace
}  // namespace engine
