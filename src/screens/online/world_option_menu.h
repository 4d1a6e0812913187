#pragma once
// The shared body of the turn-time and win-condition menus: a title and one row per code, the
// rows past the offered codes hidden at every refresh. A row stores its code for the create-world
// form, or sends the world search by it and waits (world_option_choice.h).
#include <functional>
#include <string>
#include <vector>

#include "screens/base/screen.h"
#include "screens/online/world_option_choice.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class WorldOptionMenu : public Screen {
public:
    using Screen::Screen;

    // A row's button, with its code.
    void choose(int code);
    // Back: the form, or the worlds lobby during a search.
    void goBackToScreen();

    struct Look {
        const WorldOptionFields& fields;
        // The buttons are named after the operation and the code ("selectedTurnTime8").
        const char* operation;
        int codes;
        int offered;
        std::function<std::string(const LanguageData&)> title;
        std::function<std::string(const LanguageData&, int code)> row;
        // Writes the search's state to the debug log when the worlds found are shown.
        bool logsFoundSearch;
        // The error pop-up's return to this menu after a failed search.
        int returnCode;
    };

protected:
    virtual const Look& look() const = 0;

    void buildLayout(ScreenKit& kit) final;
    void refresh(const LanguageData& texts) final;
    void everyFrame() final;
    // Escape stops the sound, then goes back as Back does.
    void onEscape() final;
    void goBack() final { goBackToScreen(); }

private:
    void leaveFor(ScreenId target);

    engine::Text* menuTitle_ = nullptr;
    std::vector<engine::Button*> rows_;
};
