/*
 * Joins translated phrases and formatted figures into the end screen's title, outcome and score
 * block. The outcome takes one of three forms: a zombies game is decided by survival, another game
 * by its loss status, and whatever remains reads as a win with its figures.
 */
#include "screens/end/end_texts.h"

#include "state/codes/difficulty.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "text/language_data.h"
#include "turn/player.h"

namespace {

constexpr int kLost = 1;

}  // namespace

std::string endTitle(const LanguageData& texts, int TurnPassX, int startYear) {
    return texts.app_name.InnerText() + " - " + Functions::showGameDate(TurnPassX, startYear);
}

std::string endOutcomeText(const LanguageData& texts, const Zimo_Handler& h, EndFigures figures) {
    // Comes before the loss test because a zombies game without the lost status still reads as
    // lost when the cure's turn isn't reached or no civilians are left.
    if (h.DifficultyX == Difficulty::Zombies) {
        if (!zombiesSurvived(h.GameEndStatus, h.TurnPassX, h.CiviliansX))
            return texts._game_restart4.InnerText() + "\r\n" + texts._new_update36.InnerText() + "\r\n" +
                   texts._new_update37.InnerText();
        return texts._achievements7.InnerText() + "\r\n" + texts._new_update35.InnerText();
    }
    if (h.GameEndStatus == kLost) return texts._game_restart4.InnerText() + "\r\n" + Player::LostReasons(h.GameEndType);
    return texts._achievements7.InnerText() + "\r\n" + texts._GAMEDETX453.InnerText() + ": " +
           std::to_string(figures.owned) + "\r\n" + texts._rpland.InnerText() + ": " +
           Functions::getFormatedAmount(figures.land) + " km\r\n" + texts._GAMEDETX2.InnerText() + ": " +
           Functions::getFormatedAmountLong(h.CiviliansX);
}

// Prints TurnPassX as a plain number, whereas endTitle makes a date of the turns passed.
std::string endScoreText(const LanguageData& texts, const Zimo_Handler& h, EndFigures figures) {
    return Player::GameScoreText(h.ScoreX, h.GameEndStatus, figures.owned) + "\r\n" + texts._difficulty.InnerText() +
           ": " + Player::GameDifficulty(h.DifficultyX) + "\r\n" + texts._GAMEDETX450.InnerText() + ": " +
           Functions::getFormatedAmount(h.ScoreX) + "\r\n" + texts._GAMEDETX455.InnerText() + ": " +
           Functions::getFormatedAmount(h.TurnPassX);
}
