#pragma once
// Builders of the game's common layouts in the theme's look, so a screen is a few lines:
//
//   auto frame = kit::screenFrame(scene.root(), "Settings", tr("back"));
//   frame.title.setText(tr("settings"));
//   auto menu = kit::menuList(frame.body, "Menu");
//   menu.addItem("Sound", tr("sound")).onClick([&] { ... });
//
// Each returns references to the parts it made; placement is plain rect arithmetic and may be
// adjusted afterwards. Every word a player sees or hears comes from the caller, in the player's
// language: the kit has no captions of its own.
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Button;
class Image;
class InputField;
class ScrollView;
class Text;

namespace kit {

// A full-parent screen: background, title bar with a centred title and a back button "<" on its
// left (backSpoken is what a screen reader says for it), and a body filling the rest.
struct ScreenFrame {
    GameObject& root;
    Text& title;
    Button& backButton;
    GameObject& body;
};
ScreenFrame screenFrame(GameObject& parent, std::string name, std::string backSpoken);

// A vertically scrolling list filling its parent: root (ScrollView) / Viewport (Mask) / Content
// (VerticalLayout with the theme's padding and spacing).
struct ScrollList {
    GameObject& root;
    ScrollView& scrollView;
    GameObject& content;
};
ScrollList scrollList(GameObject& parent, std::string name);

// A scroll list of full-width themed buttons.
struct MenuList {
    GameObject& root;
    ScrollView& scrollView;
    GameObject& content;
    Button& addItem(std::string objectName, std::string label) const;
};
MenuList menuList(GameObject& parent, std::string name);

// A themed button, centred in its parent at the theme's button height, its caption in the child
// Text "Label".
Button& button(GameObject& parent, std::string name, std::string label);
// A line of text across the parent's width, centred vertically.
Text& label(GameObject& parent, std::string name, std::string text, int size);
// A panel filling the parent inside the theme's padding.
GameObject& panel(GameObject& parent, std::string name);
// A one-line text entry with a themed placeholder.
InputField& inputField(GameObject& parent, std::string name, std::string placeholder);

// A list row: its first child "Cells" holds the picture Image and then `cells` Texts side by
// side, so in a copy of the row the picture is at "0/0" and the n-th text at "0/n".
struct ListRow {
    GameObject& root;
    GameObject& cells;
    Image& picture;
    std::vector<Text*> texts;
};
ListRow listRow(GameObject& parent, std::string name, int cells);

// A modal question: a dim layer over the whole parent (taking every click that misses the
// panel) with a panel holding the title, the message, and the buttons "Yes" and "No" captioned
// yesCaption and noCaption. Starts hidden; build it after the content it covers, so it draws on top.
struct YesNoDialog {
    GameObject& root;
    Text& title;
    Text& message;
    Button& yesButton;
    Button& noButton;
    void show() const { root.setActive(true); }
    void hide() const { root.setActive(false); }
};
YesNoDialog yesNoDialog(GameObject& parent, std::string name, std::string yesCaption, std::string noCaption);

}  // namespace kit
}  // namespace engine
