/*
 * Draws the form for a new online world from the choices held in Zimo_Handler, so the menus it
 * opens can change them and refresh() only has to read them back. createWorld() starts the request
 * and notes in waitingForWorld_ whether one is under way; everyFrame() then polls for the outcome
 * through takeAnswer(). The handler's createWorldStatus carries that outcome, whether it comes
 * from the server or from the form's own checks. takeAnswer() puts it back to Idle before acting
 * on it, so one outcome opens one screen or one message.
 */
#include "screens/online/show_game_multiplayer_online_create_world.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "multiplayer/multiplayer.h"
#include "news/sound.h"
#include "screens/base/title_bar_icon.h"
#include "screens/online/create_world_form.h"
#include "screens/online/create_world_texts.h"
#include "screens/online/request_faults.h"
#include "screens/shared/help_cards.h"
#include "screens/shared/sandbox_texts.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using Self = showGameMultiplayerOnlineCreateWorld;
using L = LanguageData;

constexpr int kCreateWorldSound = OtherSound::Waiting13;
constexpr const char* kHelpIcon = "Sprites/drawable-xxxhdpi/icon_question";
// Room for the summary's heading and its ten lines.
constexpr float kSummaryHeight = 760.0f;

}  // namespace

void Self::buildLayout(ScreenKit& kit) {
    // The title is composed in the refresh.
    auto frame = kit.frame(gameObject(), &L::_MULTIPL2, [this] { goBackScreen(); });
    title_ = &frame.title;
    title_->gameObject().setName("settings_top_txt");
    titleBarIconButton(kit, frame, "showMultiplayerInformation", &L::_information, kHelpIcon,
                       [this] { showMultiplayerInformation(); });

    // The start button holds the bottom of the page; the form scrolls above it.
    form_.build(frame.body, "scrollViewCheck");
    form_.subtitle(kit, "subTitleTop", &L::_sandbox_2);
    engine::GameObject& content = form_.content();
    // Rows given nullptr in place of a language text get no fixed label here, so the value set in
    // refresh() has to say what it is about: this one is filled by counted() from the number of
    // players and _MULTIPL8.
    humans_ = form_.row(kit, content, "select_human_players", "loadMenuHumanSelection", nullptr,
                        "select_human_players_txt", [this] { loadMenuHumanSelection(); });
    // The computer countries follow from the players: shown, not chosen.
    computers_ =
        form_.row(kit, content, "select_computer_players", {}, nullptr, "select_computer_players_txt", nullptr);
    aggressiveness_ =
        form_.row(kit, content, "select_ai_aggressiveness", "loadMenuSelectAIAggressiveness", &L::_sandbox_7,
                  "select_ai_aggressiveness_txt", [this] { loadMenuSelectAIAggressiveness(); });
    turnTime_ = form_.row(kit, content, "select_turn_time", "selectTurnTime", &L::_MULTIPL11, "select_turn_time_txt",
                          [this] { selectTurnTime(); });
    winConditions_ = form_.row(kit, content, "select_win_conditions", "selectWinConditions", &L::_GAMEUPDATE1284,
                               "select_win_conditions_txt", [this] { selectWinConditions(); });
    weapons_ = form_.row(kit, content, "select_remove_wmd", "loadMenuSelectAllowWMD", nullptr, "select_remove_wmd_txt",
                         [this] { loadMenuSelectAllowWMD(); });
    unitedNations_ =
        form_.row(kit, content, "select_remove_united_nations", "loadMenuSelectAllowUnitedNations", nullptr,
                  "select_remove_united_nations_txt", [this] { loadMenuSelectAllowUnitedNations(); });
    scenario_ = form_.row(kit, content, "scenario_select", "loadMenuSelectScenario", &L::_GAMEUPDATE1314,
                          "scenario_select_txt", [this] { loadMenuSelectScenario(); });
    password_ = form_.row(kit, content, "select_world_password", "setWorldPassword", nullptr,
                          "select_world_password_txt", [this] { setWorldPassword(); });

    const engine::Theme& th = engine::theme();
    // The summary is part of the scrolled content, while the start button is a child of the
    // frame's body. Its height is fixed, so long text wraps and then shrinks from th.body to
    // th.small at the least; more lines in the summary call for a larger kSummaryHeight.
    summary_ = &kit.text(content, "worldSummaryTxt", th.body);
    summary_->alignment = engine::TextAlignment::UpperLeft;
    summary_->wrap = true;
    summary_->autoSize = true;
    summary_->minSize = th.small;
    summary_->maxSize = th.body;
    summary_->gameObject().rect().sizeDelta.y = kSummaryHeight;

    form_.startButton(kit, frame.body, "createWorld", "start_game_txt", &L::_start_game, [this] { createWorld(); });
}

