#pragma once
// Not built yet: a placeholder carrying what other screens write on it.
#include "screens/base/placeholder_screen.h"

class showGameMultiplayerOnlineWorldsLobby
    : public engine::ComponentOf<showGameMultiplayerOnlineWorldsLobby, PlaceholderBase> {
public:
    // Its static is run state: a new scene starts without it.
    showGameMultiplayerOnlineWorldsLobby(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateData = false;
    }

    // Raised before the lobby is opened so that it loads its worlds again.
    static inline bool updateData = false;
};
