/*
 * Edits one line of text by passing each code point through insert(), which tries it on a copy and
 * keeps the copy only if accepts() approves the whole result. The caret counts code points while
 * text_ holds bytes, so an edit first converts the position with utf8::byteOffset. Edits that
 * alter the text end in changed(), which updates the child Texts before it calls the listener.
 * Code that alters text_ must keep caret_ within the new length.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Control characters have no place in a one-line field.
bool printable(std::string_view codePoint) {
    // The view must not be empty. Going through unsigned char keeps the bytes of longer code
    // points from comparing as negative where char is signed.
    auto c = static_cast<unsigned char>(codePoint[0]);
    return codePoint.size() > 1 || (c >= 0x20 && c != 0x7F);
}

// An empty string and a lone '-' pass, because the text is checked after every character and "-5"
// has to go through "-" first.
bool numeric(std::string_view s, bool allowPoint) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    bool seenPoint = false;
    for (char c : s) {
        if (c == '.' && allowPoint && !seenPoint)
            seenPoint = true;
        else if (!isDigit(c))
            return false;
    }
    return true;
}

Text& makeTextChild(GameObject& parent, std::string name, Color color) {
    GameObject& o = parent.createChild(std::move(name));
    o.rect().stretch(16, 8, 16, 8);
    Text& t = o.addComponent<Text>();
    t.alignment = TextAlignment::MiddleLeft;
    t.wrap = false;
    t.color = color;
    return t;
}

}  // namespace

bool InputField::accepts(std::string_view candidate) const {
    // A negative limit counts as no limit too.
    if (characterLimit > 0 && utf8::codePointCount(candidate) > static_cast<std::size_t>(characterLimit)) return false;
    // A whole code point's bytes never match inside another's, so a plain search finds it.
    for (std::string_view refused : utf8::codePoints(refusedCharacters))
        if (candidate.find(refused) != std::string_view::npos) return false;
    switch (contentType) {
        case ContentType::Integer: return numeric(candidate, false);
        case ContentType::Decimal: return numeric(candidate, true);
        case ContentType::Standard:
        case ContentType::Password: return true;
    }
    return false;
}

bool InputField::insert(std::string_view codePoint) {
    if (!printable(codePoint)) return false;
    std::size_t at = utf8::byteOffset(text_, caret_);
    // The whole result is checked, not just the new character: in an Integer field holding "12", a
    // '-' fits at caret 0 but not at caret 1, where it would give "1-2".
    std::string candidate = text_;
    candidate.insert(at, codePoint);
    if (!accepts(candidate)) return false;
    text_ = std::move(candidate);
    ++caret_;
    return true;
}

void InputField::setText(std::string_view text) {
    std::string before = std::move(text_);
    // A moved-from string has no specified content, so it is cleared before the rebuild. Refused
    // characters drop out one by one: "12a3" in an Integer field leaves "123".
    text_.clear();
    caret_ = 0;
    for (std::string_view cp : utf8::codePoints(text)) insert(cp);
    if (text_ != before)
        changed();
    else
        refresh();
}

void InputField::type(std::string_view utf8Text) {
    bool any = false;
    // insert() stands first so that it runs for every code point; the other way round, || would
    // skip the rest after the first success.
    for (std::string_view cp : utf8::codePoints(utf8Text)) any = insert(cp) || any;
    if (any) changed();
}

void InputField::backspace() {
    if (caret_ == 0) return;
    std::size_t from = utf8::byteOffset(text_, caret_ - 1);
    std::size_t to = utf8::byteOffset(text_, caret_);
    text_.erase(from, to - from);
    --caret_;
    changed();
}

void InputField::setCaretPosition(std::size_t position) { caret_ = std::min(position, utf8::codePointCount(text_)); }

std::string InputField::displayText() const {
    if (contentType == ContentType::Password) return std::string(utf8::codePointCount(text_), '*');
    return displayShaper ? displayShaper(text_) : text_;
}

bool InputField::focused() const { return engine().events().focused() == this; }

void InputField::focus() { engine().events().setFocus(this); }

Text* InputField::textComponent() const {
    GameObject* o = gameObject().find("Text");
    return o ? o->getComponent<Text>() : nullptr;
}

Text* InputField::placeholder() const {
    GameObject* o = gameObject().find("Placeholder");
    return o ? o->getComponent<Text>() : nullptr;
}

void InputField::onCreate() {
    if (!placeholder()) makeTextChild(gameObject(), "Placeholder", Color{1, 1, 1, 0.5f});
    if (!textComponent()) makeTextChild(gameObject(), "Text", Color::white());
    refresh();
}

void InputField::changed() {
    refresh();
    if (valueChanged_) {
        // The call goes through a copy, so a listener that sets a new one with onValueChanged()
        // does not destroy the function that is running.
        auto listener = valueChanged_;
        listener(text_);
    }
}

void InputField::refresh() {
    if (Text* t = textComponent()) t->setText(displayText());
    if (Text* p = placeholder()) p->gameObject().setActive(text_.empty());
}

void InputField::endEdit() {
    if (endEdit_) {
        auto listener = endEdit_;
        listener(text_);
    }
}

void InputField::onBlur() {
    if (!ending_) endEdit();
}

void InputField::onTextTyped(std::string_view utf8Text) { type(utf8Text); }

void InputField::onKeyPressed(Key key) {
    switch (key) {
        case Key::Backspace: backspace(); break;
        case Key::Delete:
            if (caret_ < utf8::codePointCount(text_)) {
                // Steps over the next character and removes it from behind: in "abc" with the
                // caret at 1, 'b' goes and the caret is back at 1.
                ++caret_;
                backspace();
            }
            break;
        case Key::Left:
            if (caret_ > 0) --caret_;
            break;
        case Key::Right: setCaretPosition(caret_ + 1); break;
        case Key::Home: caret_ = 0; break;
        // The byte length is never less than the number of code points, so the clamp lands on the
        // end.
        case Key::End: setCaretPosition(text_.size()); break;
        case Key::Return:
        case Key::KeypadEnter: {
            endEdit();
            ending_ = true;
            if (focused()) engine().events().setFocus(nullptr);
            ending_ = false;
            break;
        }
        default: break;
    }
}

void InputField::onPointerClick(const PointerEvent&) {
    if (!focused()) focus();
}

}  // namespace engine
