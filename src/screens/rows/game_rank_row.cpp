/*
 * Builds the rows of a country ranking and fills them from GameRankData records, with cells placed
 * by the shared RankColumns ranges. Every cell is a direct child of the row, so its path is a
 * single index given by the order of creation. The component is added after the cells because
 * onCreate looks them up at once and needs each of them. UpdateUI writes plain values through the
 * slots, while fillGameRankRow writes by path and can put the column's title before each value for
 * the screen reader.
 */
#include "screens/rows/game_rank_row.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/screen_kit.h"
#include "state/functions.h"
#include "text/key_text.h"
#include "text/language.h"

namespace {

// The portrait is centred in the row, so 110 - 100 leaves 5 units above and below it.
constexpr float kRowHeight = 110.0f;
constexpr float kPortraitSide = 100.0f;

// The indexes follow creation order, not the order on screen: the swatch stands between portrait
// and name but is made after the name, so it is 2 and the name 1. The row's background is a
// component of the row itself and takes no index.
constexpr std::string_view kPortrait = "0", kName = "1", kSwatch = "2", kLand = "3", kCivilians = "4", kRebels = "5",
                           kConquests = "6";

// Stretches a cell over its column and the row's full height, less the inset on each side. With
// the pivot in the centre and no offset, the negative size delta is split evenly: an inset of 4
// gives -8, which is 4 units off each edge.
void span(engine::GameObject& cell, RankColumn column, float inset) {
    engine::RectTransform& r = cell.rect();
    r.anchorMin = {column.from, 0.0f};
    r.anchorMax = {column.to, 1.0f};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {-2.0f * inset, -2.0f * inset};
    r.anchoredPosition = {0.0f, 0.0f};
}

engine::Image& image(engine::GameObject& row, std::string_view path) {
    // The component is dereferenced unchecked, so the path must lead to an element with an Image;
    // text() below asks the same for Text.
    return *rowElement(row, path).getComponent<engine::Image>();
}
engine::Text& text(engine::GameObject& row, std::string_view path) {
    return *rowElement(row, path).getComponent<engine::Text>();
}

// Under the screen reader a cell reads as its column's title, " " and the value.
std::string cellText(const RowFill& how, keytext::Key title, const std::string& value) {
    if (!how.accessible) return value;
    // Title and value are joined first and go through the direction check as one string. With
    // accessibility off the value is returned as it came.
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, keytext::text(title) + " " + value);
}

}  // namespace

// Shrinks to its box, so that a long name or a spoken label never leaves it.
engine::Text& rankColumnText(ScreenKit& kit, engine::GameObject& parent, const char* name, RankColumn column,
                             engine::TextAlignment alignment) {
    const engine::Theme& th = engine::theme();
    engine::Text& t = kit.text(parent, name, th.small);
    span(t.gameObject(), column, th.spacing * 0.5f);
    // The largest size equals the starting size, so auto-sizing can only shrink the text.
    t.maxSize = th.small;
    t.minSize = th.smallestReadable;
    t.autoSize = true;
    // On a single line, text that is too wide shrinks instead of breaking. The returned reference
    // lets a caller change this afterwards, as the name column does.
    t.wrap = false;
    t.alignment = alignment;
    t.color = th.text;
    return t;
}

// Each slot is found without a fallback, so all seven cells must exist before the component is
// created.
void GameRankItem::onCreate() {
    engine::GameObject& row = gameObject();
    countryFlag = &image(row, kPortrait);
    countryName = &text(row, kName);
    countryColor = &image(row, kSwatch);
    countryLand = &text(row, kLand);
    countryCivilian = &text(row, kCivilians);
    countryRebels = &text(row, kRebels);
    countryTotalConquest = &text(row, kConquests);
}

// Shows the values without column titles, whatever the accessibility setting; only fillGameRankRow
// adds them.
void GameRankItem::UpdateUI(const GameRankData& record) {
    countryFlag->setSprite(record.CountryFlag);
    countryColor->color = record.CountryColor;
    countryName->setText(record.CountryName);
    countryLand->setText(Functions::getFormatedAmount(record.CountryLand));
    countryCivilian->setText(Functions::getFormatedAmountLong(record.CountryCivilian));
    countryRebels->setText(Functions::getFormatedAmountLong(record.CountryRebels));
    countryTotalConquest->setText(Functions::getFormatedAmount(record.CountryTotalConquest));
}

