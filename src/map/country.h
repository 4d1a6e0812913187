#pragma once
// One outline record of the map: a country (or the grey lands) as closed pieces of points, with
// its fill, border and label. Point lists are shared with the fill graphics that draw them, so a
// record and its graphics always see the same points.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

using PointList = std::vector<engine::Vec2>;

// A further piece of a record: filled and bordered like the record's main piece.
class ExtraPath {
public:
    std::shared_ptr<PointList> pathPoints = std::make_shared<PointList>();
};

class Country {
public:
    std::optional<std::string> name;  // unset: none given
    engine::Color color = engine::Color::white();
    engine::Color BorderColor = engine::Color::white();
    engine::Color txtColor = engine::Color::white();
    std::int32_t txtSize = 10;
    engine::Vec2 txtLocation{0.0f, 0.0f};  // (0, 0): centre the label on the pieces
    std::optional<std::string> txtName;    // unset: the object's name; "": no label
    std::int32_t countryID = 0;            // 0 for the grey lands
    float BorderSize = 0.013f;
    std::shared_ptr<PointList> pathPoints = std::make_shared<PointList>();
    std::vector<ExtraPath> extraPathpoint;
};
