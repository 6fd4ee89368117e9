/*
 * Builds documents for the tests: a fixed small base, a copy holding only a document's grid and
 * villages, and a copy edited through the document's own calls.
 */
#include "VersionFixtures.h"

namespace arvenna::testing {

MapDocument SmallBase()
{
    MapDocument document;
    document.replaceMap(MapGrid(16, 16, Plains), {{1, 2, 2}, {2, 5, 5}, {3, 9, 9}}, {}, false, false);
    return document;
}

MapDocument Copy(const MapDocument& document)
{
    MapDocument copy;
    copy.replaceMap(document.grid(), document.villages(), {}, false, false);
    return copy;
}

MapDocument Edited(const MapDocument& base, const std::vector<Edit>& edits)
{
    MapDocument document = Copy(base);
    for (const Edit& edit : edits) {
        const int x = edit.cell.x();
        const int y = edit.cell.y();
        if (edit.look)
            document.setCellLook(x, y, *edit.look);
        // Tribe 0 removes the village, a positive tribe places one, and a negative one leaves it
        // alone; the look is set first.
        if (edit.tribe == 0)
            document.removeVillage(x, y);
        else if (edit.tribe > 0)
            document.placeVillage(x, y, edit.tribe);
    }
    return document;
}

}  // namespace arvenna::testing
