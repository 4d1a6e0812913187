#pragma once
// Layout pieces the diplomacy screens share: a text that shrinks to its box, and a screen's
// animation player with the sheets the game ships.
#include "engine/ui/text.h"

class GifDataContainer;
class GifPlayer;
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace diplomacylayout {

// Shrinks from `size` down to half the theme's small size to stay inside its box.
engine::Text& fitted(engine::Text& text, int size, bool wrap, engine::TextAlignment alignment);

struct Animation {
    GifPlayer& player;
    GifDataContainer& sheets;
};
// A band of the player's box size under parent, the player centred in it; the sheets go on the
// screen's own object.
Animation animationBand(engine::GameObject& parent, engine::GameObject& screenObject, engine::Engine& engine);

}  // namespace diplomacylayout
