#pragma once

namespace arvenna {

// Calls visit(neighbourIndex) for the four neighbours of cell `index` that
// lie on a width x height map whose cells are numbered row by row: the cells
// joined to it side by side, north, west, south and east.
template <typename Visit> void ForEachNeighbour(int width, int height, int index, Visit visit)
{
    const int x = index % width;
    const int y = index / width;
    if (y > 0)
        visit(index - width);
    if (x > 0)
        visit(index - 1);
    if (y < height - 1)
        visit(index + width);
    if (x < width - 1)
        visit(index + 1);
}

}  // namespace arvenna
