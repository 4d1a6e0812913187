#include "screens/rows/row_pairs.h"

#include "screens/rows/game_borders_row.h"
#include "screens/rows/game_diplomacy_row.h"
#include "screens/rows/game_economy_row.h"
#include "screens/rows/game_high_score_row.h"
#include "screens/rows/game_messages_row.h"
#include "screens/rows/game_un_vote_row.h"
#include "screens/rows/united_nation_request_row.h"
#include "screens/rows/world_military_power_row.h"

// Each pair adds its entry here: {"XItem", &XItem::buildTemplate, &XItem::paths}.
const std::vector<RowPairEntry>& rowPairs() {
    static const std::vector<RowPairEntry> pairs{
        // game rows (1)
        {"GameBordersItem", &GameBordersItem::buildTemplate, &GameBordersItem::paths},
        {"GameDiplomacyItem", &GameDiplomacyItem::buildTemplate, &GameDiplomacyItem::paths},
        {"GameEconomyItem", &GameEconomyItem::buildTemplate, &GameEconomyItem::paths},
        {"GameHighScoreItem", &GameHighScoreItem::buildTemplate, &GameHighScoreItem::paths},
        {"GameMessagesItem", &GameMessagesItem::buildTemplate, &GameMessagesItem::paths},
        {"GameUNVoteItem", &GameUNVoteItem::buildTemplate, &GameUNVoteItem::paths},
        {"UnitedNationRequestItem", &UnitedNationRequestItem::buildTemplate, &UnitedNationRequestItem::paths},
        {"WorldMilitaryPowerItem", &WorldMilitaryPowerItem::buildTemplate, &WorldMilitaryPowerItem::paths},
    };
    return pairs;
}
