#pragma once
// The spy news page: the spy operations on record against the player's country, one row each
// with the mission's picture, its name and its outcome. A row's line and its arrow open the
// operation's report, where the player may investigate who sent the spy.
#include <vector>

#include "screens/news/news_page_frame.h"
#include "screens/rows/game_news_spy_item.h"

class showGameNewsSpy : public engine::ComponentOf<showGameNewsSpy, NewsPageFrame> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameNewsSpy(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    // A fill request: raised at every showing, taken down by the fill.
    static inline bool updateData = false;

    // 1 while spy operations against the player are on record, else 0; counted at every showing.
    int spyNews = 0;
    std::vector<GameNewsSpyData> DataList;

    // A row's controls: the report of spy news row spyID, not yet investigated. The page's
    // silence carries on into the report, which plays its own sound.
    void openSpyReport(int spyID);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void fillList() override;

private:
    engine::GameObject* GameNewsSpyItem_ = nullptr;
};
