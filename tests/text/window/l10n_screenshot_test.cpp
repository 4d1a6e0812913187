// The right-to-left languages, Hindi, Thai and Korean in a real window: a news sentence composed
// from the shipped tables, made ready for display and drawn with the language's font. Each one
// puts ink in its box, is drawn with its script's face, and the right-to-left ones come out in
// display order while the tables stay logical. The capture is saved as a PNG.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/window_fixture.h"
#include "engine/ui/text.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "text/key_text.h"
#include "text/language.h"

namespace {

using engine::testing::near;
using L = LanguageData;

// The id selects the language in composeIn; script selects the runs whose faces are checked and
// turns on the Arabic shaping check.
struct Sentence {
    int id;
    const char* name;
    hb_script_t script;
    const char* family;  // of the face that draws the script, spaces ignored
};
// The order here is the order down the screen. Seven rows spaced 250 apart from 1800 end at a
// centre of 300; an eighth would sit at 50, and its box, 70 each way, would reach below zero.
const Sentence kSentences[] = {
    {2, "Arabic", HB_SCRIPT_ARABIC, "NotoSansArabic"},         {3, "Hebrew", HB_SCRIPT_HEBREW, "NotoSansHebrew"},
    {18, "Persian", HB_SCRIPT_ARABIC, "NotoSansArabic"},       {22, "Urdu", HB_SCRIPT_ARABIC, "NotoSansArabic"},
    {37, "Hindi", HB_SCRIPT_DEVANAGARI, "NotoSansDevanagari"}, {35, "Thai", HB_SCRIPT_THAI, "NotoSansThai"},
    {36, "Korean", HB_SCRIPT_HANGUL, "NotoSansCJKKR"},
};

const SDL_Color kBlack{0, 0, 0, 255};

std::vector<char32_t> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) out.push_back(engine::sdl::decodeUtf8(s, i));
    return out;
}
bool isHebrewLetter(char32_t c) { return c >= 0x05D0 && c <= 0x05EA; }
// True for the Arabic presentation forms, the joined shapes of letters. Plain meem, U+0645, lies
// outside both ranges and its initial form, U+FEE3, inside the second, which tells shaped text
// from logical text.
bool isPresentationForm(char32_t c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF); }
std::string withoutSpaces(std::string s) {
    std::erase(s, ' ');
    return s;
}

class LocalizedScreenshot : public engine::testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A fatal failure in the base only leaves the base's function, so it has to be asked for
        // here before the copy.
        if (HasFatalFailure()) return;
        // The shipped tables, inside the assets folder the engine reads.
        std::filesystem::copy(std::filesystem::path(KESTRION_SOURCE_ASSETS) / "text", assets_ / "text",
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        WindowTest::TearDown();
        // The variable outlives the fixture; without the reset a later test in the same process
        // would begin in Korean, the last language drawn.
        Language::GlobalLanguageVariable = 1;
    }

    // "Egypt declared war on Iran", joined as the diplomacy news joins it, ready for display.
    std::string composeIn(int id) {
        // The language is set before the fonts load and the sentence is composed, since neither
        // call is given an id. The sentence is joined first and made ready as a whole; turning
        // each piece alone would leave the words in logical order.
        Language::GlobalLanguageVariable = id;
        saves.PlayerSettings().langID = id;
        language->LoadFonts();
        return Language::checkLanguageDirection(id, keytext::finish(logicalSentence()));
    }
    static std::string logicalSentence() {
        return keytext::compose({&L::_COUNTYID1, " ", &L::_GAMEDETX380, " ", &L::_COUNTYID3});
    }
    // Families of the faces that draw the runs of `script`.
    std::vector<std::string> familiesOf(const engine::Text& text, hb_script_t script) {
        auto face = backend_->textRenderer().faceForName(text.font, engine_->resources());
        // A returning assertion cannot be used in a function with a result, so a missing face is
        // reported and an empty list handed back, which the caller's own check then fails too.
        EXPECT_TRUE(face.has_value()) << text.font;
        if (!face) return {};
        engine::sdl::TextLayout layout = backend_->textRenderer().shaper().layout({text.text(), *face, 40, 0, 1.0f});
        std::vector<std::string> out;
        for (const auto& line : layout.lines)
            for (const auto& run : line.runs)
                if (run.script == script) out.push_back(withoutSpaces(backend_->fonts().source(run.face).family));
        return out;
    }
    // Samples every third pixel, so a 1040 by 140 box gives 347 columns of 47 points, 16309 in
    // all. The tolerance lets nearly black pixels count as background.
    int inkIn(engine::Rect r) {
        int ink = 0;
        for (float x = r.x; x <= r.xMax(); x += 3)
            for (float y = r.y; y <= r.yMax(); y += 3)
                if (!near(at({x, y}), kBlack, 40)) ++ink;
        return ink;
    }
    void saveScreenshot(const std::string& name) {
        const char* dir = std::getenv("KESTRION_SCREENSHOT_DIR");
        std::filesystem::path file = (dir && *dir ? std::filesystem::path(dir) : fakes_.dataFolder()) / name;
        std::filesystem::create_directories(file.parent_path());
        auto shot = backend_->snapshot();
        ASSERT_TRUE(shot);
        EXPECT_EQ(IMG_SavePNG(shot.get(), file.c_str()), 0) << file;
    }

    engine::testing::TempFolder data;
    engine::testing::RecordingLog saveLog;
    SaveManager saves{data.path(), saveLog};
    Zimo_Handler handler;
    Language* language = nullptr;
};

