#pragma once
// The one table of the game's screens: for each screen its id and object name, the builder that
// puts its component on its object, its refresh flag in the handler, the screen its Back leads to,
// and whether it is built yet. Navigation, the placeholders, the game scene and the sweep test all
// read it; rows are in ScreenId order.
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

const std::array<ScreenRow, kScreenCount>& screenTable();
inline const ScreenRow& screenRow(ScreenId id) { return screenTable()[indexOf(id)]; }
