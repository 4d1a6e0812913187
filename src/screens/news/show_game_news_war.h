#pragma once
// The war news page: every war operation and total war on record, by attacker, one row each with
// both sides' portraits and the title; a row with battle details opens its war report.
#include <vector>

#include "screens/news/news_page_frame.h"
#include "screens/rows/game_news_war_item.h"

struct TblWarNews;

class showGameNewsWar : public engine::ComponentOf<showGameNewsWar, NewsPageFrame> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameNewsWar(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    // A fill request: raised at every showing, taken down by the fill.
    static inline bool updateData = false;

    // 1 when the war news table holds an item, counted at every showing.
    int warNews = 0;
    std::vector<GameNewsWarData> DataList;

    // Reads an item into the handler's war result fields (the war report reads its item so too).
    void loadWarNewsRow(const TblWarNews& item) const;
    // Rebuilds the list from the war news table.
    void UpdatePanel();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void fillList() override { UpdatePanel(); }

private:
    void SpawnDataRow(const GameNewsWarData& record);
    void openReport(int warID);

    engine::GameObject* GameNewsWarItem_ = nullptr;
};
