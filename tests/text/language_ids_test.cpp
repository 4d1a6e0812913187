// The language id table: each id names the shipped table of its language, and the direction
// tests pick out exactly the right-to-left and Arabic-script languages.
#include <gtest/gtest.h>

#include <string>

#include "state/codes/language_id.h"
#include "text/language.h"

namespace {

// The ids double as indexes into shippedLanguageContainers(), so a table moved or inserted in that
// list without its id fails here under its language's name.
TEST(LanguageIds, EachIdNamesTheShippedTableOfItsLanguage) {
    namespace Id = LanguageId;
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {Id::English, "English"},
        {Id::Arabic, "Arabic"},
        {Id::Hebrew, "Hebrew"},
        {Id::Spanish, "Spanish"},
        {Id::Turkish, "Turkish"},
        {Id::Vietnamese, "Vietnamese"},
        {Id::Russian, "Russian"},
        {Id::Indonesian, "Indonesian"},
        {Id::Romanian, "Romanian"},
        {Id::French, "French"},
        {Id::German, "German"},
        {Id::Dutch, "Dutch"},
        {Id::Italian, "Italian"},
        {Id::Portuguese, "Portuguese"},
        {Id::ChineseSimplified, "ChineseS"},
        {Id::Bangla, "Bangla"},
        {Id::Slovak, "Slovak"},
        {Id::Persian, "Persian"},
        {Id::Greek, "Greek"},
        {Id::Polish, "Polish"},
        {Id::ChineseTraditional, "ChineseT"},
        {Id::Urdu, "Urdu"},
        {Id::Georgian, "Georgian"},
        {Id::Bosnian, "Bosnian"},
        {Id::Serbian, "Serbian"},
        {Id::Malay, "Malay"},
        {Id::Hungarian, "Hungarian"},
        {Id::Czech, "Czech"},
        {Id::Latvian, "Latvian"},
        {Id::Azerbaijani, "Azerbaijani"},
        {Id::Albanian, "Albanian"},
        {Id::Uzbek, "Uzbek"},
        {Id::Bulgarian, "Bulgarian"},
        {Id::Thai, "Thai"},
        {Id::Korean, "Korean"},
        {Id::Hindi, "Hindi"},
        {Id::PortugueseBrazil, "PortugueseBrazil"},
    };
    const auto& containers = shippedLanguageContainers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the test before an id past the end is used as an index; a negative id fails too,
        // since the cast turns it into a huge number.
        ASSERT_LT(static_cast<std::size_t>(c.id), containers.size());
        EXPECT_EQ(containers[static_cast<std::size_t>(c.id)].LanguageName, c.name);
    }
}

// The expected ids are written as numbers, not taken from LanguageId, so a changed constant cannot
// change the expectation with it.
TEST(LanguageIds, OnlyArabicPersianUrduAndHebrewReadRightToLeft) {
    // Covers every id from 0 to 40, also those with no entry in the table above, so an id wrongly
    // added to either group shows up.
    for (int id = 0; id <= 40; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(LanguageId::isRightToLeft(id), id == 2 || id == 3 || id == 18 || id == 22);
        // Id 3 is the one difference between the two lists: right-to-left, but not in Arabic
        // script.
        EXPECT_EQ(LanguageId::isArabicScript(id), id == 2 || id == 18 || id == 22);
    }
}

}  // namespace
