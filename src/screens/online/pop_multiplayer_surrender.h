#pragma once
// Asks whether the user gives up his seat; on Yes it is reported lost and, once the server has
// it, the online hub opens. A user without a seat in play has nothing to give up.
#include "screens/online/status_report_popup.h"

class popMultiplayerSurrender : public engine::ComponentOf<popMultiplayerSurrender, StatusReportPopup> {
public:
    // Its static is run state: a new scene starts without it.
    popMultiplayerSurrender(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateScreen = false; }

    // The report's reply is awaited.
    static inline bool updateScreen = false;

protected:
    bool& updateScreenFlag() override { return updateScreen; }
    ScreenKit::Key messageKey() const override { return &LanguageData::_MULTIPL181; }
    bool prepareReport() override;
    ScreenId afterReport() const override { return ScreenId::showGameStartMultiPlayerOnlineScreen; }
};
