#pragma once
// The look and the wait of the pop-ups of the game lobby that report the user's status in the
// world (the draw and the surrender): No, Escape and the close icon go back to the lobby; Yes
// writes the report and sends it, and the pop-up stays until the reply. An accepted report
// opens the pop-up's next screen; a fault or refusal shows its message once, puts the seats'
// statuses back as they were, and the lobby follows the message.
#include <array>

#include "screens/base/screen.h"

class StatusReportPopup : public Screen {
public:
    using Screen::Screen;

    void clickYes();
    void clickNo();

protected:
    // The pop-up's own flag: its report's reply is awaited.
    virtual bool& updateScreenFlag() = 0;
    // The message's key (the refresh may compose more around it).
    virtual ScreenKit::Key messageKey() const = 0;
    // Writes the report into the handler; false when there is nothing to send.
    virtual bool prepareReport() = 0;
    // Where an accepted report leads.
    virtual ScreenId afterReport() const = 0;

    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void everyFrame() override;
    void goBack() override { clickNo(); }

    engine::Text* message_ = nullptr;

private:
    std::array<int, 8> statusesBefore_{};
};
