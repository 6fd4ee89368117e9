/*
 * Names map symmetries for the command line and maps each one to the editor's cell symmetry.
 * SymmetryForTribes drops to a weaker symmetry when the tribe count cannot be split evenly among
 * the copies. SymmetryGroup turns the chosen symmetry into moves on cell indices and on tribes.
 * Its average and unite make every cell's value equal to the values of the cells it is copied
 * onto.
 */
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

namespace {

// The editor's symmetry that makes the same copies of a cell.
Symmetry CellSymmetryOf(MapSymmetry symmetry)
{
    switch (symmetry) {
    case MapSymmetry::None:
        return Symmetry::Off;
    case MapSymmetry::Mirror:
        return Symmetry::MirrorLeftRight;
    case MapSymmetry::Rotate2:
        return Symmetry::Rotate180;
    case MapSymmetry::Rotate4:
        return Symmetry::Rotate90;
    }
    return Symmetry::Off;
}

}  // namespace

bool SymmetryFits(MapSymmetry symmetry, int width, int height)
{
    // Delegates to the overload that takes the editor's symmetry and a QSize.
    return SymmetryFits(CellSymmetryOf(symmetry), QSize(width, height));
}

MapSymmetry SymmetryForTribes(MapSymmetry symmetry, int tribes)
{
    switch (symmetry) {
    case MapSymmetry::None:
        return MapSymmetry::None;
    case MapSymmetry::Mirror:
    case MapSymmetry::Rotate2:
        return tribes % 2 == 0 ? symmetry : MapSymmetry::None;
    case MapSymmetry::Rotate4:
        // For example, 8 tribes keep Rotate4, 6 tribes drop to Rotate2 (6 % 4 is 2), and 3 tribes
        // drop to None.
        return tribes % 4 == 0 ? symmetry : tribes % 2 == 0 ? MapSymmetry::Rotate2 : MapSymmetry::None;
    }
    return MapSymmetry::None;
}

// A symmetry that does not fit the size becomes None, and the moves follow that fallback. An empty
// tribe set means all tribes. place_ records each tribe's position in the list.
SymmetryGroup::SymmetryGroup(MapSymmetry symmetry, int width, int height, TribeSet tribes)
    : symmetry_(SymmetryFits(symmetry, width, height) ? symmetry : MapSymmetry::None), width_(width), height_(height),
      moves_(MovesOf(CellSymmetryOf(symmetry_))), order_(static_cast<int>(moves_.size())),
      tribes_(tribes.empty() ? TribeSet::All() : tribes), tribeList_(tribes_.list())
{
    for (std::size_t k = 0; k < tribeList_.size(); ++k)
        place_[tribeList_[k]] = static_cast<int>(k);
}

int SymmetryGroup::image(int move, int index) const
{
    // Index i is the cell (i % width, i / width) and is rebuilt as y * width + x after the move.
    const QPoint cell = MoveCell(moves_[static_cast<std::size_t>(move)], QPoint(index % width_, index / width_),
                                 QSize(width_, height_));
    return cell.y() * width_ + cell.x();
}

bool SymmetryGroup::standsForOrbit(int index) const
{
    // A cell stands for its orbit only if no move sends it to a lower index. Each orbit is then
    // handled once, through its smallest index.
    for (int move = 1; move < order_; ++move) {
        if (image(move, index) < index)
            return false;
    }
    return true;
}

bool SymmetryGroup::isFixed(int index) const
{
    // True when any move past the first leaves the cell in place, such as the centre cell of a
    // rotation.
    for (int move = 1; move < order_; ++move) {
        if (image(move, index) == index)
            return true;
    }
    return false;
}

int SymmetryGroup::tribeImage(int move, int tribe) const
{
    const int place = place_[tribe];
    // Tribes form consecutive blocks of order_ by place, and a move turns the place within its
    // block. For example, with order 4 and 6 tribes, place 5 under move 1 gives 4 + (1 + 1) % 4 =
    // 6, which is past the list, so the tribe is kept.
    const int first = place - place % order_;
    const int image = first + (place - first + move) % order_;
    // A last group cut short (tribes that fill no whole group) keeps its tribes.
    return image < static_cast<int>(tribeList_.size()) ? tribeList_[image] : tribe;
}

void SymmetryGroup::average(std::vector<std::int32_t>& values) const
{
    // With one move there are no other copies to reconcile.
    if (order_ == 1)
        return;
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        if (!standsForOrbit(i))
            continue;
        std::int64_t sum = 0;
        for (int move = 0; move < order_; ++move)
            sum += values[image(move, i)];
        // Integer division truncates toward zero, so values 3 and 4 give 3, and -3 and -4 give -3.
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
        // A flag set on any copy becomes set on every copy.
        std::uint8_t any = 0;
        for (int move = 0; move < order_; ++move)
            any |= flags[image(move, i)];
        for (int move = 0; move < order_; ++move)
            flags[image(move, i)] = any;
    }
}

}  // namespace arvenna
