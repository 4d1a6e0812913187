// Every sound and sheet name the tables can give must be shipped and load.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "engine/resources/resources.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/shipped_sheets.h"
#include "news/sound.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/scripted_random.h"

namespace {

// Answers the lowest and the highest value in turn, so two calls cover both sides of every draw.
class AlternatingRandom final : public RandomSource {
public:
    // The flag flips before it is read, so the first draw answers max, the second min and the
    // third max again.
    std::int32_t draw(std::int32_t min, std::int32_t max) override { return (high_ = !high_) ? max : min; }

private:
    bool high_ = false;
};

constexpr int kOutcomes[] = {-1, 0, 1};

// Walks the tables past both ends of their codes, so the names given to unknown codes are
// collected too; the set drops the duplicates. The four small tables are walked twice because a
// code that draws may give another name at the second call. The war table is walked once, with
// three outcomes for each code.
std::set<std::string> everySoundName() {
    // Must stand before the first lookup, since the tables take their draws from the presentation
    // random.
    engine::testing::ScopedPresentationRandom random(std::make_unique<AlternatingRandom>());
    std::set<std::string> names;
    for (int draw = 0; draw < 2; ++draw) {
        for (int code = -2; code <= 45; ++code) {
            names.insert(Sound::getUNSoundByOP(code));
            names.insert(Sound::getSpySoundByOP(code));
            names.insert(Sound::GetOthersSoundByOP(code));
            names.insert(Sound::GetRelationsSoundByOP(code));
        }
    }
    for (int code = -2; code <= 1100; ++code)
        for (int outcome : kOutcomes) names.insert(Sound::GetWarSoundByOP(code, outcome));
    return names;
}

std::set<std::string> everyAnimationName() {
    engine::testing::ScopedPresentationRandom random(std::make_unique<AlternatingRandom>());
    std::set<std::string> names;
    for (int draw = 0; draw < 2; ++draw) {
        for (int code = -2; code <= 45; ++code) {
            names.insert(Animations::GetUNGifByOP_Large(code));
            names.insert(Animations::GetSpyGifByOP_Large(code));
            names.insert(Animations::GetResourceGifByOP(code));
        }
    }
    for (int code = -2; code <= 1100; ++code)
        for (int outcome : kOutcomes) names.insert(Animations::GetWarGifByOP_Large(code, outcome));
    // 47 by 5 by 9 argument triples, 2115 calls in all, each argument starting below zero.
    for (int r = -1; r <= 45; ++r)
        for (int c = -1; c <= 3; ++c)
            for (int t = -1; t <= 7; ++t) names.insert(Animations::GetDiplomacyOP_Large(r, c, t));
    // 96 calls. The turn counts 83 and 84 are neighbours, so a name that changes between them is
    // collected on both sides of the change.
    for (int status = 0; status <= 2; ++status)
        for (int difficulty : {1, 6, 7, 8})
            for (int turns : {1, 83, 84, 120})
                for (std::int64_t civilians : {std::int64_t{0}, std::int64_t{1000}})
                    names.insert(Animations::GetEndGameAnim_Large(status, difficulty, turns, civilians));
    return names;
}

class ShippedAssets : public ::testing::Test {
protected:
    // Declared before the resources, which take it in their constructor: members are built in the
    // order of their declaration.
    engine::testing::RecordingLog log;
    engine::Resources resources{KESTRION_SOURCE_ASSETS, log};
};

TEST_F(ShippedAssets, EverySoundNameIsAnOggVorbisClip) {
    const auto names = everySoundName();
    // A floor on the count, so that a table collapsing to a few default names cannot pass the loop
    // below.
    EXPECT_GE(names.size(), 117u);
    for (const std::string& name : names) {
        ASSERT_TRUE(name.ends_with(".ogg")) << name;
        // Resources name a clip without its extension: "click.ogg" is looked up as "click". The
        // check above guarantees at least four characters, so the subtraction cannot wrap.
        const auto clip = resources.sound(name.substr(0, name.size() - 4));
        ASSERT_NE(clip, nullptr) << name;
        std::ifstream in(clip->file, std::ios::binary);
        const std::string head(std::istreambuf_iterator<char>(in), {});
        // A Vorbis stream opens with a packet that starts with byte 1 and the word "vorbis". The
        // extension alone would not tell, since an Ogg file can carry other codecs.
        EXPECT_NE(head.find("\x01vorbis"), std::string::npos) << name << " is not Vorbis";
    }
}

TEST_F(ShippedAssets, EveryAnimationNameFindsItsOwnSheetWithFrames) {
    GifDataContainer container;
    container.gifDatas = loadShippedSheets(resources, log);
    // A refused entry leaves a log line, so an empty log means that the whole shipped list was
    // accepted.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().message;
    const auto names = everyAnimationName();
    EXPECT_GE(names.size(), 100u);
    for (const std::string& name : names) {
        const GifData* sheet = container.firstContaining(name);
        ASSERT_NE(sheet, nullptr) << name;
        // The lookup takes the first sheet whose name contains the wanted one, so the order of the
        // list matters: a longer name placed earlier would win over the exact one.
        EXPECT_EQ(sheet->texture->name, "Sprites/drawable-xxxhdpi/" + name) << "an earlier sheet contains " << name;
        EXPECT_GE(sheet->columns, 1) << name;
        EXPECT_GE(sheet->rows, 1) << name;
        // With 4 columns, a skipLast of 2 leaves two frames in the last row; 4 would leave none.
        EXPECT_LT(sheet->skipLast, sheet->columns) << name << " has an empty last row";
        // Frames are equal parts of the texture, so a remainder in width or height would cut them
        // off their grid.
        EXPECT_EQ(sheet->texture->width % sheet->columns, 0) << name;
        EXPECT_EQ(sheet->texture->height % sheet->rows, 0) << name;
    }
}

TEST(ShippedSheets, AMissingListGivesNoSheetsAndAWarning) {
    engine::testing::RecordingLog log;
    engine::Resources resources("/nonexistent-assets", log);
    EXPECT_TRUE(loadShippedSheets(resources, log).empty());
    EXPECT_TRUE(log.contains("sheet list"));
}

// Grid values are range-checked before they are narrowed: a skipLast of 2147483647 once
// overflowed the player, and 4294967300 columns once read as 4.
TEST(ShippedSheets, EntriesWithGridValuesOutOfBoundsAreRefusedWithALogLine) {
    // The two kept entries include the largest grid, 64 by 64 with 63 skipped. The refused ones
    // step just past a bound (65 rows, or a skipLast equal to the columns), exceed 32 or 64 bits
    // signed, or have the wrong JSON type.
    struct Case {
        const char* entry;
        bool kept;
    } cases[] = {
        {R"({"name":"a","columns":4,"rows":3,"skipLast":2})", true},
        {R"({"name":"a","columns":64,"rows":64,"skipLast":63})", true},
        {R"({"name":"a","columns":4,"rows":3,"skipLast":2147483647})", false},
        {R"({"name":"a","columns":4,"rows":3,"skipLast":4})", false},
        {R"({"name":"a","columns":4,"rows":3,"skipLast":-1})", false},
        {R"({"name":"a","columns":4294967300,"rows":3,"skipLast":0})", false},
        {R"({"name":"a","columns":18446744073709551615,"rows":3,"skipLast":0})", false},
        {R"({"name":"a","columns":0,"rows":3,"skipLast":0})", false},
        {R"({"name":"a","columns":4,"rows":65,"skipLast":0})", false},
        {R"({"name":"a","columns":4,"rows":3.5,"skipLast":0})", false},
        {R"({"name":7,"columns":4,"rows":3,"skipLast":0})", false},
        {R"([4,3,2])", false},
    };
    for (const Case& c : cases) {
        engine::testing::RecordingLog log;
        // Each entry is wrapped alone in a list, so a refusal shows as no entries and exactly one
        // log line.
        const auto entries = readSheetList(std::string(R"({"sheets":[)") + c.entry + "]}", log);
        EXPECT_EQ(entries.size(), c.kept ? 1u : 0u) << c.entry;
        EXPECT_EQ(log.lines.size(), c.kept ? 0u : 1u) << c.entry;
    }
}

TEST(ShippedSheets, AListBeyondTheBoundsOfAnyJsonReadIsNoList) {
    engine::testing::RecordingLog log;
    // 90,000 arrays inside one another: the reader must give up on the depth and say so, not
    // follow the nesting down.
    EXPECT_TRUE(readSheetList(std::string(90'000, '[') + std::string(90'000, ']'), log).empty());
    EXPECT_TRUE(log.contains("nests deeper")) << log.lines.front().message;
}

}  // namespace
