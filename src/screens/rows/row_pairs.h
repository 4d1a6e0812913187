#pragma once
// Every row pair of the list screens, for the test that builds each template and checks its paths.
#include <string_view>
#include <vector>

#include "screens/rows/row_pair.h"

class ScreenKit;
namespace engine {
class GameObject;
}

struct RowPairEntry {
    std::string_view view;  // "GameNewsWarItem"
    // Builds the pair's template under parent and answers its root.
    engine::GameObject& (*buildTemplate)(ScreenKit& kit, engine::GameObject& parent);
    const std::vector<RowPath>& (*paths)();
};

// One entry per pair; each pair's file adds its own line to row_pairs.cpp.
const std::vector<RowPairEntry>& rowPairs();
