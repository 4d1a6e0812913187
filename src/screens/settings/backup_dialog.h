#pragma once
// What the save and the load dialog of the in-game menu share: a question with No and Yes, the
// close icon, the refusal while a hot-seat game is stored (once per showing), and the way back
// to the main screen. Each dialog gives its texts, its once-flag and what Yes does.
#include "screens/base/screen.h"

namespace engine {
class Button;
}

class BackupDialog : public Screen {
public:
    struct Texts {
        ScreenKit::Key title;
        ScreenKit::Key message;
    };
    BackupDialog(ScreenContext& context, ScreenId id, Texts texts, int screenNumber)
        : Screen(context, id), texts_(texts), screenNumber_(screenNumber) {}

    // Buttons.
    virtual void clickYes() = 0;
    void clickNo();

protected:
    BackupDialog(const BackupDialog&) = default;

    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { clickNo(); }

    // The dialog's static once-flag of the refusal.
    virtual bool& showErrorOnceFlag() = 0;
    // Yes is offered (the load needs a game in the backup).
    virtual bool offersYes() { return true; }
    // The dialog's own step of each showing, before the screen number is set.
    virtual void whenShownAlso() {}

private:
    Texts texts_;
    int screenNumber_;
    engine::Button* yes_ = nullptr;
};
