/*
 * Presents a finished game's record as a portrait and six texts. shownValues() turns the record
 * into display strings in one fixed order, and both UpdateUI and fillGameHighScoreRow take their
 * texts from it. That order is also the order of the path table, the spoken keys and the pointer
 * arrays, so a new or moved column has to be changed in each of them. Unlike a row with a cells
 * group, the elements sit directly under the root, so their paths are single numbers.
 */
#include "screens/rows/game_high_score_row.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rows/game_row_parts.h"
#include "state/functions.h"

namespace {

using L = LanguageData;

// The six texts as shown, at root children 1 to 6, with the keys they are spoken with.
std::array<std::string, 6> shownValues(const GameHighScoreData& r) {
    // Land, conquests and score are numbers and go through the amount formatter; name, difficulty
    // and date are already text and pass as they are.
    return {r.CountryName,
            Functions::getFormatedAmount(r.CountryLand),
            Functions::getFormatedAmount(r.CountryTotalConquest),
            r.CountryDifficulty,
            r.CountryDate,
            Functions::getFormatedAmount(r.CountryScore)};
}
constexpr std::array<std::string_view, 6> kTextPaths{"1", "2", "3", "4", "5", "6"};
// Entry i labels the text at kTextPaths[i], so the two tables must stay in step.
constexpr std::array<ScreenKit::Key, 6> kSpokenKeys{&L::_leader_countryname, &L::_rpland,      &L::_MULTIPL170,
                                                    &L::_difficulty,         &L::_GAMEDETX345, &L::_GAMEDETX452};

}  // namespace

GameHighScoreData::GameHighScoreData(std::string CountryFlag, std::string CountryName, int CountryLand,
                                     int CountryTotalConquest, std::string CountryDifficulty, std::string CountryDate,
                                     int CountryScore)
    : CountryFlag(std::move(CountryFlag)), CountryName(std::move(CountryName)), CountryLand(CountryLand),
      CountryTotalConquest(CountryTotalConquest), CountryDifficulty(std::move(CountryDifficulty)),
      CountryDate(std::move(CountryDate)), CountryScore(CountryScore) {}

void GameHighScoreItem::UpdateUI(const GameHighScoreData& record) {
    countryFlag->setSprite(record.CountryFlag);
    engine::Text* const texts[] = {countryName,       countryLand, countryTotalConquest,
                                   countryDifficulty, countryDate, countryScore};
    const std::array<std::string, 6> values = shownValues(record);
    for (std::size_t i = 0; i < values.size(); ++i) texts[i]->setText(values[i]);
}

void GameHighScoreItem::onCreate() { bindSlots(); }

void GameHighScoreItem::bindSlots() {
    engine::GameObject& row = gameObject();
    // The score, child 6, is the last one built. Without it the row is incomplete and the pointers
    // keep their earlier values, null on a new component.
    if (!row.childAtPath("6")) return;  // still being built
    countryFlag = rowElement(row, "0").getComponent<engine::Image>();
    engine::Text** const texts[] = {&countryName,       &countryLand, &countryTotalConquest,
                                    &countryDifficulty, &countryDate, &countryScore};
    for (std::size_t i = 0; i < kTextPaths.size(); ++i)
        *texts[i] = rowElement(row, kTextPaths[i]).getComponent<engine::Text>();
}

// Six columns under the screen's six headings: the portrait over the name, then land, conquests,
// difficulty, date and score, each centred in its column (two lines at most, so labels fit too).
engine::GameObject& GameHighScoreItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    constexpr float pad = 12.0f, portrait = 96.0f, nameLine = 56.0f;
    // 12 * 3 + 96 + 56 = 188: a margin above the portrait, one between it and the name, and one
    // below the name.
    constexpr float height = pad * 3 + portrait + nameLine;
    constexpr float column = gamerows::kRowWidth / 6.0f;
    engine::GameObject& root = gamerows::rowRoot(parent, "GameHighScoreItem", height);
    gamerows::picture(kit, root, "countryFlag", "Sprites/drawable-xxxhdpi/leader_unknown", (column - portrait) / 2, pad,
                      portrait);
    auto cell = [&](const char* name, float left, float top, float cellHeight) {
        // Half the margin on either side keeps neighbouring columns' texts 12 apart.
        engine::Text& t = gamerows::text(kit, root, name, left + pad / 2, top, column - pad, cellHeight, 2);
        t.alignment = engine::TextAlignment::MiddleCenter;
    };
    // The name must be the first cell made after the picture, since it is read back as child 1. It
    // spans 120 to 176, right under the portrait, which ends at 108.
    cell("countryName", 0.0f, pad * 2 + portrait, nameLine);
    const char* const columns[] = {"countryLand", "countryTotalConquest", "countryDifficulty", "countryDate",
                                   "countryScore"};
    for (std::size_t i = 0; i < std::size(columns); ++i)
        cell(columns[i], column * static_cast<float>(i + 1), pad, height - pad * 2);
    root.addComponent<GameHighScoreItem>().bindSlots();
    root.setActive(false);
    return root;
}

const std::vector<RowPath>& GameHighScoreItem::paths() {
    using K = RowPath::Kind;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<RowPath> table{
        {"0", K::Image}, {"1", K::Text}, {"2", K::Text}, {"3", K::Text}, {"4", K::Text}, {"5", K::Text}, {"6", K::Text},
    };
    return table;
}

void fillGameHighScoreRow(engine::GameObject& copy, const GameHighScoreData& record, const RowFill& how) {
    gamerows::setPicture(copy, "0", record.CountryFlag);
    const std::array<std::string, 6> values = shownValues(record);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Under the screen reader each cell reads its column's label first.
        gamerows::setText(copy, kTextPaths[i],
                          how.accessible ? gamerows::spokenLabel(kSpokenKeys[i], values[i]) : values[i]);
    }
}
