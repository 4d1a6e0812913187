// The tables the application ships: one per id 0 to 40, each keeping the English table's node
// sequence, and every translated text keeping what the game composes texts by.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "text/text_fixture.h"

namespace {

// These tests read the tables in the source tree, not ones written into the fixture's temporary
// folder.
const std::filesystem::path kTables = std::filesystem::path(KESTRION_SOURCE_ASSETS) / "text" / "languages";

// Read in binary so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, on which the JSON parser then throws.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

nlohmann::ordered_json manifest() { return nlohmann::ordered_json::parse(fileText(kTables / "manifest.json")); }

// Counts matches that do not overlap, as the search resumes behind each one: "aa" is found once in
// "aaa". The searched text must not be empty, or the position would stop advancing.
int count(const std::string& text, std::string_view what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}
// A text of spaces alone is returned whole, here and in trailingSpaces, since nothing in it ends
// the run.
std::string leadingSpaces(const std::string& s) { return s.substr(0, s.find_first_not_of(' ')); }
std::string trailingSpaces(const std::string& s) {
    std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? s : s.substr(end + 1);
}
// Places whose key starts with "unused" are exempt from the text checks, but they still count in
// the sequence, because texts are found by position.
bool isRead(std::size_t place) { return !languageKeyAt(place).starts_with("unused"); }

// The nodes are handles into the document and are valid while it lives, so both are kept and
// handed around together.
struct ParsedTable {
    pugi::xml_document document;
    std::vector<pugi::xml_node> nodes;
};

std::unique_ptr<ParsedTable> parse(const std::string& file) {
    auto table = std::make_unique<ParsedTable>();
    // ASSERT cannot be used in a function that returns a value. A missing file therefore yields no
    // nodes, and the caller's size check stops the test.
    EXPECT_TRUE(table->document.load_file((kTables / file).c_str(), kTextTableParseOptions)) << file;
    // Takes every sibling the parse options keep, not elements alone; the index in this list is
    // the place.
    for (pugi::xml_node n = table->document.child("resources").first_child(); n; n = n.next_sibling())
        table->nodes.push_back(n);
    return table;
}

TEST(ShippedTablesTest, ManifestNamesOneTablePerIdWithItsDirection) {
    auto list = manifest();
    ASSERT_EQ(list.size(), 41u);
    const auto& containers = shippedLanguageContainers();
    ASSERT_EQ(containers.size(), 41u);
    for (int id = 0; id <= 40; ++id) {
        const auto& entry = list[static_cast<std::size_t>(id)];
        EXPECT_EQ(entry["id"], id);
        bool rtl = id == 2 || id == 3 || id == 18 || id == 22;
        EXPECT_EQ(entry["direction"], rtl ? "rtl" : "ltr") << id;
        EXPECT_EQ("languages/" + entry["file"].get<std::string>(),
                  containers[static_cast<std::size_t>(id)].xmlTextAsset);
        EXPECT_EQ(entry["languageName"], containers[static_cast<std::size_t>(id)].LanguageName);
        EXPECT_TRUE(std::filesystem::exists(kTables / entry["file"].get<std::string>())) << id;
    }
    // These ids carry the English language as well, so the next test holds their texts to exact
    // equality with table 1.
    for (int id : {0, 1, 34, 38, 39}) EXPECT_EQ(list[static_cast<std::size_t>(id)]["language"], "English");
}

TEST(ShippedTablesTest, EveryTableKeepsTheEnglishNodeSequenceAndItsTextsTheirShape) {
    auto list = manifest();
    auto english = parse(list[1]["file"]);
    // An ASSERT, because the loops below index the nodes by place.
    ASSERT_EQ(english->nodes.size(), kLanguagePlaceCount);
    for (std::size_t p = 0; p < kLanguagePlaceCount; ++p) {
        std::string text = innerText(english->nodes[p]);
        // The fallback compiled into the game is the shipped English table.
        EXPECT_EQ(text, englishTextAt(p)) << languageKeyAt(p);
        if (isRead(p)) {
            EXPECT_FALSE(text.empty()) << languageKeyAt(p);
        }
    }
    for (const auto& entry : list) {
        auto table = parse(entry["file"]);
        std::string name = entry["file"];
        ASSERT_EQ(table->nodes.size(), english->nodes.size()) << name;
        for (std::size_t p = 0; p < table->nodes.size(); ++p) {
            // Stops at the first mismatch: one node added or dropped shifts all later places, and
            // each would then report a failure of its own.
            ASSERT_EQ(table->nodes[p].type(), english->nodes[p].type()) << name << " at " << p;
            if (!isRead(p)) continue;
            std::string theirs = innerText(table->nodes[p]), ours = innerText(english->nodes[p]);
            // Looks for a backslash followed by n, the escape as the table stores it;
            // checkLanguageDirection turns it into a line break later.
            EXPECT_EQ(count(theirs, "\\n"), count(ours, "\\n")) << name << " " << languageKeyAt(p);
            // Spaces at either end matter where texts are joined to others, as a translation
            // without them would run into its neighbour.
            EXPECT_EQ(leadingSpaces(theirs), leadingSpaces(ours)) << name << " " << languageKeyAt(p);
            EXPECT_EQ(trailingSpaces(theirs), trailingSpaces(ours)) << name << " " << languageKeyAt(p);
            // A table not marked as translated, or one in English, must match the English text
            // exactly.
            if (!entry["translated"].get<bool>() || entry["language"] == "English") {
                EXPECT_EQ(theirs, ours) << name << " " << languageKeyAt(p);
            }
        }
    }
}

class ShippedLoadTest : public TextFixture {};

TEST_F(ShippedLoadTest, TheGameReadsEveryShippedTable) {
    // Built without load(), which would pass in its own containers and the temporary folder.
    // Language gets no list here and has to come up with the 41 shipped ones.
    driver = std::make_unique<engine::testing::TestDriver>(KESTRION_SOURCE_ASSETS);
    driver->loadScene([&](engine::Scene& scene) {
        language = &scene.root().createChild("Language").addComponent<Language>();
        language->handler = &handler;
        language->saveManager = &saves;
    });
    ASSERT_EQ(language->language.size(), 41u);
    EXPECT_EQ(driver->fakes().log->count(engine::LogLevel::Error), 0);
    EXPECT_EQ(driver->fakes().log->count(engine::LogLevel::Warning), 0);
    Language::GlobalLanguageVariable = 1;
    // The overload with an id gives that language's name in the current language, while the one
    // without arguments gives the current table itself.
    EXPECT_EQ(Language::getLanguageText(29), "Latvian");
    EXPECT_EQ(Language::getLanguageText(40), "Portuguese (Brazil)");
    EXPECT_EQ(language->getLanguageText()._BACK.InnerText(), "Back");
    EXPECT_EQ(language->language[2].LanguageName, "Arabic");
}

}  // namespace
