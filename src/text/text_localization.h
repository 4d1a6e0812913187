#pragma once
// On a text control's object: gives the text the current language's font, mirrors its horizontal
// alignment to the language's writing direction and marks it right-to-left while texts are shown
// in right-to-left display order, at creation, at every change of language and when the screen
// reader is switched. On an object without a text control it does nothing.
#include "engine/core/component.h"
#include "text/language_changed_event.h"

namespace engine {
class Text;
}

class TextLocalization : public engine::ComponentOf<TextLocalization> {
public:
    TextLocalization() = default;
    // A copy joins the event on its own creation.
    TextLocalization(const TextLocalization&) : ComponentOf() {}

    engine::Text* text = nullptr;

    void OnLanguageChanged(int value);

    void onCreate() override;
    void onDestroy() override;

private:
    LanguageChangedEvent::Token token_ = 0;
};
