/*
 * Keeps one text control in step with the language by listening to the static
 * Language::onLanguageChanged event from creation to destruction. The handler doesn't carry the
 * settings itself: each call reads the font and direction that LoadFonts left in the Zimo_Handler.
 * LoadFonts therefore has to run before the event is raised.
 */
#include "text/text_localization.h"

#include "engine/core/game_object.h"
#include "engine/resources/font_asset.h"
#include "engine/ui/text.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

bool isLeft(engine::TextAlignment a) {
    using A = engine::TextAlignment;
    return a == A::UpperLeft || a == A::MiddleLeft || a == A::LowerLeft;
}
bool isRight(engine::TextAlignment a) {
    using A = engine::TextAlignment;
    return a == A::UpperRight || a == A::MiddleRight || a == A::LowerRight;
}

}  // namespace

void TextLocalization::onCreate() {
    text = gameObject().getComponent<engine::Text>();
    if (!text) return;
    token_ = Language::onLanguageChanged.add([this](int value) { OnLanguageChanged(value); });
    // The event only reports later changes, so the current language is applied by hand; the
    // argument is ignored.
    OnLanguageChanged(0);
}

void TextLocalization::onDestroy() {
    if (token_) Language::onLanguageChanged.remove(token_);
    token_ = 0;
}

void TextLocalization::OnLanguageChanged(int /*value*/) {
    if (!text) return;
    Zimo_Handler* handler = Language::Instance ? Language::Instance->handler : nullptr;
    if (!handler) return;
    text->font = handler->defaultFont ? handler->defaultFont->name : std::string();
    // The texts of a right-to-left language come in display order, read from the right end, unless
    // the screen reader keeps them in logical order.
    text->rightToLeft = !handler->isFontLTR && !Language::screenReaderOn();
    // Only an alignment on the wrong side is mirrored, so repeated calls don't flip it back:
    // UpperLeft becomes UpperRight in a right-to-left language and then stays. Centred texts match
    // neither test.
    if (handler->isFontLTR ? isRight(text->alignment) : isLeft(text->alignment))
        text->alignment = engine::mirrored(text->alignment);
}
