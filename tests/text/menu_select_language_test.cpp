// The language picker, driven as a player would.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "text/menu_select_language.h"
#include "text/text_fixture.h"
#include "text/text_localization.h"

namespace {

// The picker labels a language at kLangOne plus its id less one: Latvian, id 29, stands at 1553 +
// 28 = 1581. Brazilian Portuguese, id 40, is the exception, as it borrows place 1553 + 13 and adds
// a suffix.
constexpr std::size_t kLangOne = 1553;  // TEXT_LANG_1

class PickerTest : public TextFixture {
protected:
    void SetUp() override {
        // Each text starts with its table's id, so an expected label also proves which table it
        // came from: "1:t1553" is English, "5:t1553" would be table 5.
        for (int id = 0; id <= 40; ++id) writeTable(id, tableXml(kLanguagePlaceCount, nameFor(id)));
        writeFont("NotoSansArabic-Regular");
        load(containers(41), [this](engine::Scene& scene) {
            auto& o = scene.root().createChild("Picker");
            // Created inactive, so that the picker opens in open() and not while the scene loads.
            o.setActive(false);
            picker = &o.addComponent<menuSelectLanguage>(*language, handler);
            // load() sets handler.showGameStartScreen and startScreen before it runs this
            // callback, so both can be used here.
            picker->showGameStartScreen = handler.showGameStartScreen;
            picker->startScreenReloadScreen = &startScreen->reloadScreen;
            auto& label = handler.showGameStartScreen->createChild("Label");
            startLabel = &label.addComponent<engine::Text>();
            // Set before TextLocalization is added, which mirrors the alignment it finds;
            // MiddleLeft has to turn into MiddleRight under Arabic.
            startLabel->alignment = engine::TextAlignment::MiddleLeft;
            label.addComponent<TextLocalization>();
        });
        driver->runFrames(1);
    }
    // Table id's texts: "<id>:t<place>"; Arabic's display names in Arabic script.
    static std::function<std::string(std::size_t)> nameFor(int id) {
        return [id](std::size_t p) -> std::string {
            if (id == 2 && p == kLangOne + 13) return "برتغالي";
            if (id == 2 && p == 0) return "رجوع";
            return std::to_string(id) + ":t" + std::to_string(p);
        };
    }
    void open() {
        // The flag goes up before activation because the picker fills its labels on a relabel
        // request that finds it set, and then clears it. With the flag down the request leaves the
        // labels as they are.
        handler.menuSelectLanguageReloadOnce = true;
        picker->gameObject().setActive(true);
        driver->runFrames(1);
    }
    std::string label(const char* entry) const { return driver->textOf(std::string("Picker/") + entry + "/Label"); }

