#include "screens/rows/row_pairs.h"

#include "screens/rows/game_news_general_row.h"

// Each pair adds its entry here: {"XItem", &XItem::buildTemplate, &XItem::paths}.
const std::vector<RowPairEntry>& rowPairs() {
    static const std::vector<RowPairEntry> pairs{
        // general news row
        {"GameNewsGeneralItem", &GameNewsGeneralItem::buildTemplate, &GameNewsGeneralItem::paths},
    };
    return pairs;
}
