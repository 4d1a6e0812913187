/*
 * Flattens an object tree into a list of graphics, each with its transform, rectangle and clip.
 * The walk is depth first, so a parent's graphics come before its children's and siblings keep
 * their order. Transforms and clips are passed down.
 */
#include "engine/ui/draw_list.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

void walk(const GameObject& o, const Affine2& parentToCanvas, bool isRoot, std::optional<Rect> clip,
          std::vector<DrawItem>& out) {
    // Skips the whole subtree, not just this object.
    if (!o.activeSelf() || o.destroyed()) return;
    Affine2 t = isRoot ? o.worldTransform() : parentToCanvas;
    Rect rect = t.apply(o.localRect());
    const Mask* mask = o.getComponent<Mask>();
    bool maskLive = mask && mask->isActiveAndEnabled();
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        auto* g = dynamic_cast<const Graphic*>(o.component(i));
        if (!g || !g->isActiveAndEnabled()) continue;
        if (maskLive && !mask->showMaskGraphic) continue;
        out.push_back(DrawItem{g, t, rect, clip});
    }
    // Narrowed after the object's own graphics are listed, so a mask clips only its descendants.
    // Spans 0..100 and 50..200 leave 50..100.
    if (maskLive) clip = clip ? clip->intersect(rect) : rect;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        const GameObject* ch = o.child(i);
        walk(*ch, t.then(ch->localTransform()), false, clip, out);  // no walk back up per object
    }
}

}  // namespace

std::vector<DrawItem> collectDrawList(const GameObject& subtreeRoot) {
    std::vector<DrawItem> out;
    if (!subtreeRoot.activeInHierarchy()) return out;
    std::optional<Rect> clip;
    // Masks above the subtree still clip it, though the walk starts below them.
    for (const GameObject* a = subtreeRoot.parent(); a; a = a->parent()) {
        const Mask* m = a->getComponent<Mask>();
        if (m && m->isActiveAndEnabled()) clip = clip ? clip->intersect(a->worldRect()) : a->worldRect();
    }
    walk(subtreeRoot, {}, true, clip, out);
    return out;
}

std::vector<DrawItem> collectDrawList(const Scene& scene) { return collectDrawList(scene.root()); }

}  // namespace engine
