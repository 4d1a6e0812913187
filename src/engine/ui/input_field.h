#pragma once
// A one-line text entry. Pressing it takes the keyboard focus; typed text is checked against the
// content type and the character limit (both counted in code points, so any script works), and
// what fails is dropped. Shows its text in the child Text "Text" and, while empty, the child Text
// "Placeholder"; both are made at creation when missing.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event_handlers.h"

namespace engine {

class Text;

class InputField : public ComponentOf<InputField>, public TextInputHandler, public PointerClickHandler {
public:
    enum class ContentType {
        Standard,  // any printable text
        Integer,   // optional leading '-', then digits
        Decimal,   // optional leading '-', digits with at most one '.'
        Password,  // any printable text, shown as one '*' per character
    };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // code points; 0 for no limit
    // How the typed text is shown (a right-to-left script is put into display order by the
    // game's text layer); the text itself stays as typed. Empty: shown as typed.
    std::function<std::string(const std::string&)> displayShaper;
    // Characters (in UTF-8, each a code point) that are never accepted, whatever the content type.
    std::string refusedCharacters;

    const std::string& text() const { return text_; }
    // Keeps the characters that pass validation, in order; the caret goes to the end.
    void setText(std::string_view text);
    // What the "Text" child shows.
    std::string displayText() const;

    // Inserts at the caret, character by character through validation.
    void type(std::string_view utf8);
    // Removes the character before the caret.
    void backspace();
    std::size_t caretPosition() const { return caret_; }  // in code points
    void setCaretPosition(std::size_t position);

    bool focused() const;
    void focus();

    void onValueChanged(std::function<void(const std::string&)> listener) { valueChanged_ = std::move(listener); }
    // Called with the text on Return or Keypad Enter, and when the field loses the focus.
    void onEndEdit(std::function<void(const std::string&)> listener) { endEdit_ = std::move(listener); }

    Text* textComponent() const;
    Text* placeholder() const;

    void onCreate() override;
    void onBlur() override;
    void onTextTyped(std::string_view utf8) override;
    void onKeyPressed(Key key) override;
    void onPointerClick(const PointerEvent& e) override;

private:
    // Whether `candidate` is an acceptable whole text for this field.
    bool accepts(std::string_view candidate) const;
    bool insert(std::string_view codePoint);
    void changed();
    void refresh();
    void endEdit();

    std::string text_;
    std::size_t caret_ = 0;
    bool ending_ = false;  // Return is releasing the focus: the blur must not end the edit again
    std::function<void(const std::string&)> valueChanged_;
    std::function<void(const std::string&)> endEdit_;
};

}  // namespace engine
