#pragma once
// Asks the world's creator whether to delete the world that has not started.
#include "screens/online/world_exit_popup.h"

class popMultiplayerDeleteWorld : public engine::ComponentOf<popMultiplayerDeleteWorld, WorldExitPopup> {
public:
    popMultiplayerDeleteWorld(ScreenContext& context, ScreenId id)
        : ComponentOf(context, id, worldexit::Exit::Delete, &LanguageData::_GAMEUPDATE1311,
                      &LanguageData::_GAMEUPDATE1312) {}

protected:
    void retitle(const LanguageData& texts, engine::Text& title) override;
};
