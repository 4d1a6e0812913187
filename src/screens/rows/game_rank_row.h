#pragma once
// The ranks and power list's row: one ranked country with its leader portrait, a swatch of its map
// colour, its name, land, civilians, rebels and conquests. The row's root holds its cells
// directly: 0 portrait, 1 name, 2 colour swatch, 3 land, 4 civilians, 5 rebels, 6 conquests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "screens/rows/row_pair.h"

class ScreenKit;
namespace engine {
class Image;
class Text;
enum class TextAlignment;
}  // namespace engine

struct GameRankData {
    GameRankData(std::string CountryFlag, engine::Color CountryColor, std::string CountryName, int CountryLand,
                 std::int64_t CountryCivilian, std::int64_t CountryRebels, int CountryTotalConquest)
        : CountryFlag(std::move(CountryFlag)), CountryColor(CountryColor), CountryName(std::move(CountryName)),
          CountryLand(CountryLand), CountryCivilian(CountryCivilian), CountryRebels(CountryRebels),
          CountryTotalConquest(CountryTotalConquest) {}

    std::string CountryFlag;  // the leader portrait's resource name
    engine::Color CountryColor;
    std::string CountryName;  // ready to show
    int CountryLand;
    std::int64_t CountryCivilian;
    std::int64_t CountryRebels;
    int CountryTotalConquest;
};

class GameRankItem : public engine::ComponentOf<GameRankItem> {
public:
    // Slots: the elements of the row this view sits on, found by path when the row is made
    // (template or copy), so a copy's view shows in the copy.
    engine::Image* countryFlag = nullptr;
    engine::Image* countryColor = nullptr;
    engine::Text* countryName = nullptr;
    engine::Text* countryLand = nullptr;
    engine::Text* countryCivilian = nullptr;
    engine::Text* countryRebels = nullptr;
    engine::Text* countryTotalConquest = nullptr;

    void UpdateUI(const GameRankData& record);

    void onCreate() override;

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();
};

// Where the cells of a rank row lie across its width, as fractions; the list's column headings
// take the same spans so that each heading stands over its column.
struct RankColumn {
    float from;
    float to;
};
namespace RankColumns {
inline constexpr RankColumn portrait{0.0f, 0.1f};
inline constexpr RankColumn swatch{0.1f, 0.12f};
inline constexpr RankColumn name{0.12f, 0.38f};
inline constexpr RankColumn land{0.38f, 0.52f};
inline constexpr RankColumn civilians{0.52f, 0.7f};
inline constexpr RankColumn rebels{0.7f, 0.85f};
inline constexpr RankColumn conquests{0.85f, 1.0f};
}  // namespace RankColumns

// A one-line text over a column of the rank row, shrinking to its box: the row's cells and the
// list's headings.
engine::Text& rankColumnText(ScreenKit& kit, engine::GameObject& parent, const char* name, RankColumn column,
                             engine::TextAlignment alignment);

// Shows the record in a copy of the template; with the screen reader on each text reads as its
// column's title, " " and the value.
void fillGameRankRow(engine::GameObject& copy, const GameRankData& record, const RowFill& how);
