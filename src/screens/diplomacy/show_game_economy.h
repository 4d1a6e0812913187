#pragma once
// The economy screen: the player's money, the income of the coming month with its trade and tax
// parts, and the trade list, one row per country of the chosen region with its trade level and
// the balance that level yields, the four outside powers just before Egypt. Every showing builds
// the list at least once, on the frame after it is shown. The screen changes no game data.
#include <cstdint>
#include <vector>

#include "screens/base/screen.h"
#include "screens/diplomacy/economy_figures.h"
#include "screens/rows/game_economy_row.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameEconomy : public engine::ComponentOf<showGameEconomy, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    showGameEconomy(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    static constexpr ScreenId kId = ScreenId::showGameEconomy;
    // What an opener asks of the screen (`open<showGameEconomy>({.applyRegion = true})`).
    struct Args {
        bool applyRegion = false;  // clears runRegion: the next frame applies the region filter
    };
    static void receive(ScreenContext& context, const Args& args);

    // Cleared by the menus so that the list applies the region filter again on its next frame.
    bool runRegion = true;
    // Raised when shown: the next frame builds the list.
    static inline bool updateData = false;

    // The figures of the latest refresh, which the list's balances are reckoned from.
    double civiliansCalc = 0;
    std::int64_t getCivilianMoney = 0;
    int CivlianMoneyCK = 0;
    int TotalMoneyNextTurn = 0;
    std::vector<GameEconomyData> DataList;

    void UpdatePanel();
    void SpawnDataPrefab(const GameEconomyData& data);
    void showGameMenu();
    // Every country of the trade list again (the regions of a game hold no countries of their own).
    void showRegionSelection();
    // Back to the screen without a list.
    void reloadScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void whenHidden() override;
    void goBack() override { showGameMenu(); }

private:
    void buildHeader(ScreenKit& kit, engine::GameObject& body);
    void buildList(ScreenKit& kit, engine::GameObject& body, float top);
    void requestRefresh();

    engine::Text* title = nullptr;
    engine::Text* gameDate = nullptr;
    engine::Text* eMoneyGetPerTurnText = nullptr;
    engine::Text* totalShowText = nullptr;
    engine::Text* tradeShowText = nullptr;
    engine::Text* taxesShowText = nullptr;
    engine::Image* menuIcon = nullptr;
    engine::GameObject* imageNewsTop = nullptr;
    engine::GameObject* scrollView_checked = nullptr;
    engine::GameObject* scroll_economy_content = nullptr;
    engine::GameObject* Container = nullptr;
    // The row template (hidden).
    engine::GameObject* GameEconomyItem = nullptr;
};
