#include "screens/start/pop_multiplayer_continue.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/base/question_popup.h"
#include "screens/start/hot_seat_setup.h"

void popMultiplayerContinue::buildLayout(ScreenKit& kit) {
    // No (a new game) on the left, Yes (continue) on the right.
    QuestionPopup question =
        questionPopup(kit, gameObject(), &LanguageData::_MULTIPL2, &LanguageData::_hot_seat_game1,
                      {"clickNo", &LanguageData::_hot_seat_game2, [this] { clickNo(); }},
                      {"clickYes", &LanguageData::_CHOOSECOUNTY5, [this] { clickYes(); }}, [this] { goBackButton(); });
    question.no.label()->gameObject().setName("answerNo");
    question.yes.label()->gameObject().setName("answerYes");
}

// The lobby loads the seats from the stored record itself.
void popMultiplayerContinue::clickYes() { open(ScreenId::showGameMultiplayerLobby); }

void popMultiplayerContinue::clickNo() {
    discardStoredHotSeatGame(handler(), db());
    open(ScreenId::showGameStartNewMultiplayer);
}

void popMultiplayerContinue::goBackButton() { open(ScreenId::showGameStartScreen, {.stopSound = false}); }
