// The value of one code point's sequence, for one to four bytes.
#include <gtest/gtest.h>

#include "engine/ui/utf8.h"

namespace {

TEST(Utf8, ACodePointsSequenceReadsAsItsValue) {
    struct Case {
        const char* sequence;
        char32_t value;
    };
    const Case cases[] = {{"A", U'A'}, {"é", U'é'}, {"ع", U'ع'}, {"中", U'中'}, {"😀", U'😀'}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(engine::utf8::codePointValue(c.sequence), c.value) << c.sequence;
    // The split and the value agree on a mixed text.
    std::u32string values;
    for (auto point : engine::utf8::codePoints("aé中😀")) values += engine::utf8::codePointValue(point);
    EXPECT_EQ(values, U"aé中😀");
}

}  // namespace
