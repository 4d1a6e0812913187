#pragma once
// Right-to-left layouts built in code: a row laid out from the left is mirrored object by object.
namespace engine {
class GameObject;
}

// Swaps left and right in one object's placement inside its parent.
void mirrorPlacement(engine::GameObject& object);
// The same for every object under `root`, at every depth (root itself stays).
void mirrorPlacementsWithin(engine::GameObject& root);
