#pragma once

#include "core/MapShape.h"

#include <QString>

#include <array>
#include <optional>

namespace arvenna {

// The option names of the shapes, as the command line knows them.
QString ShapeName(MapShape shape);
std::optional<MapShape> ShapeNamed(const QString& name);
constexpr std::array<MapShape, 3> AllShapes = {MapShape::Continents, MapShape::Pangaea, MapShape::Archipelago};

}  // namespace arvenna
