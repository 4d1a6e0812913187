#pragma once
// The shared body of the custom-game menus: a title and a list of large option buttons, one per
// value, each storing its value into one setting and going back. Each showing reloads the stored
// settings first, so a choice stores the other settings as the stored row held them.
#include <functional>
#include <string>
#include <vector>

#include "screens/base/screen.h"
#include "screens/start/sandbox_options.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class SandboxMenu : public Screen {
public:
    using Screen::Screen;

    // A row's button: stores the value the row passes and goes back.
    void choose(int passed);
    // Back: goes back without storing.
    void goBackToScreen();

    struct Rows {
        // The buttons are named after the operation and the value passed ("calcPrecent7"), their
        // captions after the row ("Budget7").
        const char* operation;
        const char* caption;
        std::vector<int> passed;
    };
    struct Look {
        SandboxSetting setting;
        // The longer menus start at the top at every showing; the short ones keep their place.
        bool scrollsToTop;
        std::function<std::string(const LanguageData&)> title;
        std::function<std::string(const LanguageData&, int passed)> option;
        Rows rows;
    };

protected:
    virtual const Look& look() const = 0;

    void buildLayout(ScreenKit& kit) final;
    void whenShown() final;
    void refresh(const LanguageData& texts) final;
    // Escape stops the sound, then goes back as Back does.
    void onEscape() final;
    void goBack() final { goBackToScreen(); }

private:
    engine::Text* menuTitle_ = nullptr;
    engine::GameObject* scrollViewCheck_ = nullptr;
    std::vector<engine::Button*> options_;
};
