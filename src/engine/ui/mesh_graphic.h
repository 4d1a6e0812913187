#pragma once
// A graphic drawn as a 2D triangle mesh in its object's own coordinates (origin at the pivot).
// Subclasses produce the geometry in populateMesh, which runs lazily the first time the mesh is
// needed after setMeshDirty(), so changing shape costs one rebuild however often it is asked.
//
//   class CountryShape : public ComponentOf<CountryShape, MeshGraphic> {
//       void populateMesh(MeshData& mesh) const override { ... }
//   };
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/graphic.h"
#include "engine/ui/material.h"

namespace engine {

// 8-bit colour of a mesh vertex.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color32, Color32) = default;
};

struct MeshData {
    std::vector<Vec2> vertices;
    std::vector<Color32> colors;         // empty, or one per vertex
    std::vector<std::uint32_t> indices;  // triangles, three indices each

    void clear() {
        vertices.clear();
        colors.clear();
        indices.clear();
    }
    std::size_t triangleCount() const { return indices.size() / 3; }
    // Whole triangles, indices in range and colours (if any) one per vertex.
    bool valid() const;
};

class MeshGraphic : public Graphic {
public:
    std::shared_ptr<Material> material;

    // The geometry, rebuilt first if it is dirty.
    const MeshData& mesh() const;
    void setMeshDirty() { dirty_ = true; }
    bool meshDirty() const { return dirty_; }

protected:
    MeshGraphic() = default;
    MeshGraphic(const MeshGraphic&) = default;
    // Fills `mesh` (given empty) with the current geometry.
    virtual void populateMesh(MeshData& mesh) const = 0;

private:
    mutable MeshData mesh_;
    mutable bool dirty_ = true;
};

// A mesh given as vertex and index lists.
class StaticMeshGraphic : public ComponentOf<StaticMeshGraphic, MeshGraphic> {
public:
    StaticMeshGraphic() = default;
    StaticMeshGraphic(std::vector<Vec2> vertices, std::vector<std::uint32_t> indices, std::vector<Color32> colors = {});

    void setMesh(std::vector<Vec2> vertices, std::vector<std::uint32_t> indices, std::vector<Color32> colors = {});

protected:
    void populateMesh(MeshData& mesh) const override;

private:
    MeshData source_;
};

}  // namespace engine
