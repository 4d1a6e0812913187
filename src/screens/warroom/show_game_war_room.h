#pragma once
// The war room: the player's forces, the chosen target, action and number of missiles, the three
// windows of actions (attacks, ballistic missiles, border forces) and Send, which carries out the
// chosen action.
#include <array>

#include "screens/base/screen.h"
#include "screens/warroom/war_room_forces.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameWarRoom : public engine::ComponentOf<showGameWarRoom, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameWarRoom(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateWarWindow = false;
        resendAttack = false;
        LandMassX = 0;
        LandMassY = 0;
    }

    static constexpr ScreenId kId = ScreenId::showGameWarRoom;
    // What the battle report asks when it returns here (`open<showGameWarRoom>({.resendAttack = true})`);
    // a request left false leaves its field as it is.
    struct Args {
        bool dropRequests = false;  // clears updateWarWindow and resendAttack: nothing waits
        bool resendAttack = false;  // raises resendAttack: the next frame sends the chosen action
    };
    static void receive(ScreenContext& context, const Args& args);

    // Relabel on the next frame (a window button was pressed).
    static inline bool updateWarWindow = false;
    // Carry out the chosen action again on the next frame (the battle report repeats an attack on
    // the rebels).
    static inline bool resendAttack = false;
    // The land masses of the two sides of the latest attack.
    static inline int LandMassX = 0;
    static inline int LandMassY = 0;

    // Send: carries out the chosen action and opens what its outcome names.
    void sendWarOperation();
    void showGameMenu();
    void showSelectCountryMenu();
    void showSelectWarActionMenu();
    void showQuantityBallistic();
    void showWarRoomBroders();
    void showGeneralsScreen();
    // The window buttons: border forces (A) and ballistic missiles (B), each back to attacks
    // from its own window.
    void showWarRoomWindowTypeA();
    void showWarRoomWindowTypeB();

    // The number of force figures the two panels show.
    static constexpr std::size_t kForceCount = kWarRoomForceCount;

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override { showGameMenu(); }
    void goBack() override { showGameMenu(); }

private:
    // From attacks to `window`; from any other window back to attacks.
    void toggleWindow(int window);
    void buildWindowButtons(ScreenKit& kit, engine::GameObject& body, float top);
    void buildChoices(ScreenKit& kit, engine::GameObject& body, float top);
    void buildForcePanels(ScreenKit& kit, engine::GameObject& area);
    void buildMissilePanel(ScreenKit& kit, engine::GameObject& area);
    void buildBottomButtons(ScreenKit& kit, engine::GameObject& body);
    void refreshChoices(const LanguageData& texts, bool spoken);
    void refreshForces(const LanguageData& texts, bool spoken);

    engine::Text* title = nullptr;
    engine::Text* warPeace = nullptr;
    engine::Text* warCommitText = nullptr;
    engine::Text* borders_window_txt = nullptr;
    engine::Image* borders_window_icon = nullptr;
    engine::Text* ballistic_window_txt = nullptr;
    engine::Text* generals_window_txt = nullptr;
    engine::GameObject* GeneralsWindow = nullptr;
    engine::Button* select_warop_btn = nullptr;
    engine::Text* select_warop_btn_txt = nullptr;
    engine::Button* select_target_btn = nullptr;
    engine::Text* select_target_btn_txt = nullptr;
    engine::Button* select_quantity_btn = nullptr;
    engine::Text* select_quantity_btn_txt = nullptr;
    engine::Button* send_warop_btn = nullptr;
    engine::Text* send_warop_btn_txt = nullptr;
    // troops_quantity_txt … antiballistic_quantity_txt, in the order of the force table.
    std::array<engine::Text*, kForceCount> forceTexts_{};
    engine::GameObject* secondaryOption = nullptr;
    engine::Text* missilesHeld_ = nullptr;
    // What each choice button holds, over the choice.
    engine::Text* targetHeading_ = nullptr;
    engine::Text* actionHeading_ = nullptr;
    engine::Text* quantityHeading_ = nullptr;
    engine::GameObject* army_status1 = nullptr;
    engine::GameObject* army_status2 = nullptr;
    engine::Image* menuIcon = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    engine::GameObject* GoBorderWindow = nullptr;
    engine::GameObject* bordersWindowButton_ = nullptr;
    bool started_ = false;
};
