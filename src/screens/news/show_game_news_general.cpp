/*
 * Lists the player's general news by adding to the rows already shown instead of rebuilding them.
 * A showing counts the items and raises updateData; the following frame fills if there are some,
 * taking just the items not listed before. Old rows go when clearData is raised, which happens
 * outside the page.
 */
#include "screens/news/show_game_news_general.h"

#include "news/news.h"
#include "news/sound.h"
#include "screens/news/general_news_markers.h"
#include "state/database.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"

void showGameNewsGeneral::buildLayout(ScreenKit& kit) {
    buildFrame(kit, {.title = &LanguageData::_multiplayer519,
                     .subtitleName = "messageText",
                     .subtitle = &LanguageData::_multiplayer518,
                     .noNewsTitle = &LanguageData::_no_news,
                     .listViewName = "tbl_news_content"});
    GameNewsGeneralItem_ = &GameNewsGeneralItem::buildTemplate(kit, rowTemplates());
}

void showGameNewsGeneral::whenShown() {
    Zimo_Handler& h = handler();
    generalNews = db().checkGeneralNews(h.PlayerIDX);
    if (generalNews != 0) {
        playScreenSound(OtherSound::NewsRoom, true);
    } else {
        playNoNews();
    }
    updateData = true;
    h.showScreenNumber = ScreenNumber::NewsGeneral;
}

void showGameNewsGeneral::refresh(const LanguageData& texts) { refreshFrame(texts, generalNews >= 1); }

void showGameNewsGeneral::everyFrame() { fillWhenAsked(updateData, generalNews > 0); }

void showGameNewsGeneral::fillList() {
    // The flag is lowered here and nowhere else after construction, so a request raised while the
    // page is hidden waits for the next fill.
    if (clearData) {
        removeRows();
        clearData = false;
    }
    // Cleared even when the rows stay: DataList holds this fill's additions alone. With 3 rows
    // shown and 1 new item, one row is spawned and 4 stand; keeping the old records would spawn
    // those 3 again.
    DataList.clear();
    Zimo_Handler& h = handler();
    for (const TblGeneralNews& item : takeUnlistedGeneralNews(h, db().getGeneralNewsID(h.PlayerIDX))) {
        DataList.emplace_back(News::generalNewsImageName(item.NewsType),
                              shown(" " + News::generalNewsText(item.NewsType, item.NewsData)));
    }
    const RowFill how{.accessible = screenReaderOn()};
    for (const GameNewsGeneralData& data : DataList) fillGameNewsGeneralRow(spawnRow(*GameNewsGeneralItem_), data, how);
}
