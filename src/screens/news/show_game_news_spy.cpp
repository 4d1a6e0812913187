/*
 * Lists the spy operations against the player and opens a report for the one chosen. A showing
 * sets the indicator and raises updateData, and the next frame rebuilds the rows if there is news.
 * The chosen operation travels to the report through newID on the handler.
 */
#include "screens/news/show_game_news_spy.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "screens/news/spy_news_rows.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"

void showGameNewsSpy::buildLayout(ScreenKit& kit) {
    buildFrame(kit, {.title = &LanguageData::_spy_news_title,
                     .subtitleName = "spyMessageText",
                     .subtitle = &LanguageData::_spy_missions_news,
                     .noNewsTitle = &LanguageData::_no_news,
                     .listViewName = "tbl_news_content"});
    GameNewsSpyItem_ = &GameNewsSpyItem::buildTemplate(kit, rowTemplates());
}

void showGameNewsSpy::whenShown() {
    Zimo_Handler& h = handler();
    spyNews = spyNewsIndicator(h, db());
    if (spyNews == 0) {
        playNoNews();
    }
    updateData = true;
    h.showScreenNumber = ScreenNumber::NewsSpy;
}

void showGameNewsSpy::refresh(const LanguageData& texts) { refreshFrame(texts, spyNews != 0); }

void showGameNewsSpy::everyFrame() { fillWhenAsked(updateData, spyNews > 0); }

void showGameNewsSpy::fillList() {
    removeRows();
    DataList = listSpyNews(handler(), db());
    const RowFill how{.accessible = screenReaderOn()};
    for (const GameNewsSpyData& data : DataList) {
        engine::GameObject& copy = spawnRow(*GameNewsSpyItem_);
        fillGameNewsSpyRow(copy, data, how);
        // Every button path of the row gets the same action, so a button added to the template is
        // connected without a change here.
        for (const RowPath& path : GameNewsSpyItem::paths()) {
            if (path.kind != RowPath::Kind::Button) continue;
            // Copied out because data refers into DataList, which the next fill replaces while the
            // click handler needs the id later.
            const int spyID = data.SpyID;
            rowElement(copy, path.path).getComponent<engine::Button>()->onClick([this, spyID] {
                openSpyReport(spyID);
            });
        }
    }
}

void showGameNewsSpy::openSpyReport(int spyID) {
    Zimo_Handler& h = handler();
    // Both are reset before the report opens, so the outcome of an earlier investigation does not
    // carry over to this operation.
    h.investigateSpyActivated = 0;
    h.investigateSpySuccess = 0;
    h.newID = spyID;
    open(ScreenId::showGameNewsSpyResults, {.stopSound = false});
}
