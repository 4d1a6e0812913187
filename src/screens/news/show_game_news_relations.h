#pragma once
// The relations news page: the diplomatic news of the turn for every country, a region or one
// country, each with the two leaders' portraits (a tap narrows the list to that country) and its
// sentence; a proposal made to the player's country also tells its question or how it was
// answered, and one the player can still answer carries the button to the answer menu.
#include <vector>

#include "screens/news/news_page_frame.h"
#include "screens/news/relations_news_marks.h"
#include "screens/rows/game_news_relations_item.h"

class showGameNewsRelations : public engine::ComponentOf<showGameNewsRelations, NewsPageFrame> {
    // Written by the fill alone; the public names below only read them.
    static inline int countRelationsNews_ = 0;
    static inline RelationsAnswerMarks checkPrime_;

public:
    // Its statics are run state: a new scene starts without them.
    showGameNewsRelations(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateData = false;
        TargetRPlayerID = 0;
        opCeaseFireData = 0;
        countRelationsNews_ = 0;
        checkPrime_.clear();
    }

    static constexpr ScreenId kId = ScreenId::showGameNewsRelations;
    // What an opener asks of the page (`open<showGameNewsRelations>({.applyRegion = true})`).
    struct Args {
        bool applyRegion = false;  // clears runRegion: the next frame applies the region filter
    };
    static void receive(ScreenContext& context, const Args& args);

    // A fill request: raised at every showing and by the filter controls, taken down by the fill.
    static inline bool updateData = false;
    // The target country and the proposal state of the item the fill is making.
    static inline int TargetRPlayerID = 0;
    static inline int opCeaseFireData = 0;
    // The table's largest news id at the last fill (0 for an empty table).
    static inline const int& countRelationsNews = countRelationsNews_;
    // The items of the last fill the player can still answer.
    static inline const RelationsAnswerMarks& checkPrime = checkPrime_;

    // Cleared by the menus so that the list applies the region filter again on its next frame.
    bool runRegion = true;
    // The screen reader was on when the page was shown.
    bool activateAccessible = false;
    // The news the filter found at show time; 0 shows the no-news view.
    int relationsNews = 0;
    std::vector<GameNewsRelationsData> DataList;

    // The region control: the region menu chooses the filter.
    void showRegionSelection();
    // The player's own country, refilled on the next frame.
    void loadMyCountryNews();
    // Every country, refilled on the next frame.
    void showAllCountriesData();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void firstShowing() override;
    void everyFrame() override;
    void fillList() override;

private:
    void spawnDataRow(const GameNewsRelationsData& record);
    void narrowTo(int country);
    void answer(int relationsID);

    engine::GameObject* GameNewsRelationsItem_ = nullptr;
    engine::GameObject* imageNewsTop_ = nullptr;
    engine::GameObject* imageViewTop_ = nullptr;
};
