/*
 * Runs the life of a screen from the engine's callbacks and moves the player between screens. A
 * refresh goes through shared flags in the handler: open() or refreshNow() raises the target's
 * flag, the language manager calls ChangeLanguage() on the registered screens, and a screen with
 * its flag raised rebuilds. What a target reads must be written before it is opened, because its
 * refresh normally runs inside the call that shows it.
 */
#include "screens/base/screen.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/core/input.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "text/language.h"

const ScreenRow& Screen::row() const { return context_->row(id_); }

PlayerSettingsData& Screen::settings() const { return context_->saves->PlayerSettings(); }

void Screen::ChangeLanguage(const LanguageData& languageData) {
    if (!refreshesAlways()) {
        const ScreenFlag flag = row().flag;
        // A screen whose row names no flag stops here at every call, unless it refreshes always.
        if (!flag || !(handler().*flag)) return;
        // Lowered before refresh() runs, so a request raised during the refresh is kept for the
        // next call.
        handler().*flag = false;
    }
    ++refreshCount_;
    // Set before refresh(), because shown() reads this global to choose the direction of a text.
    Language::GlobalLanguageVariable = settings().langID;
    const int current = Language::GlobalLanguageVariable;
    kit_.applyDirection(!handler().isFontLTR);
    kit_.applyTexts(languageData, current);
    if (screenReaderOn()) kit_.applySpoken(languageData, current);
    refresh(languageData);
}

void Screen::onCreate() {
    buildLayout(kit_);
    language().languageChangeBases.push_back(this);
}

void Screen::onEnable() {
    kit_.resetScrolls();
    // Before the rows of this showing are cloned from their templates.
    kit_.applyDirection(!handler().isFontLTR);
    whenShown();
    // whenShown may already have moved on to another screen.
    if (refreshesWhenShown() && gameObject().activeInHierarchy()) language().updateScreenLanguage();
    // This runs even when whenShown() has already hidden the screen.
    if (!shownOnce_) {
        // Set before the call, so firstShowing() does not run again if it causes another showing.
        shownOnce_ = true;
        firstShowing();
    }
}

void Screen::onUpdate() {
    if (showDueSaveNotice()) return;
    if (engine().input().getKeyDown(engine::Key::Escape)) {
        onEscape();
        // Escape usually opens another screen and so hides this one; polling on would act for a
        // screen no longer shown.
        if (!gameObject().activeInHierarchy()) return;
    }
    everyFrame();
}

void Screen::onDisable() {
    kit_.destroyClones();
    whenHidden();
}

void Screen::goBack() { open(row().back); }

bool Screen::takeRefreshRequest(bool& request) {
    if (!request) return false;
    // Cleared through the reference before the refresh, so a request raised while refreshing is
    // still there at the next poll.
    request = false;
    refreshNow();
    return true;
}

void Screen::open(ScreenId target, Opening how) {
    if (how.stopSound) stopSound();
    const ScreenFlag flag = context_->row(target).flag;
    if (how.setFlag && flag) handler().*flag = true;
    // Going on would switch this object on and then off, leaving the screen hidden.
    if (target == id_) {
        language().updateScreenLanguage();
        return;
    }
    if (engine::GameObject* object = context_->object(target)) object->setActive(true);
    gameObject().setActive(false);
}

void Screen::refreshNow(ScreenId target) {
    if (const ScreenFlag flag = context_->row(target).flag) handler().*flag = true;
    language().updateScreenLanguage();
}

// Saving is watched by the save manager, whoever saved; the player hears of it on the first screen
// that the pop-up can come back to, so that a failed save is never passed over in silence.
bool Screen::showDueSaveNotice() {
    if (!context_->saves || !context_->saves->saveNoticeDue()) return false;
    const std::optional<int> returnCode = context_->errorPopup.returnCodeOf(id_);
    if (!returnCode || !aloneOnScreen()) return false;
    // Taken only after both checks, so a notice that cannot be shown yet stays due for a later
    // frame or another screen.
    const std::optional<SaveNotice> notice = context_->saves->takeSaveNotice();
    showErrorMessage({notice == SaveNotice::Failing ? ErrorMessageCode::SaveFailing : ErrorMessageCode::SaveWorksAgain,
                      *returnCode});
    return true;
}

bool Screen::aloneOnScreen() const {
    // Null entries are skipped. The map has its own field in the context and is not looked at
    // here.
    for (engine::GameObject* object : context_->objects)
        if (object && object != &gameObject() && object->activeInHierarchy()) return false;
    return true;
}

void Screen::showErrorMessage(const ErrorPopupArgs& args, Opening how) {
    // The codes are written first, since the pop-up refreshes while it is being opened.
    context_->errorPopup.receive(*context_, args);
    open(ScreenId::popErrorShow, how);
}

void Screen::clearErrorCodes() const { context_->errorPopup.receive(*context_, ErrorPopupArgs{}); }

void Screen::showOnly(ScreenId target) const {
    if (engine::GameObject* object = context_->object(target)) object->setActive(true);
}

std::string Screen::shown(const std::string& text) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
}

std::string Screen::shown(const LanguageData& texts, ScreenKit::Key key) { return shown((texts.*key).InnerText()); }

// Attachment is tested first, so engine() is not asked for by a screen outside a running scene.
bool Screen::screenReaderOn() const { return attached() && engine().services().screenReader().isOn(); }

void Screen::stopSound() { SoundManager::StopSound(); }

void Screen::playScreenSound(int op, bool looping) {
    startRoutine(SoundManager::PlaySoundThread(Sound::GetOthersSoundByOP(op), looping));
}

void Screen::setSpoken(engine::GameObject& control, const std::string& text) {
    auto* label = control.getComponent<engine::ScreenReaderLabel>();
    if (!label) label = &control.addComponent<engine::ScreenReaderLabel>();
    label->text = text;
}
