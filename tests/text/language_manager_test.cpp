// Reading the text tables by position, lookups and their English fallback, and the refresh of
// the registered screens.
#include <gtest/gtest.h>

#include "text/text_fixture.h"

namespace {

constexpr std::size_t kLast = kLanguagePlaceCount - 1;  // save_works_again

std::string textAt(const Language& lang, int id, std::size_t place) {
    return lang.language.at(static_cast<std::size_t>(id)).languageData.at(place).InnerText();
}

class LanguageTablesTest : public TextFixture {};

// Each element carries the same wrong name and an attribute, so only its position can tell which
// key it fills.
TEST_F(LanguageTablesTest, ReadsByPositionWhateverTheElementsAreNamed) {
    std::string xml = "<resources>";
    for (std::size_t p = 0; p < kLanguagePlaceCount; ++p) xml += "<wrong a=\"x\">" + placeText(p) + "</wrong>";
    writeTable(0, xml + "</resources>");
    load(containers(1));
    // getLanguageText() reads the table this static id picks, and a static keeps its value from
    // one test to the next.
    Language::GlobalLanguageVariable = 0;
    EXPECT_EQ(language->getLanguageText()._BACK.InnerText(), "t0");
    EXPECT_EQ(language->getLanguageText()._save_works_again.InnerText(), placeText(kLast));
    EXPECT_EQ(language->getLanguageText().app_name.InnerText(), placeText(1640));
    // Declared far from its neighbours, read at its place.
    EXPECT_EQ(language->getLanguageText()._TEXT_LANG_26.InnerText(), placeText(1578));
    EXPECT_EQ(language->getLanguageText()._GAMEDETX196.InnerText(), placeText(124));
}

// A comment between elements counts as a node and takes place 0, so "t0" moves to place 1 and
// place kLast gets the text meant for kLast - 1.
TEST_F(LanguageTablesTest, CommentNearTheTopShiftsEveryLaterKey) {
    writeTable(0, tableXml(kLanguagePlaceCount, {}, "<!--translator's note-->"));
    load(containers(1));
    EXPECT_EQ(textAt(*language, 0, 0), "translator's note");
    EXPECT_EQ(textAt(*language, 0, 1), "t0");
    EXPECT_EQ(textAt(*language, 0, kLast), placeText(kLast - 1));
}

// Blank text between elements must not take a place as a comment does, or "t0" would land at place
// 1. Spaces inside an element belong to its text.
TEST_F(LanguageTablesTest, WhitespaceIsNoNodeButTextsKeepTheirSpaces) {
    writeTable(
        0, tableXml(
               kLanguagePlaceCount, [](std::size_t p) { return p == 3 ? " spaced " : placeText(p); }, "\n\n   \t\n"));
    load(containers(1));
    EXPECT_EQ(textAt(*language, 0, 0), "t0");
    EXPECT_EQ(textAt(*language, 0, 3), " spaced ");
}

TEST_F(LanguageTablesTest, InnerTextTakesNestedTextAndResolvesEntities) {
    writeTable(0, tableXml(kLanguagePlaceCount, [](std::size_t p) -> std::string {
                   switch (p) {
                       case 0: return "a<b>b<c>c</c></b>d";
                       case 1: return "&lt;&amp;&gt;&quot;&apos;&#x0645;&#65;";
                       // Inside an element a comment adds nothing to the text, unlike one between
                       // elements, which takes a place.
                       case 2: return "x<!--hidden-->y";
                       case 3: return "<![CDATA[<raw> & ]]>";
                       case 4: return "Don\\'t\\nstop";
                       default: return placeText(p);
                   }
               }));
    load(containers(1));
    EXPECT_EQ(textAt(*language, 0, 0), "abcd");
    EXPECT_EQ(textAt(*language, 0, 1), "<&>\"'\u0645A");
    EXPECT_EQ(textAt(*language, 0, 2), "xy");
    EXPECT_EQ(textAt(*language, 0, 3), "<raw> & ");
    EXPECT_EQ(textAt(*language, 0, 4), "Don\\'t\\nstop");  // escapes stay for the display form
}

// A key whose node nests 105,000 elements (once a stack overflow): its text is every run of
// character data in document order, however deep.
TEST_F(LanguageTablesTest, InnerTextOfAKeyNestedAHundredThousandDeepIsRead) {
    constexpr int kDepth = 105'000;
    std::string deep;
    for (int level = 0; level < kDepth; ++level) deep += "<n>";
    deep += "core";
    for (int level = 0; level < kDepth; ++level) deep += "</n>";
    writeTable(0, tableXml(kLanguagePlaceCount,
                           [&](std::size_t p) { return p == 0 ? "a<n>b</n>" + deep + "z" : placeText(p); }));
    load(containers(1));
    // "a", then "b" from the shallow child, "core" from the bottom of the nest, then "z"; place 1
    // shows that the deep key still takes only one place.
    EXPECT_EQ(textAt(*language, 0, 0), "abcorez");
    EXPECT_EQ(textAt(*language, 0, 1), "t1");
}

TEST_F(LanguageTablesTest, NoDtdOrExternalEntityIsProcessed) {
    std::string xml = tableXml();
    std::string doctype = "<!DOCTYPE resources [<!ENTITY xxe SYSTEM \"file:///etc/passwd\"><!ENTITY in \"inner\">]>\n";
    xml.insert(xml.find("<resources>"), doctype);
    xml.replace(xml.find(">t0<"), 4, ">&xxe;&in;<");
    writeTable(0, xml);
    load(containers(1));
    std::string text = textAt(*language, 0, 0);
    // "root:" would show that the external file was read, "inner" that the internal entity was
    // expanded. What the text is instead is left open.
    EXPECT_EQ(text.find("root:"), std::string::npos);
    EXPECT_EQ(text.find("inner"), std::string::npos);
    EXPECT_EQ(textAt(*language, 0, 1), "t1");
}

// A table one node short still counts as read; two nodes short is a failure, as case 0 of
// LanguageTableFailureTest has it.
TEST_F(LanguageTablesTest, TableOneNodeShortReadsAndItsLastKeyShowsEnglishOnceLogged) {
    writeTable(0, tableXml(kLanguagePlaceCount - 1));
    load(containers(1));
    const LanguageData& data = language->language.at(0).languageData;
    EXPECT_FALSE(data._save_works_again.hasNode());
    EXPECT_EQ(data._save_failed.InnerText(), placeText(kLast - 1));
    EXPECT_EQ(data._save_works_again.InnerText(), englishTextAt(kLast));
    EXPECT_EQ(data._save_works_again.InnerText(), englishTextAt(kLast));
    EXPECT_EQ(logLines("save_works_again"), 1);
    EXPECT_FALSE(logged("did not read"));
}

TEST_F(LanguageTablesTest, ExtraNodesAreIgnored) {
    writeTable(0, tableXml(kLanguagePlaceCount + 5));
    load(containers(1));
    EXPECT_EQ(textAt(*language, 0, kLast), placeText(kLast));
}

// Under another root name no key gets a node, so each falls back to English, yet the table is not
// reported as unread.
TEST_F(LanguageTablesTest, RootWithAnotherNameReadsWithEveryKeyInEnglish) {
    writeTable(0, tableXml(kLanguagePlaceCount, {}, "", "strings"));
    load(containers(1));
    ASSERT_EQ(language->language.size(), 1u);
    EXPECT_FALSE(language->language[0].languageData._BACK.hasNode());
    EXPECT_EQ(textAt(*language, 0, 0), "Back");
    EXPECT_FALSE(logged("did not read"));
}

// Each kind of failure keeps the table's place, shows English there, and lets the later tables read.
class LanguageTableFailureTest : public TextFixture, public ::testing::WithParamInterface<int> {};

// The broken table sits between two good ones, so if it were dropped rather than kept, table 2
// would move to index 1 and its "two0" and "L2" would be missing at index 2.
TEST_P(LanguageTableFailureTest, FailedTableKeepsItsPlaceInEnglishAndLaterTablesRead) {
    writeTable(0, tableXml());
    writeTable(2, tableXml(kLanguagePlaceCount, [](std::size_t p) { return "two" + std::to_string(p); }));
    auto list = containers(3);
    switch (GetParam()) {
        case 0: writeTable(1, tableXml(kLanguagePlaceCount - 2)); break;        // 2531 nodes
        case 1: writeTable(1, "<resources><BACK>unclosed</resources>"); break;  // not well-formed
        case 2: list[1].xmlTextAsset.clear(); break;                            // no text resource
        case 3: break;                                                          // file missing
        case 4: writeTable(1, "<resources/>"); break;                           // no child at all
    }
    load(list);
    ASSERT_EQ(language->language.size(), 3u);
    EXPECT_TRUE(logged("did not read"));
    EXPECT_EQ(driver->fakes().log->count(engine::LogLevel::Error), 1);
    EXPECT_EQ(textAt(*language, 1, 0), "Back");
    EXPECT_EQ(textAt(*language, 1, kLast), englishTextAt(kLast));
    EXPECT_EQ(textAt(*language, 2, 0), "two0");
    EXPECT_EQ(language->language[2].LanguageName, "L2");
}

// Range leaves out its end, so this runs kinds 0 to 4; a new case in the switch needs a larger
// end.
INSTANTIATE_TEST_SUITE_P(Kinds, LanguageTableFailureTest, ::testing::Range(0, 5));

TEST_F(LanguageTablesTest, IdOutsideTheListShowsEnglishWithOneLogLine) {
    writeTable(0, tableXml());
    load(containers(1));
    // One id past the end of the one-table list and one negative. Two different keys are read for
    // each, and the line is logged once per id, not per key.
    for (int id : {5, -1}) {
        Language::GlobalLanguageVariable = id;
        EXPECT_EQ(language->getLanguageText()._BACK.InnerText(), "Back");
        EXPECT_EQ(language->getLanguageText()._CHOOSECOUNTY4.InnerText(), englishTextAt(2));
        EXPECT_EQ(logLines("language id " + std::to_string(id)), 1);
    }
}

TEST_F(LanguageTablesTest, SecondManagerOnlyWarns) {
    writeTable(0, tableXml());
    Language* second = nullptr;
    load(containers(1), [&](engine::Scene& scene) {
        // The second manager joins the same scene. It warns with its object's name and loads its
        // own table, but Instance stays with the first.
        auto& other = scene.root().createChild("Other");
        second = &other.addComponent<Language>(containers(1));
    });
    EXPECT_EQ(Language::Instance, language);
    EXPECT_TRUE(logged("Warning: multiple Other in scene!"));
    EXPECT_EQ(second->language.size(), 1u);
}

// The display name of each language id, in the current language.
class DisplayNameTest : public TextFixture {
protected:
    void SetUp() override {
        writeTable(0, tableXml());
        load(containers(1));
        Language::GlobalLanguageVariable = 0;
    }
};

TEST_F(DisplayNameTest, ByLanguageId) {
    // The names start at place 1553 for id 1, so id 29 reads place 1553 + 28 = 1581. Id 40 borrows
    // the name at 1553 + 13 = 1566, the place that id 14 would have, and adds " (Brazil)". Ids 0,
    // -3, 38, 39 and 41 fall back to the name of id 1.
    const std::size_t langOne = 1553;  // TEXT_LANG_1
    struct Case {
        int id;
        std::string expected;
    } cases[] = {
        {29, placeText(langOne + 28)}, {34, placeText(langOne + 33)},
        {26, placeText(langOne + 25)}, {40, placeText(langOne + 13) + " (Brazil)"},
        {0, placeText(langOne)},       {38, placeText(langOne)},
        {39, placeText(langOne)},      {41, placeText(langOne)},
        {-3, placeText(langOne)},      {1, placeText(langOne)},
        {37, placeText(langOne + 36)},
    };
    for (const Case& c : cases) EXPECT_EQ(Language::getLanguageText(c.id), c.expected) << c.id;
}

// A screen that records its calls, following the refresh contract.
struct RecordingScreen : ILanguageChangeBase {
    explicit RecordingScreen(bool* flag = nullptr) : flag(flag) {}
    void ChangeLanguage(const LanguageData& data) override {
        // The call is counted and the hook run before the flag is looked at, so calls also
        // includes the ones that change nothing. A set flag is cleared as it is used, so it allows
        // one refresh.
        ++calls;
        if (onCall) onCall();
        if (flag && !*flag) return;
        if (flag) *flag = false;
        label = data._BACK.InnerText();
    }
    bool* flag;
    int calls = 0;
    std::string label;
    std::function<void()> onCall;
};

class RefreshTest : public TextFixture {
protected:
    // Texts of table 0 start with "t" and those of table 1 with "one", so a label tells which
    // table a screen was given.
    void SetUp() override {
        writeTable(0, tableXml());
        writeTable(1, tableXml(kLanguagePlaceCount, [](std::size_t p) { return "one" + std::to_string(p); }));
        load(containers(2));
    }
};

TEST_F(RefreshTest, ScreenRegisteredDuringTheLoopIsCalledInTheSameLoop) {
    RecordingScreen late, first;
    // The hook appends to the list while updateScreenLanguage is walking it, so the walk must see
    // entries added on the way. The condition registers the late screen once only.
    first.onCall = [&] {
        if (late.calls == 0 && first.calls == 1) language->languageChangeBases.push_back(&late);
    };
    language->languageChangeBases = {&first};
    language->updateScreenLanguage();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(late.calls, 1);
    EXPECT_EQ(late.label, "one0");
}

TEST_F(RefreshTest, ScreenWithItsFlagClearChangesNothing) {
    bool flag = false;
    RecordingScreen screen(&flag);
    language->languageChangeBases = {&screen};
    Language::GlobalLanguageVariable = 0;
    // The screen is called, but its clear flag keeps the label empty; the second update, with the
    // flag set, fills it and the screen clears the flag itself.
    language->updateScreenLanguage();
    EXPECT_EQ(screen.calls, 1);
    EXPECT_EQ(screen.label, "");
    EXPECT_EQ(Language::GlobalLanguageVariable, 0);
    flag = true;
    language->updateScreenLanguage();
    EXPECT_EQ(screen.label, "t0");
    EXPECT_FALSE(flag);
}

TEST_F(RefreshTest, WithNoScreenUpdateUiOnlyShowsTheStartScreen) {
    language->languageChangeBases.clear();
    // Hidden first, so that finding it active proves UpdateUI showed it.
    handler.showGameStartScreen->setActive(false);
    language->UpdateUI();
    EXPECT_TRUE(handler.showGameStartScreen->activeSelf());
    handler.showGameStartScreen = nullptr;
    language->UpdateUI();  // nothing to show, nothing to call
}

TEST_F(RefreshTest, FinalSettingsSwitchesTheTableHandedToTheScreens) {
    RecordingScreen screen;
    language->languageChangeBases = {&screen};
    // The id has to be switched before the screens are called, or the label would come from the
    // table chosen before.
    language->FinalSettings(1);
    EXPECT_EQ(Language::GlobalLanguageVariable, 1);
    EXPECT_EQ(screen.label, "one0");
    EXPECT_TRUE(handler.showGameStartScreen->activeSelf());
}

TEST_F(RefreshTest, BeforeTheFirstFrameTheSavedLanguageIsShown) {
    // The saved id and the current id differ, so "one0" in the title shows that the saved one was
    // taken over.
    saves.PlayerSettings().langID = 1;
    Language::GlobalLanguageVariable = 0;
    int raised = -1;
    auto token = Language::onLanguageChanged.add([&](int v) { raised = v; });
    driver->runFrames(1);
    // The event is static and the listener holds a reference to the local `raised`, so it must
    // leave before the test ends.
    Language::onLanguageChanged.remove(token);
    EXPECT_EQ(Language::GlobalLanguageVariable, 1);
    EXPECT_EQ(startScreen->activations, 1);
    EXPECT_EQ(startScreen->title->text(), "one0");
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(handler.isFontLTR);
}

}  // namespace
