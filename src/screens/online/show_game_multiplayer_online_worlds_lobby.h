#pragma once
// Not built yet: a placeholder carrying what other screens write on it.
#include "screens/base/placeholder_screen.h"

class showGameMultiplayerOnlineWorldsLobby
    : public engine::ComponentOf<showGameMultiplayerOnlineWorldsLobby, PlaceholderBase> {
public:
    using ComponentOf::ComponentOf;

    // Raised before the lobby is opened so that it loads its worlds again.
    static inline bool updateData = false;
};
