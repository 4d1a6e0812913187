#pragma once
// One alliance's band in the alliances editor: its name, type and member lines, each beside the
// control that changes it, and the grid of its member cells, one per slot at the slot's place, so
// an emptied slot shows as a gap. A cell is the member's portrait, which removes it when pressed,
// and its name under it.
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

struct AllianceMemberCell {
    engine::GameObject* showTxt = nullptr;
    engine::Text* text = nullptr;
    engine::GameObject* showImg = nullptr;
    engine::Image* image = nullptr;
};

struct AllianceRow {
    engine::GameObject* row = nullptr;
    engine::Text* nameLine = nullptr;
    engine::Text* typeLine = nullptr;
    engine::Text* membersLine = nullptr;
    // The controls beside the three lines, in the same order.
    std::array<engine::GameObject*, 3> controls{};
    std::array<AllianceMemberCell, kAllianceSlots> cells{};
};

struct AllianceRowActions {
    std::function<void(int)> setName;  // argument: the alliance
    std::function<void(int)> setType;
    std::function<void(int)> addMember;
    std::function<void(int)> removeMember;  // argument: the slot
};

// The band of alliance `alliance`, `top` below the top of `parent`, `height` high.
AllianceRow buildAllianceRow(ScreenKit& kit, engine::GameObject& parent, int alliance, float top, float height,
                             const AllianceRowActions& actions);
// Places the band's parts for the language's direction (the controls and the first slot at the
// end where a line starts reading), its cells as large as the lines of slots up to
// `highestSlot` allow.
void placeAllianceRow(const AllianceRow& row, bool rightToLeft, int highestSlot);
