#pragma once
// The screens' side of the UI kit: the engine's kit with text keys instead of words. Every text
// bound to a key is set again, in the current language, by each refresh of its screen; every
// button gets its spoken label in the current language while the screen reader is on. It also
// keeps what the screen base does for every screen: scroll lists put back at the top when shown,
// rows cloned for a showing destroyed when hidden.
//
//   auto frame = kit.frame(screenObject, &LanguageData::_news);
//   auto menu = kit.menu(frame.body, "Menu");
//   kit.menuItem(menu, "selectedOption2", &LanguageData::_multiplayer519, [this](int o) { pick(o); }, 2);
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/kit.h"
#include "text/language_data.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ScreenKit {
public:
    using Key = LanguageText LanguageData::*;

    // A full screen: background, title bar with the title bound to `title` and the back button
    // "ExitIcon" (speaks _BACK; the screen binds its action), and the body.
    engine::kit::ScreenFrame frame(engine::GameObject& parent, Key title, std::function<void()> back);
    // A modal pop-up over the whole screen: dim layer, panel, title bound to `title`, a message
    // text and room for buttons at the bottom ("Buttons").
    struct Popup {
        engine::GameObject& root;
        engine::GameObject& panel;
        engine::Text& title;
        engine::Text& message;
        engine::GameObject& buttons;
    };
    Popup popup(engine::GameObject& parent, Key title);

    // A text bound to a key; and one without (the screen sets it in its refresh).
    engine::Text& text(engine::GameObject& parent, std::string name, Key key, int size);
    engine::Text& text(engine::GameObject& parent, std::string name, int size);
    // A themed button whose caption (and spoken label) is the key's text.
    engine::Button& button(engine::GameObject& parent, std::string name, Key caption, std::function<void()> action);
    engine::Button& button(engine::GameObject& parent, std::string name, Key caption, std::function<void(int)> action,
                           int argument);
    // A scrolled list of buttons, put back at the top whenever its screen is shown.
    engine::kit::MenuList menu(engine::GameObject& parent, std::string name);
    engine::Button& menuItem(const engine::kit::MenuList& menu, std::string name, Key caption,
                             std::function<void()> action);
    engine::Button& menuItem(const engine::kit::MenuList& menu, std::string name, Key caption,
                             std::function<void(int)> action, int argument);
    // A scrolled content of any rows.
    engine::kit::ScrollList scrollList(engine::GameObject& parent, std::string name);
    // Gives a text the current language's font and writing direction, now and at every change of
    // language; every text of the kit has it, and rows built without the kit take it too.
    static engine::Text& localized(engine::Text& text);
    // A picture by resource name ("Sprites/drawable-xxxhdpi/flag_egypt").
    engine::Image& picture(engine::GameObject& parent, std::string name, std::string sprite);

    // Binds a text control to a key / a control's spoken label to a key.
    void bind(engine::Text& text, Key key);
    void speaks(engine::GameObject& control, Key key);
    // A copy of a row template under the container; destroyed when the screen is hidden.
    engine::GameObject& cloneRow(const engine::GameObject& rowTemplate, engine::GameObject& container);
    // Scrolled content put back at the top when the screen is shown.
    void scrollsToTop(engine::GameObject& content);
    // A piece built from the left (a header, a row or a row template) laid out for the language's
    // direction: in a right-to-left language every object under `root`, at every depth, swaps left
    // and right, so its pieces are mirrored together or not at all. Pictures keep their look.
    void followsDirection(engine::GameObject& root);

    // --- what the screen base and the sweep test read -------------------------------------------
    struct TextBinding {
        engine::Text* text;
        Key key;
    };
    struct SpokenBinding {
        engine::GameObject* control;
        Key key;
    };
    const std::vector<TextBinding>& textBindings() const { return texts_; }
    const std::vector<SpokenBinding>& spokenBindings() const { return spoken_; }
    void applyTexts(const LanguageData& table, int language) const;
    void applySpoken(const LanguageData& table, int language) const;
    void resetScrolls() const;
    void destroyClones();
    // Lays the pieces that follow the direction out right to left or left to right.
    void applyDirection(bool rightToLeft);
    const std::vector<engine::GameObject*>& directionalPieces() const { return directional_; }

private:
    std::vector<TextBinding> texts_;
    std::vector<SpokenBinding> spoken_;
    std::vector<engine::GameObject*> scrolled_;
    std::vector<engine::GameObject*> clones_;
    std::vector<engine::GameObject*> directional_;
    bool rightToLeft_ = false;  // how the pieces that follow the direction are laid out now
};
