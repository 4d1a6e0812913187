#pragma once
// The choice of the general in command of the player's forces: 24 rows with each general's name,
// the bonuses it gives and a select button; the chosen one green, the others red, and every
// button unusable while the lock of the latest choice runs. Back returns to the war room's
// attacks window, Escape to the war room as it was.
#include <array>

#include "screens/base/screen.h"
#include "screens/warroom/generals_table.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameWarRoomGenerals : public engine::ComponentOf<showGameWarRoomGenerals, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    showGameWarRoomGenerals(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateScreen = false; }

    // Refresh once more on the next frame (after showing and after a choice).
    static inline bool updateScreen = false;

    // A general's select button.
    void selectGeneral(int selectedGeneral);
    // The leader portrait: the in-game menu.
    void showGameMenu();
    // Back: the war room on its attacks window.
    void goBackToScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

private:
    struct Row {
        engine::Text* mGeneralName;
        engine::Text* mGeneralInfo_txt;
        engine::Text* mGeneralBuyTxt;
        engine::Button* mGeneralBuy;
        engine::Image* mGeneralBuyIcon;
    };

    void buildRow(ScreenKit& kit, engine::GameObject& list, int k);
    void markRow(const LanguageData& texts, const Row& row, int k);

    engine::Text* warCommitText_generals = nullptr;
    engine::Image* menuIcon = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    engine::GameObject* imageBackAB = nullptr;
    std::array<Row, kGenerals> rows_{};
};
