/*
 * Converts map shapes to and from their command-line names. ShapeNamed tries each shape in
 * AllShapes and compares its ShapeName, so both directions use the same strings.
 */
#include "ShapeNames.h"

namespace arvenna {

QString ShapeName(MapShape shape)
{
    switch (shape) {
    case MapShape::Continents:
        return QStringLiteral("continents");
    case MapShape::Pangaea:
        return QStringLiteral("pangaea");
    case MapShape::Archipelago:
        return QStringLiteral("archipelago");
    }
    return {};
}

std::optional<MapShape> ShapeNamed(const QString& name)
{
    for (MapShape shape : AllShapes) {
        if (ShapeName(shape) == name)
            return shape;
    }
    // Reached for any name no shape has; QString equality is case-sensitive.
    return std::nullopt;
}

}  // namespace arvenna
