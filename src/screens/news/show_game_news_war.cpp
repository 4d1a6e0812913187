/*
 * Lists the war news and leads from a row to its report. Showing the page counts the table and
 * raises a fill request, which the next frame serves if there is news. In a fill, items pass one
 * at a time through the handler's war result fields into records, and the rows are made from those
 * records.
 */
#include "screens/news/show_game_news_war.h"

#include "screens/news/news_adverts.h"
#include "screens/news/war_news_loader.h"
#include "screens/news/war_news_rows.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"

void showGameNewsWar::buildLayout(ScreenKit& kit) {
    buildFrame(kit, {.title = &LanguageData::_war_news_title,
                     .noNewsTitle = &LanguageData::_no_news,
                     .listViewName = "tbl_news_content"});
    GameNewsWarItem_ = &GameNewsWarItem::buildTemplate(kit, rowTemplates());
}

void showGameNewsWar::whenShown() {
    // Kept as a yes or no: seven items give 1, an empty table gives 0. With 0 the fill request
    // stays up, because everyFrame returns before clearing it.
    warNews = db().countWarNews() >= 1 ? 1 : 0;
    if (warNews == 0) {
        playNoNews();
    }
    updateData = true;
    handler().showScreenNumber = ScreenNumber::NewsWar;
    askForAdvert(handler(), saves().PlayerSettings());
}

void showGameNewsWar::refresh(const LanguageData& texts) {
    refreshFrame(texts, warNews != 0);
    handler().getZombiesData();
}

void showGameNewsWar::everyFrame() {
    // Unlike the frame's other pages, a fill does not raise the page's own refresh flag: the
    // refresh it asks for changes only what another screen flagged meanwhile.
    if (warNews <= 0 || !updateData) return;
    updateData = false;
    UpdatePanel();
    language().updateScreenLanguage();
}

// The leading :: reaches the free function; without it the name would mean this one-argument
// member.
void showGameNewsWar::loadWarNewsRow(const TblWarNews& item) const { ::loadWarNewsRow(handler(), item); }

void showGameNewsWar::UpdatePanel() {
    removeRows();
    DataList.clear();
    Zimo_Handler& h = handler();
    h.getZombiesData();
    for (const Row<TblWarNews>& item : db().getWarNews()) {
        loadWarNewsRow(*item);
        // The record is taken before the next item is loaded, since the next load reuses the same
        // handler fields.
        DataList.push_back(warNewsRecord(h));
    }
    for (const GameNewsWarData& record : DataList) SpawnDataRow(record);
}

void showGameNewsWar::SpawnDataRow(const GameNewsWarData& record) {
    engine::GameObject& row = spawnRow(*GameNewsWarItem_);
    fillGameNewsWarRow(row, record, RowFill{.accessible = screenReaderOn()});
    // The id is captured by value because the next fill clears DataList, and the record with it.
    if (gameNewsWarHasReport(record)) onGameNewsWarReportTap(row, [this, id = record.WarID] { openReport(id); });
}

void showGameNewsWar::openReport(int warID) {
    handler().newID = warID;
    // The report plays its own sound over the page's.
    open(ScreenId::showGameNewsWarResults, {.stopSound = false});
}
