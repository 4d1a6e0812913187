#pragma once
// The economy news page, the first page of the turn's digest: the other countries' purchases of
// the turn, for the chosen region or for one chosen country, one row each with the country's
// leader, its name, the kind of purchase and the sentence. Each showing also runs the border
// repair that a turn pass or a lost country asks for.
#include <vector>

#include "engine/core/routine.h"
#include "screens/news/news_page_frame.h"
#include "screens/rows/game_news_economy_item.h"

class showGameNewsEconomy : public engine::ComponentOf<showGameNewsEconomy, NewsPageFrame> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameNewsEconomy(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateData = false;
        reloadScreen = false;
    }

    static constexpr ScreenId kId = ScreenId::showGameNewsEconomy;
    // What an opener asks of the page (`open<showGameNewsEconomy>({.applyRegion = true})`).
    struct Args {
        bool applyRegion = false;  // clears runRegion: the next frame applies the region filter
    };
    static void receive(ScreenContext& context, const Args& args);

    // Set once the list holds the region now chosen; whoever changes the filter clears it, and the
    // next frame fills the list again.
    bool runRegion = true;
    // A fill request: raised at every showing, taken down by the fill.
    static inline bool updateData = false;
    // A refresh request of the texts, taken on the next frame (the advert controller raises it
    // when an advert failed to load).
    static inline bool reloadScreen = false;

    // The news indicator of this showing (economyNewsIndicator).
    int economyNews = 0;
    std::vector<GameNewsEconomyData> DataList;

    // The region control: the region menu, which comes back here with its choice.
    void showRegionSelection();
    // The all-countries control: every country's news from the next frame.
    void showAllCountriesData();
    // The country control: the country chooser, which comes back with one country's news.
    void showCountrySelection();
    // The list fill: the rows of the filter, made anew.
    void UpdatePanel() { fillList(); }
    // The border repair of a showing: at once, then one frame's wait.
    engine::Routine activateBordersFix();
    // Repairs the border row of one country.
    void fixBordersData(int countryID);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void firstShowing() override;
    void everyFrame() override;
    // Escape leaves in everyFrame, after the frame's fill.
    void onEscape() override {}
    void fillList() override;

private:
    engine::GameObject* GameNewsEconomyItem_ = nullptr;
    bool askForAdvertNextFrame_ = false;
};
