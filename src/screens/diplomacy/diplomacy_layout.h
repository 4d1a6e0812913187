#pragma once
// What the diplomacy screens share of their layout: a screen's animation player with the sheets
// the game ships.

class GifDataContainer;
class GifPlayer;
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace diplomacylayout {

struct Animation {
    GifPlayer& player;
    GifDataContainer& sheets;
};
// A band of the player's box size under parent, the player centred in it; the sheets go on the
// screen's own object.
Animation animationBand(engine::GameObject& parent, engine::GameObject& screenObject, engine::Engine& engine);

}  // namespace diplomacylayout
