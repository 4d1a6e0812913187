#include "screens/base/placeholder_screen.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/screen_row.h"
#include "text/language.h"

void PlaceholderBase::buildLayout(ScreenKit& kit) {
    engine::kit::ScreenFrame frame = engine::kit::screenFrame(gameObject(), "Frame", "");
    // The title comes from the screen's id rather than a language key, so it isn't translated.
    frame.title.setText(std::string(screenName(id())));
    frame.backButton.gameObject().setName("ExitIcon");
    // The handler captures this screen, so the button must not be pressed after the screen is
    // destroyed.
    frame.backButton.onClick([this] { goBack(); });
    kit.speaks(frame.backButton.gameObject(), &LanguageData::_BACK);
    // A screen without a refresh flag never relabels: it speaks the English word.
    if (!row().flag) setSpoken(frame.backButton.gameObject(), language().getLanguageText()._BACK.InnerText());
    engine::Text& note = engine::kit::label(frame.body, "NotBuiltYet", kNotBuiltYet, engine::theme().body);
    note.alignment = engine::TextAlignment::MiddleCenter;
}
