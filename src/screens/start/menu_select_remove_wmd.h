#pragma once
// The custom game's menu of weapons of mass destruction: kept or removed (custom8).
#include "screens/start/sandbox_menu.h"

class menuSelectRemoveWMD : public engine::ComponentOf<menuSelectRemoveWMD, SandboxMenu> {
public:
    using ComponentOf::ComponentOf;
    void makeSelection(int selectionOption) { choose(selectionOption); }

protected:
    const Look& look() const override;
};
