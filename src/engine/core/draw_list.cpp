/*
 * Flattens a subtree into draw items with a recursive walk that carries the canvas transform, the
 * object's own rectangle and the clip gathered from masks down from parent to child. The overloads
 * all end in the one that fills a caller's vector, which seeds the walk with the transform and
 * clip inherited from above the subtree.
 */
#include "engine/core/draw_list.h"

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

// `ownRect` is the object's localRect(), worked out from its parent's on the way down: asking
// each object for it would climb to the root again and again.
void walk(const GameObject& o, const Affine2& t, const Rect& ownRect, std::optional<Rect> clip,
          std::vector<DrawItem>& out) {
    Rect rect = t.apply(ownRect);
    const Mask* mask = o.getComponent<Mask>();
    bool maskLive = mask && mask->isActiveAndEnabled();
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        auto* g = dynamic_cast<const Graphic*>(o.component(i));
        if (!g || !g->isActiveAndEnabled()) continue;
        // Only the object's own graphics are left out here; its rectangle still clips the
        // children.
        if (maskLive && !mask->showMaskGraphic) continue;
        out.push_back(DrawItem{g, t, rect, clip});
    }
    // Narrowed after the object's own items are pushed, so a mask never cuts its own graphic. A
    // clip spanning x 0 to 100 and a mask spanning 50 to 150 leave the children 50 to 100.
    if (maskLive) clip = clip ? clip->intersect(rect) : rect;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        const GameObject* ch = o.child(i);
        if (!ch->activeSelf() || ch->destroyed()) continue;
        walk(*ch, t.then(ch->localTransformIn(ownRect)), ch->localRectIn(ownRect), clip, out);
    }
}

}  // namespace

void collectDrawList(const GameObject& subtreeRoot, std::vector<DrawItem>& out) {
    out.clear();
    if (!subtreeRoot.activeInHierarchy()) return;
    std::optional<Rect> clip;
    // Masks above the subtree root limit it too. The root's own mask is left to walk(), which
    // applies it to the children only.
    for (const GameObject* a = subtreeRoot.parent(); a; a = a->parent()) {
        const Mask* m = a->getComponent<Mask>();
        if (m && m->isActiveAndEnabled()) clip = clip ? clip->intersect(a->worldRect()) : a->worldRect();
    }
    walk(subtreeRoot, subtreeRoot.worldTransform(), subtreeRoot.localRect(), clip, out);
}

void collectDrawList(const Scene& scene, std::vector<DrawItem>& out) { collectDrawList(scene.root(), out); }

std::vector<DrawItem> collectDrawList(const GameObject& subtreeRoot) {
    std::vector<DrawItem> out;
    collectDrawList(subtreeRoot, out);
    return out;
}

std::vector<DrawItem> collectDrawList(const Scene& scene) { return collectDrawList(scene.root()); }

}  // namespace engine
