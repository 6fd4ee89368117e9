#pragma once

#include "core/CellSymmetry.h"
#include "core/MapSymmetry.h"
#include "core/TribeSet.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace arvenna {

// The option names of the symmetries, as the command line and the dialog know them.
QString SymmetryName(MapSymmetry symmetry);
std::optional<MapSymmetry> SymmetryNamed(const QString& name);
constexpr std::array<MapSymmetry, 4> AllSymmetries = {MapSymmetry::None, MapSymmetry::Mirror, MapSymmetry::Rotate2,
                                                      MapSymmetry::Rotate4};

// Whether a map of this size can have the symmetry: a quarter turn needs a square.
bool SymmetryFits(MapSymmetry symmetry, int width, int height);

// The part of a symmetry that `tribes` tribes can follow, each symmetric part
// of the map with a tribe of its own: the tribes must fill whole groups of
// the symmetry's order. A quarter turn with an even number of tribes that
// is not a multiple of four keeps its half turn; else no symmetry is left.
MapSymmetry SymmetryForTribes(MapSymmetry symmetry, int tribes);

// The cell moves of a symmetry on a width x height map, the same moves as the
// editor's symmetric painting: move 0 leaves a cell where it is, the others
// carry it to the places that must look the same.
// A cell's orbit is the cell and its images; the first cell of an orbit in
// map order stands for it. Tribes move with the cells: under a move, the
// village of one tribe becomes the village of the tribe the move gives it.
class SymmetryGroup {
public:
    // A symmetry that does not fit the size counts as none. `tribes` are the
    // tribes that take part, grouped in number order (none counts as all).
    SymmetryGroup(MapSymmetry symmetry, int width, int height, TribeSet tribes = TribeSet::All());

    MapSymmetry symmetry() const { return symmetry_; }
    // The number of moves: 1, 2 or 4.
    int order() const { return order_; }

    // Cell `index` carried by move `move` (0 .. order() - 1).
    int image(int move, int index) const;
    // Whether the cell is the first of its orbit in map order.
    bool standsForOrbit(int index) const;
    // Whether a move other than 0 leaves the cell in place (the middle column
    // of a mirror of odd width, the middle cell of a turn): no tribe can own it.
    bool isFixed(int index) const;

    // The tribe that tribe `tribe` (one that takes part) becomes under move
    // `move`. The tribes that take part form groups of order() in number
    // order: of all eight, with a half symmetry 1 and 2, 3 and 4, ...; with a
    // quarter turn 1 to 4 and 5 to 8.
    int tribeImage(int move, int tribe) const;
    // Whether the tribe takes part and is the first of its group; the others follow it.
    bool leadsTribes(int tribe) const { return tribes_.contains(tribe) && place_[tribe] % order_ == 0; }
    const TribeSet& tribes() const { return tribes_; }

    // Every value becomes the mean of its orbit (rounded down), so that a
    // noise field smoothly becomes symmetric.
    void average(std::vector<std::int32_t>& values) const;
    // A flag set anywhere in an orbit is set in the whole orbit.
    void unite(std::vector<std::uint8_t>& flags) const;

private:
    MapSymmetry symmetry_;
    int width_;
    int height_;
    std::span<const CellMove> moves_;  // the editor's moves of the same symmetry, Stay first
    int order_;
    TribeSet tribes_;
    std::vector<int> tribeList_;               // the tribes that take part, in number order
    std::array<int, TribeCount + 1> place_{};  // each one's place in that list
};

}  // namespace arvenna
