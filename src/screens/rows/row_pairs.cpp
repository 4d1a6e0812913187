#include "screens/rows/row_pairs.h"

#include "screens/rows/game_rank_row.h"

// Each pair adds its entry here: {"XItem", &XItem::buildTemplate, &XItem::paths}.
const std::vector<RowPairEntry>& rowPairs() {
    static const std::vector<RowPairEntry> pairs{

        // rank row
        {"GameRankItem", &GameRankItem::buildTemplate, &GameRankItem::paths},

    };
    return pairs;
}
