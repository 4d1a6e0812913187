#pragma once
// The list from which the player picks how many ballistic missiles the next launch fires: one row
// per number up to the missiles held, and All. The choice goes to the war room.
#include <array>
#include <string_view>

#include "screens/base/screen.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One row of the list: the number it passes, the text between the row's two words, its name.
struct MissileQuantityRow {
    int quantity;
    std::string_view literal;
    std::string_view suffix;  // of the row's objects: selectedQuantity<suffix>, OptionText<suffix>
};

namespace MissileQuantity {
// The All row's number: every missile held at the moment of the choice.
inline constexpr int All = 999999;
inline constexpr std::size_t kRowCount = 19;
}  // namespace MissileQuantity

// The rows in the order shown; All last.
const std::array<MissileQuantityRow, MissileQuantity::kRowCount>& missileQuantityRows();

class menuSelectQuantityBallistic : public engine::ComponentOf<menuSelectQuantityBallistic, Screen> {
public:
    using ComponentOf::ComponentOf;

    // A row: that number, or with All the missiles held, goes to the war room.
    void selectHowManyToLaunch(int selectHowMany);
    // Back: the war room, the number unchanged.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void firstShowing() override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    struct Row {
        engine::GameObject* row;
        engine::Text* label;
    };
    std::array<Row, MissileQuantity::kRowCount> rows_{};
};
