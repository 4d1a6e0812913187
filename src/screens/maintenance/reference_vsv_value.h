#pragma once
// A developer's check that components on an object start: when activated it writes 2 and 3 to the
// debug log, and does nothing else.
#include "engine/core/component.h"

class ReferenceVSVAlue : public engine::ComponentOf<ReferenceVSVAlue> {
public:
    void onEnable() override;
};
