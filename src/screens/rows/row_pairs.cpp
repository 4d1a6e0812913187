#include "screens/rows/row_pairs.h"

#include "screens/rows/game_news_economy_item.h"
#include "screens/rows/game_news_relations_item.h"
#include "screens/rows/game_news_spy_item.h"
#include "screens/rows/game_news_war_item.h"

// Each pair adds its entry here: {"XItem", &XItem::buildTemplate, &XItem::paths}.
const std::vector<RowPairEntry>& rowPairs() {
    static const std::vector<RowPairEntry> pairs{
        // news rows
        {"GameNewsEconomyItem", &GameNewsEconomyItem::buildTemplate, &GameNewsEconomyItem::paths},
        {"GameNewsRelationsItem", &GameNewsRelationsItem::buildTemplate, &GameNewsRelationsItem::paths},
        {"GameNewsSpyItem", &GameNewsSpyItem::buildTemplate, &GameNewsSpyItem::paths},
        {"GameNewsWarItem", &GameNewsWarItem::buildTemplate, &GameNewsWarItem::paths},
    };
    return pairs;
}
