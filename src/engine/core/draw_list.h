#pragma once
// The graphics of a scene in draw order (depth first, parents before children, siblings in
// order), each with its placement and the clip of the masks above it. Backends draw from it;
// hit testing walks it backwards.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Graphic;
class GameObject;
class Scene;

struct DrawItem {
    const Graphic* graphic = nullptr;
    Affine2 transform;         // the object's own coordinates → canvas
    Rect rect;                 // the object's rectangle on the canvas
    std::optional<Rect> clip;  // canvas area the item may draw into
};

std::vector<DrawItem> collectDrawList(const Scene& scene);
std::vector<DrawItem> collectDrawList(const GameObject& subtreeRoot);
// The same into `out` (cleared first), so a caller drawing every frame keeps its storage.
void collectDrawList(const Scene& scene, std::vector<DrawItem>& out);
void collectDrawList(const GameObject& subtreeRoot, std::vector<DrawItem>& out);

}  // namespace engine
