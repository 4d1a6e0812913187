#pragma once
// The custom game's menu of the United Nations: kept or removed (custom9).
#include "screens/start/sandbox_menu.h"

class menuSelectRemoveUnitedNations : public engine::ComponentOf<menuSelectRemoveUnitedNations, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    void makeSelection(int selectionOption) { choose(selectionOption); }

protected:
    const Look& look() const override;
};
