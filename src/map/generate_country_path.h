#pragma once
// Fills one outline piece of a country: a flat triangle mesh over the piece's points in its
// object's own coordinates. Colour and border come from the material, not the mesh.
#include <memory>

#include "engine/ui/mesh_graphic.h"
#include "map/country.h"

class GenerateCountryPath : public engine::ComponentOf<GenerateCountryPath, engine::MeshGraphic> {
public:
    // Shared with the outline record; the map build hands over the record's own list.
    std::shared_ptr<PointList> pathPoints = std::make_shared<PointList>();

    void GenerateCountry(std::shared_ptr<PointList> paths);
    // The mean of the piece's points.
    engine::Vec2 VertAverage() const;

protected:
    void populateMesh(engine::MeshData& mesh) const override;
};
