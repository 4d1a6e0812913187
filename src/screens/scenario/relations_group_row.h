#pragma once
// One row of the relation groups editor: the group's summary line, its target, type and add
// controls, and its ten member cells (a portrait part and a name part each, shown and hidden
// together; the portrait part carries the member's removal control). The row is a fixed band of
// the editor's content, placed by its group number.
#include <array>
#include <functional>

#include "screens/base/screen_kit.h"
#include "state/custom_scenario_families.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// Room of the editor's content: the header above the rows, then one band per shown group.
inline constexpr float kRelationsHeaderHeight = 800.0f;
inline constexpr float kRelationsRowHeight = 500.0f;

struct RelationsMemberCell {
    engine::GameObject* showTxt = nullptr;  // rKFlagShowTxtN
    engine::Text* txt = nullptr;            // rKFlagTxtN
    engine::GameObject* showImg = nullptr;  // rKFlagShowImgN
    engine::Image* img = nullptr;           // rKFlagImgN
    engine::Button* remove = nullptr;       // removeCountryFromRelationsK, argument N
};

struct RelationsGroupRow {
    engine::GameObject* row = nullptr;  // relationsK
    engine::Text* summary = nullptr;    // relationsTxtK
    engine::Button* target = nullptr;   // targetCountryK
    engine::Text* targetTxt = nullptr;  // targetCountryK_txt
    engine::Image* targetIcon = nullptr;
    engine::Button* type = nullptr;  // setRelationsTypeK, its label relationsTypeK_txt
    engine::Button* add = nullptr;   // addCountryToRelationsK, its label addCountryK_txt
    std::array<RelationsMemberCell, kGroupSlots> cells{};
};

struct RelationsGroupActions {
    std::function<void(int group)> target;
    std::function<void(int group)> type;
    std::function<void(int group)> add;
    std::function<void(int slot)> remove;
};

// Builds group `group`'s row (1 to 10) under `sheet`, its controls bound to `actions`.
RelationsGroupRow buildRelationsGroupRow(ScreenKit& kit, engine::GameObject& sheet, int group,
                                         const RelationsGroupActions& actions);

// Swaps left and right in the row: its controls and member cells then run the other way, for
// the right-to-left languages.
void mirrorRelationsGroupRow(const RelationsGroupRow& row);
