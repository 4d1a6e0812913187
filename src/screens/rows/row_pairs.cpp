#include "screens/rows/row_pairs.h"

// Each pair adds its entry here: {"XItem", &XItem::buildTemplate, &XItem::paths}.
const std::vector<RowPairEntry>& rowPairs() {
    static const std::vector<RowPairEntry> pairs{
    };
    return pairs;
}
