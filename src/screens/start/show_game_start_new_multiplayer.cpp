/*
 * Shows the hot-seat setup as a scrolling form whose row texts come from the handler's fields. A
 * choice menu returns here after its choice, and refresh writes the four values again, so the rows
 * themselves hold no choice. The start button asks checkHotSeatSetup first, and startHotSeatGame
 * runs just when that gives no refusal. The country selection opens after the game has been
 * started in the handler and database.
 */
#include "screens/start/show_game_start_new_multiplayer.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "news/sound.h"
#include "screens/start/hot_seat_setup.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr int kSetupSound = OtherSound::Waiting16;

using Self = showGameStartNewMultiplayer;

// "N " before the text of a count, or the text alone while none is chosen.
std::string counted(int count, const LanguageText& text) {
    // Anything below 1 counts as not chosen, so 0 or a negative number is not displayed; 3 gives
    // "3 " and then the text.
    return count < 1 ? text.InnerText() : std::to_string(count) + " " + text.InnerText();
}

}  // namespace

void Self::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_MULTIPL2, [this] { goBackScreen(); });
    frame.title.gameObject().setName("settings_top_txt");

    // The start button holds the bottom of the page; the form scrolls above it.
    form_.build(frame.body, "scrollViewCheck");
    form_.subtitle(kit, "subTitleTop", &LanguageData::_sandbox_2);
    engine::GameObject& content = form_.content();
    // The caption key is null because refresh puts the number and its wording together in the
    // value text.
    humans_ = form_.row(kit, content, "select_human_players", "loadMenuHumanSelection", nullptr,
                        "select_human_players_txt", [this] { loadMenuHumanSelection(); });
    // The computer countries follow from the players: shown, not chosen.
    computers_ =
        form_.row(kit, content, "select_computer_players", {}, nullptr, "select_computer_players_txt", nullptr);
    difficulty_ = form_.row(kit, content, "select_difficulty", "loadMenuSelectDifficulty", &LanguageData::_difficulty,
                            "select_difficulty_txt", [this] { loadMenuSelectDifficulty(); });
    scenario_ = form_.row(kit, content, "scenario_select", "loadMenuSelectScenario", &LanguageData::_SCENARIO,
                          "scenario_select_txt", [this] { loadMenuSelectScenario(); });
    form_.startButton(kit, frame.body, "loadMultiplayerCountriesSelect", "start_game_txt", &LanguageData::_start_game,
                      [this] { loadMultiplayerCountriesSelect(); });
}

void Self::whenShown() {
    // Once a run, as if the screen had just been made: before the stored settings are loaded.
    if (!choicesCleared_) {
        // Kept in a member, so later showings, such as the return from a choice menu, skip the
        // clearing and keep what was chosen.
        choicesCleared_ = true;
        clearHotSeatSetupChoices(handler());
    }
    form_.scrollToTop();
    clearErrorCodes();
    prepareHotSeatSetup(handler(), db());
    playScreenSound(kSetupSound, true);
}

void Self::setRow(const SetupFormRow& row, const std::string& value) const {
    // The four rows all go through here, so shown() and the current state of the screen reader
    // apply to each value alike.
    SetupForm::setValue(row, shown(value), screenReaderOn());
}

void Self::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    setRow(humans_, counted(h.playersPlaying, texts._MULTIPL8));
    setRow(computers_, counted(h.AIPlayersSelect, texts._MULTIPL9));
    setRow(difficulty_, Map::selectedDifficulty(h.selectedDifficultyDone));
    setRow(scenario_, Map::selectedGameScenario(h.gameScenario, h.customScenarioSet));
    // Read at every refresh and not just in buildLayout, so the form follows a later change of
    // isFontLTR.
    form_.readFrom(h.isFontLTR);
}

void Self::loadMultiplayerCountriesSelect() {
    // Tests whether there is a refusal, not the number in it, so a message numbered 0 would refuse
    // as well. The return leaves before startHotSeatGame, so a refused setup starts nothing.
    if (const std::optional<int> refusal = checkHotSeatSetup(handler())) {
        showErrorMessage({*refusal, ErrorReturnCode::NewMultiplayer}, {.stopSound = false});
        return;
    }
    startHotSeatGame(handler(), db());
    open(ScreenId::showGameMultiplayerCountriesSelect);
}
