/*
 * Sets single elements of a row copy, found by child-index path through rowElement, so a wrong
 * path throws instead of being passed over. Texts are stored as given: the caller takes a key
 * through keyText and then shown, or through labelled, before handing the result to setText or
 * setSpoken.
 */
#include "screens/rows/row_fill.h"

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rows/row_line_spacing.h"
#include "screens/rows/row_pair.h"
#include "text/language.h"

namespace rowfill {

// The element at path must itself carry the Text; for a boxed line that is the box's child 0, not
// the box.
engine::Text& text(engine::GameObject& row, std::string_view path) {
    return *rowElement(row, path).getComponent<engine::Text>();
}

void setText(engine::GameObject& row, std::string_view path, std::string shown) {
    text(row, path).setText(std::move(shown));
}

void setPicture(engine::GameObject& row, std::string_view path, std::string sprite) {
    rowElement(row, path).getComponent<engine::Image>()->setSprite(std::move(sprite));
}

void setShown(engine::GameObject& row, std::string_view path, bool shown) { rowElement(row, path).setActive(shown); }

void setSpoken(engine::GameObject& row, std::string_view path, std::string label) {
    engine::GameObject& element = rowElement(row, path);
    // An existing label is reused, so filling the same copy again replaces its words instead of
    // adding a second label.
    auto* spoken = element.getComponent<engine::ScreenReaderLabel>();
    (spoken ? *spoken : element.addComponent<engine::ScreenReaderLabel>()).text = std::move(label);
}

std::string keyText(ScreenKit::Key key) {
    if (Language::Instance) return (Language::Instance->getLanguageText().*key).InnerText();
    // Built on the first call that finds no language manager, then kept for later ones.
    static const LanguageData english;
    return (english.*key).InnerText();
}

std::string labelled(ScreenKit::Key key, const std::string& value) { return shown(keyText(key) + " " + value); }

std::string shown(const std::string& text) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
}

void setMultiLineSpacing(engine::GameObject& row, std::string_view path) {
    text(row, path).lineSpacing = rowLineSpacing(Language::GlobalLanguageVariable);
}

}  // namespace rowfill
