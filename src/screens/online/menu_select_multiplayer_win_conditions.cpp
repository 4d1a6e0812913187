/*
 * Describes the win-conditions menu to the shared WorldOptionMenu: its fields, its codes and the
 * text of each row.
 */
#include "screens/online/menu_select_multiplayer_win_conditions.h"

#include "multiplayer/multiplayer.h"
#include "state/codes/error_return_code.h"

const WorldOptionMenu::Look& menuSelectMultiplayerWinConditions::look() const {
    // A function-local static, so one Look is built on first use and the returned reference
    // outlives the call.
    static const Look look{
        winConditionFields(),
        "selectedWinConditions",
        kWinConditionCodes,
        kOfferedWinConditions,
        [](const LanguageData& t) { return t._select.InnerText() + " " + t._GAMEUPDATE1284.InnerText(); },
        // The codes past the offered ones have no text.
        [](const LanguageData&, int code) {
            return code <= kOfferedWinConditions ? Multiplayer::selectedWinConditions(code) : std::string();
        },
        true,
        ErrorReturnCode::OnlineWinConditionsMenu,
    };
    return look;
}
