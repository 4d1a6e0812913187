// Every picture the game can ask for is shipped, loads by its resource name, has its kind's size,
// and is listed in the manifest with a source and a licence that allows shipping it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/resources/resources.h"
#include "state/countries.h"
#include "support/fakes/recording_log.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Resources;
using engine::testing::RecordingLog;

const fs::path kAssets = KESTRION_SOURCE_ASSETS;
const fs::path kNameList = fs::path(KESTRION_SOURCE_ASSETS) / ".." / "tests" / "pictures" / "picture_names.txt";
// The name list and the manifest hold bare names. This prefix turns one into the resource name the
// game asks for, while on disk the same picture is sprites/NAME.png under kAssets.
constexpr std::string_view kSpritePrefix = "Sprites/drawable-xxxhdpi/";

// The names the game's lookup tables produce (written by tools/pictures/run.sh from those tables).
std::vector<std::string> pictureNames() {
    // If the list can't be opened, the first getline fails and the result is empty, with no error
    // raised here. The size check in EveryNameTheGameAsksForLoads turns that into a failure.
    std::ifstream in(kNameList);
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') continue;
        // The set drops repeats and the vector keeps the order of the file, so size() counts
        // distinct names.
        if (seen.insert(line).second) names.push_back(line);
    }
    return names;
}

// A missing or malformed manifest makes parse throw, since empty text is not valid JSON, and the
// calling test fails on the exception.
nlohmann::ordered_json manifest() {
    std::ifstream in(kAssets / "sprites" / "manifest.json");
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::ordered_json::parse(text.str());
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += n + " ";
    return out;
}

TEST(ShippedPictures, EveryNameTheGameAsksForLoads) {
    auto names = pictureNames();
    // ASSERT stops the test here: with an empty or shortened list the loop below would find
    // nothing missing and pass.
    ASSERT_GT(names.size(), 500u) << "name list not found or cut short: " << kNameList;

    RecordingLog log;
    Resources resources(kAssets, log);
    // Collected rather than checked one by one, so a single run reports the whole set of missing
    // pictures.
    std::vector<std::string> missing;
    for (const auto& name : names)
        if (!resources.sprite(std::string(kSpritePrefix) + name)) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << "missing pictures: " << joined(missing);
    // A picture that loads but logs a warning on the way fails the test too.
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

TEST(ShippedPictures, ManifestDescribesEveryNameAndEachEntryHasItsFile) {
    auto document = manifest();
    std::set<std::string> listed;
    for (const auto& picture : document["pictures"]) {
        auto name = picture["name"].get<std::string>();
        // insert() gives false in second when the name was already there, which is how a repeated
        // entry shows up.
        EXPECT_TRUE(listed.insert(name).second) << "listed twice: " << name;
        EXPECT_TRUE(fs::is_regular_file(kAssets / "sprites" / (name + ".png"))) << "no file for " << name;
        // value() falls back to the empty string when the key is absent, so a missing field and an
        // empty one fail alike.
        for (const char* field : {"kind", "source", "licence", "credit"})
            EXPECT_FALSE(picture.value(field, std::string()).empty()) << name << " has no " << field;
    }

    // The comparison runs one way: the manifest may describe pictures beyond the name list, such
    // as animation sheets.
    std::vector<std::string> unlisted;
    for (const auto& name : pictureNames())
        if (!listed.contains(name)) unlisted.push_back(name);
    EXPECT_TRUE(unlisted.empty()) << "not in the manifest: " << joined(unlisted);
}

// The country table names its pictures itself; each is shipped, listed and loads.
TEST(ShippedPictures, EveryCountryOfTheTableHasItsFlagAndLeader) {
    const auto names = pictureNames();
    const std::set<std::string> listed(names.begin(), names.end());
    RecordingLog log;
    Resources resources(kAssets, log);
    for (const countries::CountryEntry& row : countries::table()) {
        for (std::string_view picture : {row.flag, row.leader}) {
            // Copied into a std::string because the string_view can't be appended to the prefix
            // with + and the set is searched by std::string.
            const std::string name(picture);
            EXPECT_TRUE(listed.contains(name)) << row.name << ": " << name << " is not in the name list";
            EXPECT_NE(resources.sprite(std::string(kSpritePrefix) + name), nullptr) << row.name << ": " << name;
        }
    }
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

// Pixel sizes per kind: big enough for a desktop window, small enough for the download.
TEST(ShippedPictures, PicturesHaveTheSizeOfTheirKind) {
    // Width first, then height, in the order of the pair built from the texture below.
    const std::map<std::string, std::pair<int, int>> sizes = {
        {"flag", {320, 240}}, {"leader", {256, 256}}, {"icon", {192, 192}}, {"dot", {192, 192}}};
    RecordingLog log;
    Resources resources(kAssets, log);
    auto document = manifest();
    int checked = 0;
    for (const auto& picture : document["pictures"]) {
        auto size = sizes.find(picture["kind"].get<std::string>());
        if (size == sizes.end()) continue;  // animation sheets and the like have sizes of their own
        auto name = picture["name"].get<std::string>();
        auto texture = resources.sprite(std::string(kSpritePrefix) + name);
        // Must be an ASSERT: the next line reads through the pointer.
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ(std::pair(texture->width, texture->height), size->second) << name;
        ++checked;
    }
    // Keeps the skip above from hiding pictures: if entries carried a misspelt kind they would not
    // be counted, and the total could drop below the number of names.
    EXPECT_GE(checked, static_cast<int>(pictureNames().size()));
}

TEST(ShippedPictures, OnlyShippableLicencesAndEveryOutsideSourceCredited) {
    auto document = manifest();
    std::set<std::string> credits;
    for (const auto& line : document["credits"]) credits.insert(line.get<std::string>());
    // Compared as exact text, so "CC BY 3.0" passes and any other spelling of it fails.
    const std::set<std::string> shippable = {"MIT", "CC BY 3.0", "same as the game"};
    for (const auto& picture : document["pictures"]) {
        auto name = picture["name"].get<std::string>();
        auto licence = picture["licence"].get<std::string>();
        EXPECT_TRUE(shippable.contains(licence)) << name << ": " << licence;
        // The game's own pictures need no line in the credits; for the others the entry's credit
        // must equal one of the document's credit lines character for character.
        if (licence == "same as the game") continue;
        EXPECT_TRUE(credits.contains(picture["credit"].get<std::string>())) << name << " is not credited";
    }
}

}  // namespace
