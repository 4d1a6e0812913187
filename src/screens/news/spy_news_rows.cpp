/*
 * Lists the spy operations against the player by passing each database row through the handler's
 * spy fields and building its record from them, so a listing overwrites the operation those fields
 * held before.
 */
#include "screens/news/spy_news_rows.h"

#include "news/news.h"
#include "rules/spy/spy.h"
#include "screens/rows/row_fill.h"
#include "state/database.h"
#include "state/zimo_handler.h"

int spyNewsIndicator(const Zimo_Handler& h, Database& db) { return db.checkSpyNews(h.PlayerIDX) > 0 ? 1 : 0; }

std::vector<GameNewsSpyData> listSpyNews(Zimo_Handler& h, Database& db) {
    std::vector<GameNewsSpyData> records;
    for (const auto& row : db.getSpyNews(h.PlayerIDX)) {
        h.SpyID = row->SpyID;
        h.PrimarySPlayerID = row->PrimarySPlayerID;
        h.TargetSPlayerID = row->TargetSPlayerID;
        h.SpyOP = row->SpyOP;
        h.SpyOPData = row->SpyOPData;
        h.SpyArray = row->SpyArray;
        h.SpyTurnNumber = row->SpyTurnNumber;
        // Picture and text are both derived from SpyOPData, which must therefore be set first.
        records.emplace_back(
            h.SpyID, Spy::CheckSpyImage(h.SpyOPData),
            rowfill::shown(" " + News::CheckSpyType(h.SpyOPData) + " - " + News::CheckSpyNewsStatus(h.SpyOPData)));
    }
    return records;
}
