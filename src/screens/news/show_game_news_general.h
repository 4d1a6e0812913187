#pragma once
// The general news page: the player's general news of the turn (world missions' outcomes among
// them), one row each with its picture and sentence. Each item is listed once per turn: the rows
// of the first visit stay for the later ones, and a turn pass or a game entered drops them.
#include <vector>

#include "screens/news/news_page_frame.h"
#include "screens/rows/game_news_general_row.h"
#include "turn/general_news_page_flag.h"

class showGameNewsGeneral : public engine::ComponentOf<showGameNewsGeneral, NewsPageFrame> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameNewsGeneral(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        clearData = false;
        updateData = false;
    }

    // Raised: at its next fill the page first removes the rows it shows. The one flag the
    // pass-turn routine raises.
    static inline bool& clearData = GeneralNewsPageFlags::clearData;
    // A fill request: raised at every showing, taken down by the fill.
    static inline bool updateData = false;

    // The number of the player's general news items, counted at every showing.
    int generalNews = 0;
    std::vector<GameNewsGeneralData> DataList;

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void fillList() override;

private:
    engine::GameObject* GameNewsGeneralItem_ = nullptr;
};
