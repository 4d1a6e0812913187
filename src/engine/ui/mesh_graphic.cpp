/*
 * Keeps a triangle mesh and rebuilds it only on demand: setMesh() stores the source lists and
 * marks the mesh dirty, and the next mesh() call empties the cache and has populateMesh() fill it.
 * The returned reference is to that cache, so a later rebuild changes what it shows.
 */
#include "engine/ui/mesh_graphic.h"

#include <algorithm>

namespace engine {

bool MeshData::valid() const {
    // An empty mesh passes all three checks.
    if (indices.size() % 3 != 0) return false;
    if (!colors.empty() && colors.size() != vertices.size()) return false;
    return std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < vertices.size(); });
}

const MeshData& MeshGraphic::mesh() const {
    if (dirty_) {
        mesh_.clear();
        populateMesh(mesh_);
        // Cleared last, so a populateMesh() that throws leaves the mesh dirty.
        dirty_ = false;
    }
    return mesh_;
}

StaticMeshGraphic::StaticMeshGraphic(std::vector<Vec2> vertices, std::vector<std::uint32_t> indices,
                                     std::vector<Color32> colors) {
    setMesh(std::move(vertices), std::move(indices), std::move(colors));
}

void StaticMeshGraphic::setMesh(std::vector<Vec2> vertices, std::vector<std::uint32_t> indices,
                                std::vector<Color32> colors) {
    source_.vertices = std::move(vertices);
    source_.indices = std::move(indices);
    source_.colors = std::move(colors);
    setMeshDirty();
}

void StaticMeshGraphic::populateMesh(MeshData& mesh) const { mesh = source_; }

}  // namespace engine
