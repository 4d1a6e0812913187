#pragma once
// The look of a player's row in the online lists: the home country's picture and name on the
// leading side, then the player's lines in a grid of boxes (each line the child 0 of its box).
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace onlinerows {

struct PlayerCard {
    engine::GameObject& root;
    engine::GameObject& content;  // child 0 of the root: 0 picture, 1 home name, 2.. the lines' boxes
    engine::Image& country;
    engine::Text& homeName;
    std::vector<engine::Text*> lines;
};
// A hidden player row with `lineCount` lines; `tappableCountry` makes the picture a button.
PlayerCard playerCard(engine::GameObject& parent, std::string name, int lineCount, bool tappableCountry = false);

}  // namespace onlinerows
