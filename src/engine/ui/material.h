#pragma once
// How a mesh graphic is filled: a named shader and its parameters. Graphics hold materials by
// shared pointer, so many shapes can share one and a colour change reaches them all without
// rebuilding any geometry.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

namespace shaders {
inline constexpr std::string_view uiDefault = "UI/Default";
inline constexpr std::string_view countryColor = "Map/CountryColorShader";  // fill plus border
inline constexpr std::string_view gradient = "Map/Gradient";                // two-colour, rounded
}  // namespace shaders

// Whether a backend knows how to draw with the shader of this name.
bool isKnownShader(std::string_view name);

struct Material {
    std::string shader{shaders::uiDefault};
    Color fillColor = Color::white();
    Color borderColor = Color::black();
    float borderSize = 0.0f;
    Color gradientStart = Color::white();
    Color gradientEnd = Color::white();
    float cornerRadius = 0.0f;
};

}  // namespace engine
