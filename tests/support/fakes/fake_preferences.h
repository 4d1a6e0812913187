#pragma once
// Preferences in memory that count their saves.
#include "engine/services/memory_preferences.h"

namespace engine::testing {

class FakePreferences : public MemoryPreferences {
public:
    bool save() override {
        ++saves;
        return saveSucceeds;
    }

    int saves = 0;
    bool saveSucceeds = true;
};

}  // namespace engine::testing
