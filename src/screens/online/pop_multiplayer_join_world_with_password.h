#pragma once
// The password of a world that asks for one: typed (shown masked), then the join is sent and the
// worlds lobby, shown again, waits for its answer.
#include <optional>

#include "screens/base/screen.h"
#include "screens/online/online_input_popup.h"

class popMultiplayerJoinWorldWithPassword : public engine::ComponentOf<popMultiplayerJoinWorldWithPassword, Screen> {
public:
    using ComponentOf::ComponentOf;

    // Confirm: the password as typed (it may be empty) goes with the join.
    void UpdateData();
    // Close: back to the lobby, nothing sent.
    void goBackButton();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackButton(); }

private:
    std::optional<OnlineInputPopup> popup_;
    bool rightToLeft_ = false;
};