TEST_F(LocalizedScreenshot, NewsSentencesAreDrawnInDisplayOrderWithTheirScriptsFonts) {
    engine::Scene& scene = load([&](engine::Scene& s) {
        language = &s.root().createChild("Language").addComponent<Language>();
        language->handler = &handler;
        language->saveManager = &saves;
    });
    frame();
    ASSERT_EQ(language->language.size(), 41u);

    struct Shown {
        const Sentence* sentence;
        // Kept per language, because logicalSentence follows the current language and after the
        // loop would give Korean for every row.
        std::string logical;
        engine::Text* text;
        engine::Rect box;
    };
    std::vector<Shown> shown;
    float top = 1800;
    for (const Sentence& s : kSentences) {
        std::string display = composeIn(s.id);
        ASSERT_TRUE(handler.defaultFont) << s.name;
        engine::GameObject& o = scene.root().createChild(s.name);
        engine::Vec2 centre{540, top};
        o.rect().anchorAt({0, 0}, {1040, 140}, centre);
        engine::Text& t = o.addComponent<engine::Text>(display);
        t.font = handler.defaultFont->name;
        t.fontSize = 56;
        t.color = engine::Color::white();
        // The box is the rectangle set above, given by its corner: 540 less half of 1040 is 20,
        // and the first row spans 1730 to 1870.
        shown.push_back({&s, logicalSentence(), &t, {20, top - 70, 1040, 140}});
        top -= 250;
    }
    frame();
    saveScreenshot("l10n_sentences.png");

    for (const Shown& s : shown) {
        const Sentence& lang = *s.sentence;
        EXPECT_GT(inkIn(s.box), 10) << lang.name;
        std::vector<std::string> families = familiesOf(*s.text, lang.script);
        // Without this, a sentence with no run in the script would pass the loop below unchecked.
        EXPECT_FALSE(families.empty()) << lang.name;
        for (const std::string& f : families) EXPECT_TRUE(f.starts_with(lang.family)) << lang.name << ": " << f;

        std::vector<char32_t> display = codePoints(s.text->text());
        if (lang.script == HB_SCRIPT_ARABIC) {
            EXPECT_TRUE(std::ranges::any_of(display, isPresentationForm)) << lang.name << ": not shaped";
        }
        // Only Hebrew is compared letter by letter: shaping swaps Arabic letters for other code
        // points, so a plain reversal would not match there.
        if (lang.id == 3) {
            std::vector<char32_t> logical = codePoints(s.logical), shownLetters;
            std::erase_if(logical, [](char32_t c) { return !isHebrewLetter(c); });
            std::copy_if(display.begin(), display.end(), std::back_inserter(shownLetters), isHebrewLetter);
            // The table holds Egypt logically: mem first, final mem last.
            ASSERT_FALSE(logical.empty());
            EXPECT_EQ(logical.front(), U'\u05DE');
            std::vector<char32_t> reversed(logical.rbegin(), logical.rend());
            EXPECT_EQ(shownLetters, reversed);
        }
    }
}

}  // namespace
