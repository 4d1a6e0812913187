/*
 * Describes the turn-time menu to the shared WorldOptionMenu: its fields, its codes and how each
 * row is worded.
 */
#include "screens/online/menu_select_multiplayer_turn_time.h"

#include "multiplayer/multiplayer.h"
#include "state/codes/error_return_code.h"

const WorldOptionMenu::Look& menuSelectMultiplayerTurnTime::look() const {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const Look look{
        turnTimeFields(),
        "selectedTurnTime",
        kTurnTimeCodes,
        kOfferedTurnTimes,
        [](const LanguageData& t) { return t._select.InnerText() + " " + t._MULTIPL11.InnerText(); },
        // "Turn Time +5 minutes": the code's length after a plus sign.
        [](const LanguageData& t, int code) {
            return t._MULTIPL11.InnerText() + " +" + Multiplayer::selectedTurnTime(code);
        },
        false,
        ErrorReturnCode::OnlineTurnTimeMenu,
    };
    return look;
}
