#include "analysis/MapPatch.h"

#include "core/MapDocument.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// A worker's copy, patched after each announced change, stays the document's map.
TEST(MapPatch, KeepsACopyOfTheMapInStep)
{
    MapDocument document;
    document.replaceMap(MapGrid(40, 30, OceanTile), {}, QString(), false, false);
    MapGrid copy = document.grid();
    VillageList villages = document.villages();
    QObject::connect(&document.events(), &DocumentEvents::cellsChanged, [&](const MapChanges& changes) {
        ApplyPatch(PatchOf(document.grid(), changes, document.villages()), copy, villages);
    });

    document.setCellLook(3, 4, Tile{.terrain = 4});  // a listed cell
    document.placeVillage(3, 4, 6);
    {
        // More cells than the document lists: their rectangle.
        const MapDocument::ChangeBatch batch(document);
        for (int y = 2; y < 30; ++y) {
            for (int x = 5; x < 40; ++x)
                document.setCellLook(x, y, Tile{.terrain = static_cast<std::uint8_t>((x * y) % 8)});
        }
    }
    EXPECT_EQ(copy, document.grid());
    EXPECT_EQ(villages, document.villages());
}

}  // namespace
}  // namespace arvenna
