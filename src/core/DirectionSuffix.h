#pragma once

#include <QString>

namespace arvenna {

// Bits of a neighbour mask: which orthogonal neighbours carry the same feature.
enum NeighbourBit : int {
    NorthBit = 1,  // row above
    WestBit = 2,   // column to the left
    SouthBit = 4,  // row below
    EastBit = 8,   // column to the right
};
constexpr int NeighbourMaskCount = 16;

// The letters of "NWSE" whose bits are set in the mask, in that order; the
// suffix of an overlay picture's file name. Bits above the fourth are ignored.
QString DirectionSuffix(unsigned mask);

}  // namespace arvenna
