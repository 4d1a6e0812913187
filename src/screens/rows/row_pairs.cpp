#include "screens/rows/row_pairs.h"

#include "screens/rows/game_borders_row.h"

// Each pair adds its entry here: {"XItem", &XItem::buildTemplate, &XItem::paths}.
const std::vector<RowPairEntry>& rowPairs() {
    static const std::vector<RowPairEntry> pairs{
        // game rows (1)
        {"GameBordersItem", &GameBordersItem::buildTemplate, &GameBordersItem::paths},
    };
    return pairs;
}