engine::GameObject& GameRankItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = parent.createChild("GameRankItem");
    row.rect().topBand(kRowHeight);
    row.addComponent<engine::Image>().color = th.listRowEven;

    engine::Image& portrait = kit.picture(row, "countryFlag", "");
    // The portrait has a fixed size and is not stretched over its column. The left pivot set below
    // makes the half spacing the gap between the column's start and the picture's edge.
    portrait.gameObject().rect().anchorAt({RankColumns::portrait.from, 0.5f}, {kPortraitSide, kPortraitSide},
                                          {th.spacing * 0.5f, 0.0f});
    portrait.gameObject().rect().pivot = {0.0f, 0.5f};
    portrait.raycastTarget = false;

    const auto left = engine::TextAlignment::MiddleLeft;
    const auto right = engine::TextAlignment::MiddleRight;
    // A long name ("United Arab Emirates") takes a second line rather than shrinking unreadably.
    rankColumnText(kit, row, "countryName", RankColumns::name, left).wrap = true;

    // A bar of the country's map colour, between the portrait and the name.
    engine::Image& swatch = kit.picture(row, "countryColor", "");
    // Lets the colour fill the whole bar instead of keeping the picture's proportions.
    swatch.preserveAspect = false;
    swatch.raycastTarget = false;
    span(swatch.gameObject(), RankColumns::swatch, th.spacing);

    // The number columns are aligned right, so digits of the same place line up from row to row.
    rankColumnText(kit, row, "countryLand", RankColumns::land, right);
    rankColumnText(kit, row, "countryCivilian", RankColumns::civilians, right);
    rankColumnText(kit, row, "countryRebels", RankColumns::rebels, right);
    rankColumnText(kit, row, "countryTotalConquest", RankColumns::conquests, right);

    // Added last: its slots are found among the cells made above.
    row.addComponent<GameRankItem>();
    // The template stays hidden in its parent; it serves as the source of the copies that are
    // filled.
    row.setActive(false);
    return row;
}

const std::vector<RowPath>& GameRankItem::paths() {
    using K = RowPath::Kind;
    // Listed in index order, "0" to "6", with the component that the fill uses on each cell.
    static const std::vector<RowPath> table{{kPortrait, K::Image}, {kName, K::Text},      {kSwatch, K::Image},
                                            {kLand, K::Text},      {kCivilians, K::Text}, {kRebels, K::Text},
                                            {kConquests, K::Text}};
    return table;
}

void fillGameRankRow(engine::GameObject& copy, const GameRankData& record, const RowFill& how) {
    image(copy, kPortrait).setSprite(record.CountryFlag);
    // The swatch is tinted rather than given a sprite, and like the portrait it gets no spoken
    // label here.
    image(copy, kSwatch).color = record.CountryColor;
    text(copy, kName).setText(cellText(how, &LanguageData::_leader_countryname, record.CountryName));
    // The number is formatted before the title is added, so the spoken and the plain row show the
    // same figure. Land and conquests use getFormatedAmount, civilians and rebels
    // getFormatedAmountLong, as in UpdateUI; a change of format has to be made in both places.
    text(copy, kLand).setText(cellText(how, &LanguageData::_rpland, Functions::getFormatedAmount(record.CountryLand)));
    text(copy, kCivilians)
        .setText(cellText(how, &LanguageData::_GAMEDETX2, Functions::getFormatedAmountLong(record.CountryCivilian)));
    text(copy, kRebels)
        .setText(cellText(how, &LanguageData::_GAMEDETX3, Functions::getFormatedAmountLong(record.CountryRebels)));
    text(copy, kConquests)
        .setText(cellText(how, &LanguageData::_GAMEDETX496, Functions::getFormatedAmount(record.CountryTotalConquest)));
}
