#pragma once
// The base of every screen, menu and pop-up of the game scene.
//
// Life of a screen:
//   created  (onCreate)  buildLayout() makes the layout in code with the screen kit, then the
//                        screen registers once with the language manager;
//   shown    (onEnable)  scrolled lists back to the top, whenShown() (the screen's per-show steps,
//                        in order), then Language::updateScreenLanguage() unless the screen says
//                        it rebuilds in its first frame instead (refreshesWhenShown); at the first showing of
//                        a run firstShowing() follows, after the refresh the showing caused. All of
//                        it runs inside the show call, so a target refreshes while its opener is
//                        still shown;
//   refresh  (ChangeLanguage)  while the screen's refresh flag is clear nothing changes, not even
//                        the current language. When set: the flag is cleared, the current language
//                        is set from the player's langID, every text the kit bound to a key is set
//                        (through checkLanguageDirection), and, while the screen reader is on, every
//                        spoken label; then refresh() computes what the screen shows;
//   each frame (onUpdate)  a save notice that is due (a save failed, or works again after
//                        failing) is shown in the error pop-up instead, when this screen is the
//                        only one shown and the pop-up's Close can open it again; else Escape (a
//                        one-frame edge) runs onEscape(), then everyFrame() polls; a screen shown in
//                        frame N first updates in frame N + 1;
//   hidden   (onDisable) the rows the kit cloned are destroyed, then whenHidden().
//
// A screen's statics are run state: its constructor, run once each time the scene is built,
// resets them.
#include <string>

#include "engine/core/component.h"
#include "screens/base/screen_context.h"
#include "screens/base/screen_id.h"
#include "screens/base/screen_kit.h"
#include "text/language_change_base.h"

struct PlayerSettingsData;
struct ScreenRow;

class Screen : public engine::Component, public ILanguageChangeBase {
public:
    Screen(ScreenContext& context, ScreenId id) : context_(&context), id_(id) {}

    ScreenId id() const { return id_; }
    const ScreenRow& row() const;
    // What the kit bound (read by the sweep over every screen).
    const ScreenKit& kit() const { return kit_; }
    // How many refreshes acted (flag set, or every call for a screen that always refreshes).
    int refreshCount() const { return refreshCount_; }

    void ChangeLanguage(const LanguageData& languageData) final;

    void onCreate() final;
    void onEnable() final;
    void onUpdate() final;
    void onDisable() final;

protected:
    Screen(const Screen&) = default;

    // --- what a screen gives -------------------------------------------------------------------
    virtual void buildLayout(ScreenKit& kit) = 0;
    virtual void whenShown() {}
    virtual void refresh(const LanguageData& /*texts*/) {}
    virtual void firstShowing() {}
    virtual void everyFrame() {}
    // Escape: as a rule Back.
    virtual void onEscape() { goBack(); }
    virtual void whenHidden() {}
    // The start screen and the waiting screen refresh at every call, without a flag.
    virtual bool refreshesAlways() const { return false; }
    // Whether being shown asks the language manager for a refresh at once. A screen that only
    // raises its own refresh request when shown rebuilds in its first frame instead.
    virtual bool refreshesWhenShown() const { return true; }
    // Back: stop the sound and open the table's parent.
    virtual void goBack();

    // --- opening another screen ------------------------------------------------------------------
    struct Opening {
        bool stopSound = true;
        bool setFlag = true;
    };
    // Stops the sound (unless told not to), sets the target's refresh flag (unless told not to),
    // shows the target and hides this screen. The caller writes the target's parameters first.
    // Opening this screen itself only refreshes it.
    void open(ScreenId target, Opening how);
    void open(ScreenId target) { open(target, Opening{}); }
    // Opens a screen that takes what it needs in an argument struct: `Target::receive` writes
    // `args` into the fields the target reads, then the target opens as above.
    template <class Target>
    void open(const typename Target::Args& args, Opening how) {
        Target::receive(*context_, args);
        open(Target::kId, how);
    }
    template <class Target>
    void open(const typename Target::Args& args) {
        open<Target>(args, Opening{});
    }
    // Asks for `target`'s refresh now: sets its refresh flag and asks every registered screen to
    // refresh (only the flagged ones act).
    void refreshNow(ScreenId target);
    void refreshNow() { refreshNow(id_); }
    // Reports through the error pop-up: writes the message and return codes, then opens the
    // pop-up as above.
    void showErrorMessage(const ErrorPopupArgs& args, Opening how);
    void showErrorMessage(const ErrorPopupArgs& args) { showErrorMessage(args, Opening{}); }
    // Both of the pop-up's codes back to none, as a sender does each time it is shown.
    void clearErrorCodes() const;
    // Shows a screen without hiding this one (a pop-up over it, the map).
    void showOnly(ScreenId target) const;

    // A screen's own refresh request (a static or field flag other screens raise): when raised,
    // takes it down, sets this screen's refresh flag and asks every registered screen to refresh,
    // so this one rebuilds once. Returns whether it was raised.
    bool takeRefreshRequest(bool& request);

    // Another screen's component (its statics and fields other screens write).
    template <class T>
    T& screen(ScreenId target) const {
        return *context_->object(target)->template getComponent<T>();
    }

    // --- what a screen uses ----------------------------------------------------------------------
    ScreenContext& context() const { return *context_; }
    Zimo_Handler& handler() const { return *context_->handler; }
    Language& language() const { return *context_->language; }
    SaveManager& saves() const { return *context_->saves; }
    Database& db() const { return *context_->db; }
    const Configuration& config() const { return *context_->config; }
    PlayerSettingsData& settings() const;
    ScreenKit& kit() { return kit_; }

    // A text for display in the current language (escapes resolved, right to left shaped).
    static std::string shown(const std::string& text);
    // The text of a key in the current language, for display.
    static std::string shown(const LanguageData& texts, ScreenKit::Key key);
    bool screenReaderOn() const;
    static void stopSound();
    // Starts a screen sound (a Sound::GetOthersSoundByOP number) on the shared player.
    void playScreenSound(int op, bool looping);
    // Sets the spoken label of a control (created when missing).
    static void setSpoken(engine::GameObject& control, const std::string& text);

private:
    bool showDueSaveNotice();
    bool aloneOnScreen() const;

    ScreenContext* context_;
    ScreenId id_;
    ScreenKit kit_;
    bool shownOnce_ = false;
    int refreshCount_ = 0;
};
