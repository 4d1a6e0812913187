/*
 * Shows one button per difficulty and hands a press to chooseDifficulty, which names the screen to
 * open next. buildLayout makes the rows and keeps them in activeDifficultyDone_; refresh then
 * rewrites their captions and decides which are visible, so it relies on the layout having run.
 * Leaving without a choice asks difficultySetupOf for the target instead.
 */
#include "screens/start/menu_select_difficulty.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/composed_button.h"
#include "screens/start/setup_choices.h"
#include "state/codes/difficulty.h"
#include "state/codes/kind_of_game.h"
#include "state/zimo_handler.h"
#include "world/map.h"

void menuSelectDifficulty::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_choose_difficulty, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    for (int n = Difficulty::Easy; n <= Difficulty::Zombies; ++n) {
        const std::string number = std::to_string(n);
        engine::GameObject& row = list.content.createChild("activeDifficultyDone" + number);
        row.rect().sizeDelta.y = engine::theme().buttonHeight;
        // The difficulties are named where every screen names them.
        engine::Button& button = composedButton(
            row, "selectedDifficulty" + number, [this](int value) { selectedDifficulty(value); }, n);
        button.gameObject().rect().stretch();
        button.label()->gameObject().setName("selectedDifficultyDone" + number);
        // Difficulty n is kept at index n - 1, so difficulty 1 is in slot 0 and 8 in slot 7. A
        // ninth difficulty needs a larger kRows, or this write runs past the array.
        activeDifficultyDone_[static_cast<std::size_t>(n - 1)] = &row;
    }
}

void menuSelectDifficulty::refresh(const LanguageData& /*texts*/) {
    for (int n = Difficulty::Easy; n <= Difficulty::Zombies; ++n) {
        engine::GameObject& row = *activeDifficultyDone_[static_cast<std::size_t>(n - 1)];
        // The button must stay the row's first child, since it is found by position and not by
        // name.
        engine::GameObject& button = *row.child(0);
        const std::string label = shown(Map::selectedDifficulty(n));
        button.getComponent<engine::Button>()->label()->setText(label);
        if (screenReaderOn()) setSpoken(button, label);
    }
    // Rows are switched on before the hot-seat test, because a row hidden by an earlier refresh
    // would otherwise stay hidden once the kind of game changes.
    for (int n = Difficulty::Hard; n <= Difficulty::CustomGame; ++n)
        activeDifficultyDone_[static_cast<std::size_t>(n - 1)]->setActive(true);
    // A hot-seat game has no custom game.
    if (handler().typeOfGamePlaying == KindOfGame::HotSeat)
        activeDifficultyDone_[static_cast<std::size_t>(Difficulty::CustomGame - 1)]->setActive(false);
}

void menuSelectDifficulty::selectedDifficulty(int selectedDifficultyDone) {
    open(chooseDifficulty(handler(), selectedDifficultyDone), {.stopSound = false});
}

void menuSelectDifficulty::goBackToScreen() { open(difficultySetupOf(handler()), {.stopSound = false}); }

// Escape silences the sound before leaving, while the frame's back control lets it play on.
void menuSelectDifficulty::onEscape() {
    stopSound();
    goBackToScreen();
}
