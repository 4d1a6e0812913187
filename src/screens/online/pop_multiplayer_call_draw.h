#pragma once
// Asks whether the world is to end as a draw; on Yes every seat is reported as a draw and, once
// the server has it, the end lobby opens.
#include "screens/online/status_report_popup.h"

class popMultiplayerCallDraw : public engine::ComponentOf<popMultiplayerCallDraw, StatusReportPopup> {
public:
    // Its static is run state: a new scene starts without it.
    popMultiplayerCallDraw(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateScreen = false; }

    // The report's reply is awaited.
    static inline bool updateScreen = false;

protected:
    bool& updateScreenFlag() override { return updateScreen; }
    ScreenKit::Key messageKey() const override { return &LanguageData::_GAMEUPDATE1393; }
    bool prepareReport() override;
    ScreenId afterReport() const override { return ScreenId::showGameMultiplayerOnlineEndLobby; }
    void refresh(const LanguageData& texts) override;
};
