/*
 * Builds the file names and picture list the editor loads. Each overlay is stored as a picture
 * file and a mask file, and connected overlays get one pair for each neighbour mask. allPictures
 * joins the five families in a fixed order.
 */
#include "art.h"

namespace artgen {

std::string directionSuffix(int mask)
{
    std::string suffix;
    if (mask & kNorth)
        suffix += 'N';
    if (mask & kWest)
        suffix += 'W';
    if (mask & kSouth)
        suffix += 'S';
    if (mask & kEast)
        suffix += 'E';
    return suffix;
}

OverlayFileNames overlayFileNames(std::string_view stem, std::string_view suffix)
{
    const std::string base(stem);
    // For stem "hills" and suffix "_NE" this gives "hills_NE.gif" and "hillspattern_NE.gif".
    return {base + std::string(suffix) + ".gif", base + "pattern" + std::string(suffix) + ".gif"};
}

void addOverlay(Pictures& out, std::string_view stem, std::string_view suffix, const Layer& layer)
{
    OverlayFileNames names = overlayFileNames(stem, suffix);
    // The picture is pushed before its mask, so each overlay takes two adjacent entries.
    out.push_back({std::move(names.picture), layer.picture()});
    out.push_back({std::move(names.mask), layer.mask()});
}

void addConnectedOverlays(Pictures& out, std::string_view stem, const std::function<Layer(int mask)>& draw)
{
    // Mask 0 is drawn twice, once here with no suffix and again below as "<stem>_", so each call
    // adds 17 pairs, or 34 pictures.
    addOverlay(out, stem, "", draw(0));
    for (int mask = 0; mask < 16; ++mask) {
        std::string suffix = "_";
        suffix += directionSuffix(mask);
        addOverlay(out, stem, suffix, draw(mask));
    }
}

Pictures allPictures()
{
    Pictures all;
    for (auto family : {groundPictures, forestPictures, reliefPictures, riverPictures, villagePictures}) {
        Pictures part = family();
        // Move iterators hand each family's names and images over instead of copying them.
        all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return all;
}

}  // namespace artgen
