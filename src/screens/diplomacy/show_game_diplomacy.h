#pragma once
// The diplomacy list: the countries of a region with the level one country, the viewed country,
// has with each. Normally that is the player's country; a leader's portrait switches the list to
// that country's relations. A filter narrows it to allies, wars or the player's neighbours. Each
// row the player may act on leads to the diplomatic action menu; the others show a red dot.
// The list rebuilds on the first frame after it is shown, after a change of region or filter,
// and after a portrait tap. Back leads to the in-game menu; Escape shows it without a refresh.
#include <vector>

#include "screens/base/screen.h"
#include "screens/diplomacy/diplomacy_list.h"
#include "screens/rows/game_diplomacy_row.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameDiplomacy : public engine::ComponentOf<showGameDiplomacy, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameDiplomacy(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        dipAlliances = 0;
        dipWars = 0;
    }

    static constexpr ScreenId kId = ScreenId::showGameDiplomacy;
    // What an opener asks of the list (`open<showGameDiplomacy>({.rebuild = true})`); a request
    // left false leaves its field as it is.
    struct Args {
        bool applyRegion = false;  // clears runRegion: the next frame applies the region
        bool rebuild = false;      // raises activateUpdate: the next frame rebuilds the list
    };
    // Writes an opener's requests where the list reads them (also for a list left hidden).
    static void receive(ScreenContext& context, const Args& args);

    // The viewed country's allies and wars at the last rebuild.
    static inline int dipAlliances = 0;
    static inline int dipWars = 0;

    // Cleared when the region changes: the next frame applies it.
    bool runRegion = true;
    // Raised by this list and the menus so that the list rebuilds itself on its next frame.
    bool activateUpdate = false;
    // The screen reader was on when the list was shown: the relation cells name their country.
    bool activateAccessible = false;
    // The filter in force at the last rebuild (0 keeps every row).
    int typeShowX = 0;
    std::vector<GameDiplomacyData> DataList;

    void UpdatePanel();
    void fastScrollUp();

    // --- buttons -------------------------------------------------------------------------------
    void showGameMenu();
    void showRegionSelection();
    void showAllCountries();
    void reloadDiplomacyScreen();
    void loadDiplomacyMainMenu();
    // A row's action: the action menu for DCountryID.
    void loadDiplomacyOptions();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void firstShowing() override;
    void everyFrame() override;
    void onEscape() override;
    void goBack() override { showGameMenu(); }

private:
    void rebuild();
    void placeMoneyIcon();
    void spawnRow(const GameDiplomacyData& record, int entry, int viewed);

    engine::Text* title = nullptr;
    engine::Text* wMoney = nullptr;
    engine::Image* imageMoneyTop = nullptr;
    engine::Image* menuIcon = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    engine::GameObject* backDiplomacy = nullptr;
    engine::GameObject* CaseTypeNo = nullptr;
    engine::Text* CaseTypeNoTxt = nullptr;
    engine::GameObject* tbl_diplomacy_content = nullptr;
    engine::GameObject* scrollViewCheck = nullptr;
    engine::GameObject* Container = nullptr;
    // The row template (hidden).
    engine::GameObject* GameDiplomacyItem = nullptr;
};
