/*
 * Asks before a world is deleted or left, then holds the player on the pop-up until the answer is
 * in. waiting_ ties the methods together: clickYes raises it and shuts the buttons, the other ways
 * out refuse while it is up, and everyFrame polls and lowers it.
 */
#include "screens/online/world_exit_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/base/question_popup.h"
#include "state/zimo_handler.h"

void WorldExitPopup::buildLayout(ScreenKit& kit) {
    QuestionPopup question = questionPopup(
        kit, gameObject(), titleKey_, messageKey_, {"clickNo", &LanguageData::_MULTIPL94, [this] { clickNo(); }},
        {"clickYes", &LanguageData::_MULTIPL93, [this] { clickYes(); }}, [this] { clickNo(); });
    title_ = &question.popup.title;
    no_ = &question.no;
    yes_ = &question.yes;
    // May come back null when the pop-up has no such icon, hence the check in answerable.
    close_ = question.popup.panel.findDeep("ExitIcon");
}

void WorldExitPopup::whenShown() {
    waiting_ = false;
    answerable(true);
}

void WorldExitPopup::refresh(const LanguageData& texts) { retitle(texts, *title_); }

void WorldExitPopup::answerable(bool answerable) {
    no_->setInteractable(answerable);
    yes_->setInteractable(answerable);
    if (close_) {
        if (auto* close = close_->getComponent<engine::Button>()) close->setInteractable(answerable);
    }
}

void WorldExitPopup::clickYes() {
    // Keeps a second Yes from posting the request twice, even when the call does not come through
    // the shut button.
    if (waiting_) return;
    worldexit::sendWorldExit(handler(), exit_);
    waiting_ = true;
    answerable(false);
}

void WorldExitPopup::clickNo() {
    // The world's fate is decided on the server once asked: the answer is awaited.
    if (waiting_) return;
    open(ScreenId::showGameMultiplayerOnlineCountriesSelect, {.stopSound = false});
}

void WorldExitPopup::onEscape() {
    if (waiting_) return;
    // clickNo lets the sound play on, so Escape has to stop it first.
    stopSound();
    clickNo();
}

void WorldExitPopup::everyFrame() {
    if (!waiting_) return;
    const worldexit::ExitAnswer answer = worldexit::readWorldExit(handler(), exit_);
    using Kind = worldexit::ExitAnswer::Kind;
    if (answer.kind == Kind::Waiting) return;
    waiting_ = false;
    answerable(true);
    if (answer.kind == Kind::ToHub) {
        handler().checkForCountDownInCountriesSelect = false;
        open(ScreenId::showGameStartMultiPlayerOnlineScreen);
    } else {
        showErrorMessage({answer.message, answer.returnCode});
    }
}
