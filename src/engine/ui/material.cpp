/*
 * Checks a shader name against a fixed list by exact match, so a new shader must be added here
 * too.
 */
#include "engine/ui/material.h"

#include <algorithm>
#include <array>

namespace engine {

bool isKnownShader(std::string_view name) {
    constexpr std::array known{shaders::uiDefault, shaders::countryColor, shaders::gradient};
    return std::find(known.begin(), known.end(), name) != known.end();
}

}  // namespace engine
