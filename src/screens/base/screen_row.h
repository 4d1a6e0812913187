#pragma once
// One row of the game's screen table: a screen's id and object name, the builder that puts its
// component on its object, its refresh flag in the handler, the screen its Back leads to, and
// whether it is built yet. The table itself lives on the top floor beside the game scene (it names
// every screen); the screen base reads its rows through the ScreenContext.
#include <array>
#include <string_view>

#include "screens/base/screen_id.h"

namespace engine {
class GameObject;
}
class Zimo_Handler;
struct ScreenContext;

using ScreenFlag = bool Zimo_Handler::*;

enum class ScreenKind {
    Built,
    // Stands in for a screen a later part of the game builds: it records its showings, says it is
    // not built yet, and leads back to its parent.
    Placeholder,
};

struct ScreenRow {
    ScreenId id;
    std::string_view objectName;
    // Adds the screen's component to its object (before the scene's creation steps run).
    void (*build)(engine::GameObject& object, ScreenContext& context);
    // The refresh flag; null for a screen without one (the credits).
    ScreenFlag flag;
    // Where Back and Escape lead as a rule (a screen may lead elsewhere).
    ScreenId back;
    ScreenKind kind;
};

// Every screen's row, in ScreenId order.
using ScreenRows = std::array<ScreenRow, kScreenCount>;
