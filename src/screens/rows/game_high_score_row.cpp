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
    return {r.CountryName,
            Functions::getFormatedAmount(r.CountryLand),
            Functions::getFormatedAmount(r.CountryTotalConquest),
            r.CountryDifficulty,
            r.CountryDate,
            Functions::getFormatedAmount(r.CountryScore)};
}
constexpr std::array<std::string_view, 6> kTextPaths{"1", "2", "3", "4", "5", "6"};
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
    if (!row.childAtPath("6")) return;  // still being built
    countryFlag = rowElement(row, "0").getComponent<engine::Image>();
    engine::Text** const texts[] = {&countryName,       &countryLand, &countryTotalConquest,
                                    &countryDifficulty, &countryDate, &countryScore};
    for (std::size_t i = 0; i < kTextPaths.size(); ++i)
        *texts[i] = rowElement(row, kTextPaths[i]).getComponent<engine::Text>();
}

// The portrait and name on top; land, conquests and score, then difficulty and date, below.
engine::GameObject& GameHighScoreItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    constexpr float height = 260.0f, pad = 16.0f, portrait = 120.0f, line = 60.0f;
    constexpr float left = portrait + pad * 2, width = gamerows::kRowWidth - left - pad;
    engine::GameObject& root = gamerows::rowRoot(parent, "GameHighScoreItem", height);
    gamerows::picture(kit, root, "countryFlag", "Sprites/drawable-xxxhdpi/leader_unknown", pad, pad, portrait);
    gamerows::text(kit, root, "countryName", left, pad, width, line);
    const float third = width / 3;
    gamerows::text(kit, root, "countryLand", left, pad + line, third - pad, line);
    gamerows::text(kit, root, "countryTotalConquest", left + third, pad + line, third - pad, line);
    gamerows::text(kit, root, "countryDifficulty", pad, pad * 2 + portrait, gamerows::kRowWidth / 2 - pad * 2,
                   height - portrait - pad * 3);
    gamerows::text(kit, root, "countryDate", gamerows::kRowWidth / 2, pad * 2 + portrait, gamerows::kRowWidth / 2 - pad,
                   height - portrait - pad * 3);
    gamerows::text(kit, root, "countryScore", left + third * 2, pad + line, third, line);
    root.addComponent<GameHighScoreItem>().bindSlots();
    root.setActive(false);
    return root;
}

const std::vector<RowPath>& GameHighScoreItem::paths() {
    using K = RowPath::Kind;
    static const std::vector<RowPath> table{
        {"0", K::Image}, {"1", K::Text}, {"2", K::Text}, {"3", K::Text}, {"4", K::Text}, {"5", K::Text}, {"6", K::Text},
    };
    return table;
}

void fillGameHighScoreRow(engine::GameObject& copy, const GameHighScoreData& record, const RowFill& how) {
    gamerows::setPicture(copy, "0", record.CountryFlag);
    const std::array<std::string, 6> values = shownValues(record);
    for (std::size_t i = 0; i < values.size(); ++i) {
        gamerows::setText(copy, kTextPaths[i], values[i]);
        if (how.accessible) gamerows::setSpoken(copy, kTextPaths[i], gamerows::spokenLabel(kSpokenKeys[i], values[i]));
    }
}
