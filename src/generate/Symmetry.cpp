#include "Symmetry.h"

namespace arvenna {

QString SymmetryName(MapSymmetry symmetry)
{
    switch (symmetry) {
    case MapSymmetry::None:
        return QStringLiteral("none");
    case MapSymmetry::Mirror:
        return QStringLiteral("mirror");
    case MapSymmetry::Rotate2:
        return QStringLiteral("rotate2");
    case MapSymmetry::Rotate4:
        return QStringLiteral("rotate4");
    }
    return {};
}

std::optional<MapSymmetry> SymmetryNamed(const QString& name)
{
    for (MapSymmetry symmetry : AllSymmetries) {
        if (SymmetryName(symmetry) == name)
            return symmetry;
    }
    return std::nullopt;
}

bool SymmetryFits(MapSymmetry symmetry, int width, int height)
{
    return symmetry != MapSymmetry::Rotate4 || width == height;
}

namespace {

int OrderOf(MapSymmetry symmetry)
{
    switch (symmetry) {
    case MapSymmetry::None:
        return 1;
    case MapSymmetry::Mirror:
    case MapSymmetry::Rotate2:
        return 2;
    case MapSymmetry::Rotate4:
        return 4;
    }
    return 1;
}

}  // namespace

SymmetryGroup::SymmetryGroup(MapSymmetry symmetry, int width, int height)
    : symmetry_(SymmetryFits(symmetry, width, height) ? symmetry : MapSymmetry::None), width_(width), height_(height),
      order_(OrderOf(symmetry_))
{}

int SymmetryGroup::image(int move, int index) const
{
    const int x = index % width_;
    const int y = index / width_;
    const int farX = width_ - 1 - x;
    const int farY = height_ - 1 - y;
    if (move == 0)
        return index;
    switch (symmetry_) {
    case MapSymmetry::None:
        return index;
    case MapSymmetry::Mirror:
        return y * width_ + farX;
    case MapSymmetry::Rotate2:
        return farY * width_ + farX;
    case MapSymmetry::Rotate4:
        // A quarter turn clockwise: (x, y) goes to (side - 1 - y, x).
        if (move == 1)
            return x * width_ + farY;
        if (move == 2)
            return farY * width_ + farX;
        return farX * width_ + y;
    }
    return index;
}

bool SymmetryGroup::standsForOrbit(int index) const
{
    for (int move = 1; move < order_; ++move) {
        if (image(move, index) < index)
            return false;
    }
    return true;
}

bool SymmetryGroup::isFixed(int index) const
{
    for (int move = 1; move < order_; ++move) {
        if (image(move, index) == index)
            return true;
    }
    return false;
}

int SymmetryGroup::tribeImage(int move, int tribe) const
{
    const int first = tribe - (tribe - 1) % order_;
    return first + (tribe - first + move) % order_;
}

void SymmetryGroup::average(std::vector<std::int32_t>& values) const
{
    if (order_ == 1)
        return;
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        if (!standsForOrbit(i))
            continue;
        std::int64_t sum = 0;
        for (int move = 0; move < order_; ++move)
            sum += values[image(move, i)];
        const auto mean = static_cast<std::int32_t>(sum / order_);
        for (int move = 0; move < order_; ++move)
            values[image(move, i)] = mean;
    }
}

void SymmetryGroup::unite(std::vector<std::uint8_t>& flags) const
{
    if (order_ == 1)
        return;
    const int count = static_cast<int>(flags.size());
    for (int i = 0; i < count; ++i) {
        if (!standsForOrbit(i))
            continue;
        std::uint8_t any = 0;
        for (int move = 0; move < order_; ++move)
            any |= flags[image(move, i)];
        for (int move = 0; move < order_; ++move)
            flags[image(move, i)] = any;
    }
}

}  // namespace arvenna
