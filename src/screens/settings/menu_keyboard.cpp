/*
 * Builds six text rows once and fills them at each refresh by joining fixed key names to words of
 * the current language. refresh writes through the pointers that buildLayout stored in lines_, so
 * the layout must exist first. Both ways out open the settings with setFlag false.
 */
#include "screens/settings/menu_keyboard.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace {

std::string text(const LanguageText& key) { return key.InnerText(); }

}  // namespace

void menuKeyboard::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    engine::kit::ScreenFrame frame = kit.frame(gameObject(), &LanguageData::_GAMEUPDATE1408, [this] { goBack(); });
    engine::kit::ScrollList scroll = kit.scrollList(frame.body, "Keys");
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        engine::Text& line = kit.text(scroll.content, "keyLine" + std::to_string(i + 1), th.body);
        line.gameObject().rect().sizeDelta.y = th.rowHeight;
        line.alignment = engine::TextAlignment::MiddleLeft;
        line.autoSize = true;
        line.minSize = th.smallestReadable;
        line.maxSize = th.body;
        lines_[i] = &line;
    }
}

void menuKeyboard::refresh(const LanguageData& t) {
    // Starts with a space so it can follow a label directly: with English words the sound row
    // would read "S - Sound On/Off".
    const std::string onOff = " " + text(t._on) + "/" + text(t._off);
    const std::array<std::string, kLines> lines{
        "Esc - " + text(t._BACK) + "/" + text(t._GAMEUPDATE1006),
        "Enter - " + text(t._select) + "/" + text(t._GAMEUPDATE1216),
        "+/- " + text(t._GAMEUPDATE1410),
        "S - " + text(t._sound) + onOff,
        "A or F1 " + text(t._new_update39) + onOff,
        "H - " + text(t._GAMEUPDATE1405) + onOff,
    };
    // Both arrays hold kLines entries, so one index serves both; a new row needs kLines raised as
    // well.
    for (std::size_t i = 0; i < lines.size(); ++i) lines_[i]->setText(shown(lines[i]));
}

void menuKeyboard::goBackToScreen() { open(ScreenId::showGameSettings, {.stopSound = false, .setFlag = false}); }

// Unlike goBackToScreen, this leaves stopSound at its default.
void menuKeyboard::onEscape() { open(ScreenId::showGameSettings, {.setFlag = false}); }
