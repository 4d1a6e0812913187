#pragma once
// Asks a player who is not the world's creator whether to give up his seat in the world.
#include "screens/online/world_exit_popup.h"

class popMultiplayerLeaveWorld : public engine::ComponentOf<popMultiplayerLeaveWorld, WorldExitPopup> {
public:
    popMultiplayerLeaveWorld(ScreenContext& context, ScreenId id)
        : ComponentOf(context, id, worldexit::Exit::Leave, &LanguageData::_MULTIPL5, &LanguageData::_GAMEUPDATE1363) {}
};