void Self::whenShown() {
    form_.scrollToTop();
    playScreenSound(kCreateWorldSound, true);
    clearErrorCodes();
    prepareCreateWorldForm(handler(), db());
    handler().showScreenNumber = ScreenNumber::CreateWorld;
}

// Puts the value through shown(), as is done for the title and the summary, and tells the row
// whether a screen reader is on, so refresh() need not repeat either for its nine rows.
void Self::setRow(const SetupFormRow& row, const std::string& value) const {
    SetupForm::setValue(row, shown(value), screenReaderOn());
}

void Self::refresh(const LanguageData& texts) {
    namespace T = create_world_texts;
    // Held as const: drawing the form must not alter a choice.
    const Zimo_Handler& h = handler();
    title_->setText(shown(texts._GAMEUPDATE1272.InnerText() + " " + texts._MULTIPL2.InnerText()));
    setRow(humans_, T::counted(h.playersPlaying, texts._MULTIPL8));
    setRow(computers_, T::counted(h.AIPlayersSelect, texts._MULTIPL9));
    setRow(aggressiveness_, Map::selectedAIAggressiveness(h.custom1));
    setRow(turnTime_, Multiplayer::selectedTurnTime(h.selectedTurnTime));
    setRow(winConditions_, Multiplayer::selectedWinConditions(h.selectedWinConditions));
    setRow(weapons_, sandbox_texts::massDestructionSetting(texts, h.custom8));
    setRow(unitedNations_, sandbox_texts::unitedNationsSetting(texts, h.custom9));
    setRow(scenario_, Map::selectedGameScenario(h.gameScenario, h.customScenarioSet));
    setRow(password_, T::passwordSetting(texts, h.worldPassword));
    // An online world offers no scenario.
    scenario_.row->setActive(false);
    summary_->setText(shown(T::summary(texts, h)));
    form_.readFrom(h.isFontLTR);
}

void Self::selectTurnTime() {
    // Stored before the menu opens, so that it cannot overwrite what is picked there.
    // selectWinConditions() and setWorldPassword() keep the same order.
    handler().selectedTurnTime = 0;
    open(ScreenId::menuSelectMultiplayerTurnTime);
}

void Self::selectWinConditions() {
    handler().selectedWinConditions = 0;
    open(ScreenId::menuSelectMultiplayerWinConditions);
}

void Self::setWorldPassword() {
    clearWorldPassword(handler());
    open(ScreenId::popMultiplayerSetWorldPassword);
}

void Self::showMultiplayerInformation() {
    // open() takes only the id of the card, so the caller and the kind of help travel through the
    // handler and have to be there first.
    handler().optionInformationScreen = HelpCaller::CreateOnlineWorld;
    handler().optionInformationType = HelpOption::Screen;
    open(ScreenId::popOptionInformation);
}

// The result decides how takeAnswer() goes on. True makes it follow the request's progress first;
// false sends it straight to createWorldStatus, where a refusal by the form's own checks is found.
void Self::createWorld() {
    // A second press while a request is on its way sends it again.
    waitingForWorld_ = startCreateWorld(handler(), db());
}

// Stops following the request before leaving; the choices in the handler stay as they are.
void Self::goBackScreen() {
    waitingForWorld_ = false;
    open(ScreenId::showGameStartMultiPlayerOnlineScreen);
}

void Self::everyFrame() { takeAnswer(); }

// Works in two stages. While a request is out, requestProgress() judges createWorldStatus together
// with createWorldUnused, and nothing happens until it stops waiting; a fault ends there with its
// own message. After that, or with no request out, the status itself counts: Idle or lower means
// nothing to report, Created opens the countries selection, and other values above Idle are looked
// up as messages.
void Self::takeAnswer() {
    Zimo_Handler& h = handler();
    if (waitingForWorld_) {
        const RequestProgress progress = requestProgress(h.createWorldStatus, h.createWorldUnused);
        if (progress.waiting()) return;
        // Dropped before the kind of answer is looked at, so that neither a fault nor a normal
        // answer leaves the next frame polling a finished request.
        waitingForWorld_ = false;
        if (progress.kind == RequestProgress::Kind::Fault) {
            // Nothing usable came: the world and seats stay as they are and the player may send
            // again from the form.
            h.createWorldStatus = CreateWorldStatus::Idle;
            const CreateWorldMessage fault = createWorldFault(progress.message);
            showErrorMessage({fault.message, fault.returnCode});
            return;
        }
    }
    const int status = h.createWorldStatus;
    if (status <= CreateWorldStatus::Idle) return;
    // The value lives on in status. Without this reset the next frame would find the same outcome
    // and open the screen or the message again.
    h.createWorldStatus = CreateWorldStatus::Idle;
    if (status == CreateWorldStatus::Created) {
        open(ScreenId::showGameMultiplayerOnlineCountriesSelect);
        return;
    }
    const std::optional<CreateWorldMessage> message = createWorldMessage(status);
    showErrorMessage({message->message, message->returnCode});
}
