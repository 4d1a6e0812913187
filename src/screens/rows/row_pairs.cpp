/*
 * Gathers the list screens' row pairs into one table, so that a caller can build the templates and
 * read their path tables without naming the row classes. An entry joins a view's name with two of
 * its static functions, held as plain pointers. Making the table therefore builds no template:
 * that happens when a caller runs buildTemplate with a kit and a parent.
 */
#include "screens/rows/row_pairs.h"

#include "screens/rows/game_borders_row.h"
#include "screens/rows/game_diplomacy_row.h"
#include "screens/rows/game_economy_row.h"
#include "screens/rows/game_high_score_row.h"
#include "screens/rows/game_messages_row.h"
#include "screens/rows/game_news_economy_item.h"
#include "screens/rows/game_news_general_row.h"
#include "screens/rows/game_news_relations_item.h"
#include "screens/rows/game_news_spy_item.h"
#include "screens/rows/game_news_war_item.h"
#include "screens/rows/game_rank_row.h"
#include "screens/rows/game_un_vote_row.h"
#include "screens/rows/online/game_online_multiplayer_friends_item.h"
#include "screens/rows/online/game_online_multiplayer_history_item.h"
#include "screens/rows/online/game_online_multiplayer_messages_item.h"
#include "screens/rows/online/game_online_multiplayer_players_item.h"
#include "screens/rows/online/game_online_multiplayer_world_item.h"
#include "screens/rows/united_nation_request_row.h"
#include "screens/rows/world_military_power_row.h"

// Each pair adds its entry here: {"XItem", &XItem::buildTemplate, &XItem::paths}.
const std::vector<RowPairEntry>& rowPairs() {
    // Being a local static, the vector is made on the first call and not at program start, so it
    // depends on no other file's start-up order, and later calls reuse it. The function types are
    // the same for every view, so an entry that joins one view's buildTemplate with another's
    // paths still compiles: its three parts must name the same class. The name is a string_view,
    // so it has to point at text that outlives the table, as a literal does.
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
        // rank row
        {"GameRankItem", &GameRankItem::buildTemplate, &GameRankItem::paths},
        // general news row
        {"GameNewsGeneralItem", &GameNewsGeneralItem::buildTemplate, &GameNewsGeneralItem::paths},
        // news rows
        {"GameNewsEconomyItem", &GameNewsEconomyItem::buildTemplate, &GameNewsEconomyItem::paths},
        {"GameNewsRelationsItem", &GameNewsRelationsItem::buildTemplate, &GameNewsRelationsItem::paths},
        {"GameNewsSpyItem", &GameNewsSpyItem::buildTemplate, &GameNewsSpyItem::paths},
        {"GameNewsWarItem", &GameNewsWarItem::buildTemplate, &GameNewsWarItem::paths},
        // online rows
        {"GameOnlineMultiplayerFriendsItem", &GameOnlineMultiplayerFriendsItem::buildTemplate,
         &GameOnlineMultiplayerFriendsItem::paths},
        {"GameOnlineMultiplayerHistoryItem", &GameOnlineMultiplayerHistoryItem::buildTemplate,
         &GameOnlineMultiplayerHistoryItem::paths},
        {"GameOnlineMultiplayerMessagesItem", &GameOnlineMultiplayerMessagesItem::buildTemplate,
         &GameOnlineMultiplayerMessagesItem::paths},
        {"GameOnlineMultiplayerPlayersItem", &GameOnlineMultiplayerPlayersItem::buildTemplate,
         &GameOnlineMultiplayerPlayersItem::paths},
        {"GameOnlineMultiplayerWorldItem", &GameOnlineMultiplayerWorldItem::buildTemplate,
         &GameOnlineMultiplayerWorldItem::paths},
    };
    // The caller gets the table itself, not a copy; the reference stays good for the rest of the
    // run.
    return pairs;
}
