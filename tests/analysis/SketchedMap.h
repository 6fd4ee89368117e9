#pragma once

#include "core/MapGrid.h"
#include "core/VillageList.h"

#include <string>
#include <vector>

namespace arvenna::testing {

using Rows = std::vector<std::string>;

// A map drawn as rows of characters:
//   '.' ocean, '~' sea lane, 'a' arctic, 'u' an undrawable special terrain,
//   '#' plains, 'g' grassland, 'f' forested plains, 'h' hills, 'm' mountains,
//   'r' a minor river, 'R' a major river (all on plains), 'H' ocean with hills,
//   '1'..'8' plains with a village of that tribe.
struct SketchedMap {
    MapGrid grid;
    VillageList villages;  // the villages in map order
};
SketchedMap Sketch(const Rows& rows);

}  // namespace arvenna::testing
