// Input fields: what typing keeps, how it is shown, and focus and editing events.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;
using ContentType = InputField::ContentType;

// A 400×100 field with its lower-left corner at (100, 100), and a clickable backdrop.
InputField& makeField(Scene& s, ContentType type = ContentType::Standard, int limit = 0) {
    // The backdrop is created before the field, so the field is drawn over it and takes the hits
    // where they overlap. Elsewhere the backdrop's Image receives the click.
    GameObject& back = s.root().createChild("Back");
    back.rect().stretch();
    back.addComponent<Image>();
    GameObject& o = s.root().createChild("Field");
    o.rect().anchorAt({0, 0}, {400, 100}, {100, 100});
    // With the pivot in its lower-left corner, the field's position is that corner. It covers x
    // 100 to 500 and y 100 to 200, so a click at (300, 150) lands in its middle.
    o.rect().pivot = {0, 0};
    o.addComponent<Image>();
    InputField& f = o.addComponent<InputField>();
    f.contentType = type;
    // Zero means no limit, as the cases that pass 0 and keep long texts rely on.
    f.characterLimit = limit;
    return f;
}

struct TypingCase {
    const char* name;
    ContentType type;
    int limit;
    const char* typed;
    const char* kept;
};

TEST(InputField, TypingKeepsOnlyWhatTheContentTypeAndLimitAllow) {
    // Characters are judged one by one against what has been kept so far. For "--5" the first
    // minus is kept, the second is no longer in front and is dropped, and the 5 follows. For
    // "-1234" with a limit of 3 the minus counts too, which leaves "-12". Limits count code
    // points, not bytes: three Japanese characters take nine bytes in UTF-8 and still fit a limit
    // of 3.
    const TypingCase cases[] = {
        {"standard keeps any script", ContentType::Standard, 0, "héllo مرحبا", "héllo مرحبا"},
        {"control characters are dropped", ContentType::Standard, 0, "a\tb\nc\x7f", "abc"},
        {"integer drops letters", ContentType::Integer, 0, "-12a3", "-123"},
        {"integer minus only first", ContentType::Integer, 0, "1-2--", "12"},
        {"integer single leading minus", ContentType::Integer, 0, "--5", "-5"},
        {"integer drops a point", ContentType::Integer, 0, "3.5", "35"},
        {"decimal keeps one point", ContentType::Decimal, 0, "-3.1.4", "-3.14"},
        {"decimal may start with a point", ContentType::Decimal, 0, ".5", ".5"},
        {"decimal drops exponents", ContentType::Decimal, 0, "1e5", "15"},
        {"limit in ascii", ContentType::Standard, 5, "abcdefg", "abcde"},
        {"limit counts code points", ContentType::Standard, 3, "日本語です", "日本語"},
        {"limit with emoji", ContentType::Password, 2, "😀😀😀", "😀😀"},
        {"limit and type together", ContentType::Integer, 3, "-1234", "-12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own driver and scene, so no text or setting carries over from the
        // case before.
        TestDriver driver;
        InputField* field = nullptr;
        driver.loadScene([&](Scene& s) { field = &makeField(s, c.type, c.limit); });
        field->type(c.typed);
        EXPECT_EQ(field->text(), c.kept);
        // setText replaces what typing left behind, so the expected text is the same and not
        // doubled.
        field->setText(c.typed);  // setting is checked the same way
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST(InputField, RefusedCharactersAreNeverKept) {
    struct RefusedCase {
        const char* name;
        // The string is a set of single characters, not a sequence to search for: with ",;" both
        // the comma and the semicolon are dropped.
        const char* refused;
        int limit;
        const char* typed;
        const char* kept;
    };
    // Refused characters are removed before the limit is applied: "a,b,c,d" with a limit of 3
    // gives "abc", while cutting first would leave "a,b" and then "ab". The "é" case needs
    // matching by code point, because that letter takes two bytes in UTF-8.
    const RefusedCase cases[] = {
        {"a comma is dropped, the rest kept", ",", 0, "North, South,", "North South"},
        {"several refused characters", ",;", 0, "a,b;c", "abc"},
        {"a refused letter of another script", "é", 0, "héllo é", "hllo "},
        {"refused before the limit counts", ",", 3, "a,b,c,d", "abc"},
        {"nothing refused keeps commas", "", 0, "a,b", "a,b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        InputField* field = nullptr;
        driver.loadScene([&](Scene& s) { field = &makeField(s, ContentType::Standard, c.limit); });
        // The filter is applied when text comes in, so it has to be set before typing.
        field->refusedCharacters = c.refused;
        field->type(c.typed);
        EXPECT_EQ(field->text(), c.kept);
        field->setText(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST(InputField, PasswordShowsOneStarPerCharacterAndPlaceholderOnlyWhenEmpty) {
    TestDriver driver;
    InputField* field = nullptr;
    driver.loadScene([&](Scene& s) { field = &makeField(s, ContentType::Password); });
    // makeField adds no children to the field, so the component must have made its own text and
    // placeholder. They are found below under the names Text and Placeholder.
    ASSERT_NE(field->textComponent(), nullptr);
    ASSERT_NE(field->placeholder(), nullptr);
    EXPECT_TRUE(driver.isVisible("Field/Placeholder"));

    field->type("pässwörd");
    EXPECT_EQ(field->text(), "pässwörd");
    // The word has 8 code points but 10 bytes in UTF-8, so counting bytes would show two stars too
    // many. The real text stays available through text().
    EXPECT_EQ(field->displayText(), "********");
    EXPECT_EQ(driver.textOf("Field/Text"), "********");
    EXPECT_FALSE(driver.isVisible("Field/Placeholder"));

    field->setText("");
    EXPECT_TRUE(driver.isVisible("Field/Placeholder"));
}

TEST(InputField, AShaperChangesOnlyWhatIsShownWhileTheTextStaysAsTyped) {
    TestDriver driver;
    InputField* field = nullptr;
    driver.loadScene([&](Scene& s) { field = &makeField(s, ContentType::Standard); });
    // The reversal works byte by byte, so the strings typed in this test are plain ASCII.
    field->displayShaper = [](const std::string& typed) { return std::string(typed.rbegin(), typed.rend()); };
    field->type("abc");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(driver.textOf("Field/Text"), "cba");
    // Backspace acts on the typed text, not on the shown one: "abc" becomes "ab" and is shown as
    // "ba". Removing the last shown character would have left "cb".
    field->backspace();
    EXPECT_EQ(driver.textOf("Field/Text"), "ba") << "every change is shown through it";
    field->setText("xy");
    EXPECT_EQ(driver.textOf("Field/Text"), "yx");
}

TEST(InputField, BackspaceAndCaretWorkInCodePoints) {
    TestDriver driver;
    InputField* field = nullptr;
    driver.loadScene([&](Scene& s) { field = &makeField(s); });
    field->type("aé日");
    // The three characters take 1, 2 and 3 bytes, so a caret counted in bytes would stand at 6.
    EXPECT_EQ(field->caretPosition(), 3u);
    field->backspace();
    EXPECT_EQ(field->text(), "aé");
    field->backspace();
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(field->caretPosition(), 1u);

    field->setText("ac");
    // setText leaves the caret at the end, position 2. Left moves it to 1, between the two
    // letters, and typing one character there moves it back to 2.
    field->onKeyPressed(Key::Left);
    field->type("ü");  // typed at the caret
    EXPECT_EQ(field->text(), "aüc");
    EXPECT_EQ(field->caretPosition(), 2u);
    field->onKeyPressed(Key::Home);
    field->backspace();  // nothing before the caret
    // Delete removes the character after the caret, so at the start of the text it takes the "a"
    // that backspace could not reach.
    field->onKeyPressed(Key::Delete);
    EXPECT_EQ(field->text(), "üc");
    field->onKeyPressed(Key::End);
    EXPECT_EQ(field->caretPosition(), 2u);
}

TEST(InputField, AClickFocusesTypingReachesItAndReturnOrLeavingEndsTheEdit) {
    TestDriver driver;
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
    driver.loadScene([&](Scene& s) {
        field = &makeField(s, ContentType::Integer);
        field->onValueChanged([&](const std::string& t) { changes.push_back(t); });
        field->onEndEdit([&](const std::string& t) { ends.push_back(t); });
    });
    driver.typeText("7");  // not focused yet: goes nowhere
    EXPECT_EQ(field->text(), "");

    driver.click({300, 150});
    EXPECT_TRUE(field->focused());
    // The "x" is refused by the integer type. The whole string is reported as one change, "42",
    // and not one per character; the backspace then adds "4".
    driver.typeText("4x2");
    driver.press(Key::Backspace);
    EXPECT_EQ(field->text(), "4");
    EXPECT_EQ(changes, (std::vector<std::string>{"42", "4"}));

    // Return gives up the focus and reports the final text once. The text stays in the field.
    driver.press(Key::Return);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ends, (std::vector<std::string>{"4"}));

    driver.click({300, 150});
    // The field takes focus again with its old text and the caret at the end, so the 5 is appended
    // to the 4 and the next edit ends with "45".
    driver.typeText("5");
    driver.click({800, 1500});  // on the backdrop
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ends, (std::vector<std::string>{"4", "45"}));
}

}  // namespace
}  // namespace engine