    menuSelectLanguage* picker = nullptr;
    engine::Text* startLabel = nullptr;
};

TEST_F(PickerTest, OpeningLabelsEveryEntryFromTheCurrentTable) {
    open();
    EXPECT_EQ(label("English"), "1:t" + std::to_string(kLangOne));
    EXPECT_EQ(label("Malay"), "1:t" + std::to_string(kLangOne + 25));
    EXPECT_EQ(label("Latvian"), "1:t" + std::to_string(kLangOne + 28));
    EXPECT_EQ(label("Hebrew"), "1:t" + std::to_string(kLangOne + 2));
    EXPECT_EQ(label("PortugueseBrazil"), "1:t" + std::to_string(kLangOne + 13) + " (Brazil)");
    EXPECT_EQ(driver->textOf("Picker/Title"), "1:t251");  // choose_game_language
    EXPECT_FALSE(handler.menuSelectLanguageReloadOnce);
}

TEST_F(PickerTest, EveryEntrySelectsItsLanguage) {
    open();
    std::set<int> ids;
    for (const auto& entry : menuSelectLanguage::entries()) {
        EXPECT_EQ(driver->buttonArgument("Picker/" + std::string(entry.name)), entry.id) << entry.name;
        ids.insert(entry.id);
    }
    // The set folds duplicates, so this counts distinct ids: 37 of the 41 tables can be chosen,
    // and 34 is among those that cannot.
    EXPECT_EQ(ids.size(), 37u);
    EXPECT_EQ(ids.count(34), 0u);
    EXPECT_EQ(*ids.rbegin(), 40);
}

TEST_F(PickerTest, OpeningTwiceScrollsToTheTopAndRelabelsEachTime) {
    for (int round = 0; round < 2; ++round) {
        open();
        auto& scroll = *driver->object("Picker/Languages").getComponent<engine::ScrollView>();
        EXPECT_FLOAT_EQ(scroll.offset(), 0.0f);
        EXPECT_EQ(label("Thai"), "1:t" + std::to_string(kLangOne + 34));
        // Leaves the list scrolled and one label wrong, so the second round passes only if opening
        // itself resets the offset and writes "1:t1587" again.
        scroll.scrollToBottom();
        EXPECT_GT(scroll.offset(), 0.0f);
        driver->object("Picker/Thai/Label").getComponent<engine::Text>()->setText("stale");
        picker->gameObject().setActive(false);
    }
}

TEST_F(PickerTest, RelabelRequestWithTheFlagClearLeavesTheLabels) {
    open();
    Language::GlobalLanguageVariable = 5;
    language->updateScreenLanguage();  // another screen being opened
    EXPECT_EQ(label("English"), "1:t" + std::to_string(kLangOne));
    EXPECT_EQ(Language::GlobalLanguageVariable, 1);  // only the start screen copied the setting
}

TEST_F(PickerTest, ChoosingArabicShowsTheStartScreenInArabicFromTheNextFrame) {
    open();
    // Something has to be playing for the stop count to mean anything; the Escape test does the
    // same and expects one stop.
    driver->fakes().sound->play("music", true);
    ASSERT_TRUE(driver->pressButton("Picker/Arabic"));
    EXPECT_EQ(saves.PlayerSettings().langID, 2);
    EXPECT_FALSE(driver->isVisible("Picker"));
    EXPECT_TRUE(driver->isVisible("Start"));
    EXPECT_EQ(driver->fakes().sound->stops, 0);  // returning after a choice keeps the sound
    driver->runFrames(1);
    EXPECT_EQ(Language::GlobalLanguageVariable, 2);
    EXPECT_EQ(startScreen->title->text(), Language::ReverseString("رجوع"));
    EXPECT_EQ(startLabel->alignment, engine::TextAlignment::MiddleRight);
    EXPECT_EQ(startLabel->font, "Fonts/NotoSansArabic-Regular");
    // The choice is in the save file.
    SaveManager reread(data.path(), saveLog);
    EXPECT_EQ(reread.PlayerSettings().langID, 2);
}

TEST_F(PickerTest, BrazilInARightToLeftLanguageIsPreparedWithItsSuffix) {
    saves.PlayerSettings().langID = 2;
    open();
    Language::GlobalLanguageVariable = 2;
    // Name and suffix are joined first and prepared as one line. Preparing the name alone and
    // appending " (Brazil)" would put the suffix at the wrong end of right-to-left text.
    EXPECT_EQ(label("PortugueseBrazil"), Language::checkLanguageDirection(2, "برتغالي (Brazil)"));
    ASSERT_TRUE(driver->pressButton("Picker/PortugueseBrazil"));
    EXPECT_EQ(saves.PlayerSettings().langID, 40);
}

TEST_F(PickerTest, ChoosingTheCurrentLanguageStillSavesAndRaisesTheEvent) {
    open();
    // With the file gone, its return proves a write, which an unchanged langID of 1 could not
    // show.
    std::filesystem::remove(saves.path());
    int raised = 0;
    auto token = Language::onLanguageChanged.add([&](int v) { raised = v; });
    ASSERT_TRUE(driver->pressButton("Picker/English"));
    // Removed before the checks because the callback holds a reference to the local variable
    // raised.
    Language::onLanguageChanged.remove(token);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(std::filesystem::exists(saves.path()));
}

TEST_F(PickerTest, EscapeReturnsToTheStartScreenAndStopsTheSound) {
    open();
    // Makes sure that a visible start screen below is the work of Escape.
    handler.showGameStartScreen->setActive(false);
    driver->fakes().sound->play("music", true);
    driver->press(engine::Key::Escape);
    EXPECT_EQ(driver->fakes().sound->stops, 1);
    EXPECT_FALSE(driver->isVisible("Picker"));
    EXPECT_TRUE(driver->isVisible("Start"));
    EXPECT_FALSE(startScreen->reloadScreen);
    EXPECT_EQ(saves.PlayerSettings().langID, 1);
}

TEST_F(PickerTest, ExitButtonGoesBackLikeEscape) {
    open();
    ASSERT_TRUE(driver->pressButton("Picker/Back"));
    EXPECT_FALSE(driver->isVisible("Picker"));
    EXPECT_TRUE(driver->isVisible("Start"));
    EXPECT_EQ(driver->fakes().sound->stops, 1);
}

TEST_F(PickerTest, ExitIconIsSpokenInTheCurrentLanguageWhenTheReaderIsOn) {
    driver->fakes().screenReader->on = true;
    open();
    EXPECT_EQ(driver->screenReaderLabelOf("Picker/Back"), "1:t0");
}

}  // namespace
