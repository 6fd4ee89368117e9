// The picture families the editor loads, each drawn in code.
#pragma once

#include "raster.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

struct Picture {
    std::string name;  // file name, without the folder
    Image image;
};
using Pictures = std::vector<Picture>;

// The land grounds, in the order the game lists them; "prarie" is the game's
// own spelling of the file name.
inline constexpr std::array<std::string_view, 8> kLands = {"tundra",    "desert",   "plains", "prarie",
                                                           "grassland", "savannah", "marsh",  "swamp"};

// Neighbour bits of a connected overlay (hills, mountains, rivers).
enum Direction : int { kNorth = 1, kWest = 2, kSouth = 4, kEast = 8 };
inline constexpr std::array<Direction, 4> kDirections = {kNorth, kWest, kSouth, kEast};

// "NWSE" letters of the set bits, in that order; "" for no neighbours.
std::string directionSuffix(int mask);

// The files of an overlay: the picture `<stem><suffix>.gif` and its mask
// `<stem>pattern<suffix>.gif`.
struct OverlayFileNames {
    std::string picture;
    std::string mask;
};
OverlayFileNames overlayFileNames(std::string_view stem, std::string_view suffix);

// Adds the overlay's picture and mask under overlayFileNames(stem, suffix).
void addOverlay(Pictures& out, std::string_view stem, std::string_view suffix, const Layer& layer);

// Adds the plain pair `<stem>` (the unconnected look) and one pair
// `<stem>_<NWSE letters>` for each neighbour mask 0..15.
void addConnectedOverlays(Pictures& out, std::string_view stem, const std::function<Layer(int mask)>& draw);

Pictures groundPictures();
Pictures forestPictures();
Pictures reliefPictures();
Pictures riverPictures();
Pictures villagePictures();

Pictures allPictures();

}  // namespace artgen
