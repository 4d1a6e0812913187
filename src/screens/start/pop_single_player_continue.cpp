/*
 * Asks whether to continue the stored single-player game and links each answer to its change of
 * state and next screen. Yes and No change the game through the single-player entry functions
 * before they open anything; the back control only navigates.
 */
#include "screens/start/pop_single_player_continue.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/base/question_popup.h"
#include "screens/start/single_player_entry.h"

void popSinglePlayerContinue::buildLayout(ScreenKit& kit) {
    // No (a new game) on the left, Yes (continue) on the right.
    QuestionPopup question =
        questionPopup(kit, gameObject(), &LanguageData::_MULTIPL1, &LanguageData::_hot_seat_game1,
                      {"clickNo", &LanguageData::_hot_seat_game2, [this] { clickNo(); }},
                      {"clickYes", &LanguageData::_CHOOSECOUNTY5, [this] { clickYes(); }}, [this] { goBackButton(); });
    question.no.label()->gameObject().setName("answerNo");
    question.yes.label()->gameObject().setName("answerYes");
}

// The game is continued before the pop-up opens, so the pop-up meets it already resumed.
void popSinglePlayerContinue::clickYes() {
    continueStoredGame(handler());
    open(ScreenId::popEnterGameMessage);
}

// The discard comes first, so the setup does not open on the stored game's state.
void popSinglePlayerContinue::clickNo() {
    discardStoredGameForNewOne(handler(), db());
    open(ScreenId::showGameStartNewSinglePlayer);
}

void popSinglePlayerContinue::goBackButton() { open(ScreenId::showGameStartScreen, {.stopSound = false}); }
