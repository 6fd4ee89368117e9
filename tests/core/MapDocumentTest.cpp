/*
 * Drives the map document through its editing calls and checks the village list and each cell's
 * link to its entry, the undo steps edits leave, the unsaved state measured against the saved
 * point, the history budget, and the signals the views receive. Edits sit between beginEdit and
 * endEdit, so each such pair forms one undo step.
 */
#include "core/MapDocument.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

constexpr Tile Plains{.terrain = 2, .kind = OpenLand};

// Opens a square plains map under a file name with the last flag false, so the document starts
// saved and with an empty history.
MapDocument OpenDocument(VillageList villages = {}, int side = 4)
{
    MapDocument document;
    document.replaceMap(MapGrid(side, side, Plains), std::move(villages), QStringLiteral("m.mp"), false, false);
    return document;
}

// One placement as its own undo step, so a single undo takes back just that village.
void Place(MapDocument& document, int tribe, int x, int y)
{
    document.beginEdit(EditKind::Village);
    document.placeVillage(x, y, tribe);
    document.endEdit();
}

TEST(MapDocument, RemovingTheFirstOfThreeKeepsEveryCellInStep)
{
    MapDocument document = OpenDocument();
    Place(document, 1, 0, 0);
    Place(document, 2, 1, 1);
    Place(document, 3, 2, 2);

    document.beginEdit(EditKind::Village);
    EXPECT_TRUE(document.removeVillage(0, 0));
    document.endEdit();

    // Entries after the removed one move down an index and the cells' links follow them; the freed
    // cell loses its tribe mark.
    EXPECT_EQ(document.villages(), (VillageList{{2, 1, 1}, {3, 2, 2}}));
    EXPECT_EQ(document.villageIndexAt(1, 1), 0);
    EXPECT_EQ(document.villageIndexAt(2, 2), 1);
    EXPECT_EQ(document.villageIndexAt(0, 0), NoVillageEntry);
    EXPECT_EQ(document.grid().at(0, 0).tribe, 0);
}

TEST(MapDocument, EntriesThatMarkNoCellMoveWithoutTouchingCells)
{
    // As a village file may hold them: one entry off the map, and a cell that
    // a later entry takes over from an earlier one.
    MapDocument document = OpenDocument({{1, 0, 0}, {2, 9, 9}, {3, 1, 0}, {4, 1, 0}});
    // (9, 9) is off the 4 x 4 map and entry 2 at (1, 0) is shadowed, so the cell links to the
    // later entry 3 and carries tribe 4.
    EXPECT_EQ(document.villageIndexAt(1, 0), 3);
    EXPECT_EQ(document.grid().at(1, 0).tribe, 4);

    document.beginEdit(EditKind::Village);
    document.removeVillage(0, 0);
    document.endEdit();

    ASSERT_EQ(document.villages().size(), 3u);
    EXPECT_EQ(document.villageIndexAt(1, 0), 2);  // followed entry 3 to 2, not entry 2 to 1
    EXPECT_EQ(document.villages()[document.villageIndexAt(1, 0)].tribe, 4);

    // Undo puts the removed entry back at index 0 and restores its cell's mark and link.
    document.undo();
    EXPECT_EQ(document.villages(), (VillageList{{1, 0, 0}, {2, 9, 9}, {3, 1, 0}, {4, 1, 0}}));
    EXPECT_EQ(document.villageIndexAt(1, 0), 3);
    EXPECT_EQ(document.villageIndexAt(0, 0), 0);
    EXPECT_EQ(document.grid().at(0, 0).tribe, 1);
}

TEST(MapDocument, ANewTribeOnAVillageRewritesItsEntryInPlace)
{
    MapDocument document = OpenDocument();
    Place(document, 1, 0, 0);
    Place(document, 2, 1, 1);
    Place(document, 5, 0, 0);
    // Tribe 5 on the village at (0, 0) replaces entry 0 instead of adding a third entry, and its
    // undo brings tribe 1 back to both the list and the cell.
    EXPECT_EQ(document.villages(), (VillageList{{5, 0, 0}, {2, 1, 1}}));
    document.undo();
    EXPECT_EQ(document.villages(), (VillageList{{1, 0, 0}, {2, 1, 1}}));
    EXPECT_EQ(document.grid().at(0, 0).tribe, 1);
}

TEST(MapDocument, AnEditThatChangesNothingLeavesNoStep)
{
    MapDocument document = OpenDocument();
    document.beginEdit(EditKind::Paint);
    // Setting a cell to the look it already has records no change, so endEdit returns false.
    document.setCellLook(1, 1, Plains);
    EXPECT_FALSE(document.endEdit());
    EXPECT_EQ(document.undoStack().count(), 0);
    EXPECT_FALSE(document.dirty());
}

TEST(MapDocument, AStepKeepsOnlyTheCellsThatEndedChanged)
{
    MapDocument document = OpenDocument();
    constexpr Tile Desert{.terrain = 1, .kind = OpenLand};
    document.beginEdit(EditKind::Paint);
    document.setCellLook(0, 0, Desert);
    document.setCellLook(1, 0, Desert);
    document.setCellLook(1, 0, Plains);  // back as it was
    EXPECT_TRUE(document.endEdit());
    // (1, 0) ended as it began, so the step holds one cell change, for (0, 0), on top of the
    // step's own size.
    EXPECT_EQ(document.historyBytes(), sizeof(MapEdit) + sizeof(CellChange));
}

TEST(MapDocument, TheLookOfACellNeverTouchesItsVillage)
{
    MapDocument document = OpenDocument({{3, 1, 1}});
    document.beginEdit(EditKind::Paint);
    document.setCellLook(1, 1, Tile{.terrain = 1, .kind = SpecialTerrain});
    document.endEdit();
    EXPECT_EQ(document.grid().at(1, 1).tribe, 3);
    EXPECT_EQ(document.villageIndexAt(1, 1), 0);
}

TEST(MapDocument, UnsavedFollowsTheSavedPoint)
{
    MapDocument document = OpenDocument();
    const auto paint = [&document](int x) {
        document.beginEdit(EditKind::Paint);
        document.setCellLook(x, 0, Tile{.terrain = 5, .kind = OpenLand});
        document.endEdit();
    };
    paint(0);
    EXPECT_TRUE(document.dirty());
    document.undo();
    EXPECT_FALSE(document.dirty()) << "back at the opened file";
    document.redo();
    EXPECT_TRUE(document.dirty());
    // Saving makes the current step the saved point.
    document.markSaved(QStringLiteral("n.mp"));
    EXPECT_FALSE(document.dirty());
    EXPECT_EQ(document.undoStack().count(), 1) << "saving keeps the history";
    document.undo();
    EXPECT_TRUE(document.dirty()) << "undone past the save";
    paint(1);
    EXPECT_FALSE(document.undoStack().canRedo()) << "a new edit empties the redo list";
    EXPECT_TRUE(document.dirty()) << "the saved point is gone with the redo list";

    MapDocument fresh;
    // The last argument true marks the new map unsaved; the replaceMap after markUnsaved shows
    // that opening a map sets the unsaved state from that argument alone.
    fresh.replaceMap(MapGrid(4, 4, Plains), {}, {}, false, true);
    EXPECT_TRUE(fresh.dirty()) << "a new map counts as unsaved";
    fresh.markUnsaved();
    fresh.replaceMap(MapGrid(4, 4, Plains), {}, QStringLiteral("m.mp"), false, false);
    EXPECT_FALSE(fresh.dirty());
}

TEST(MapDocument, HistoryDropsItsOldestStepsBeyondItsBudget)
{
    MapDocument document = OpenDocument({}, 10);
    // Each step changes one row of ten cells.
    const std::size_t stepBytes = sizeof(MapEdit) + 10 * sizeof(CellChange);
    // A budget of exactly three such steps: after five edits the two oldest, rows 0 and 1, are
    // dropped, and the step for row 3 still carries the saved point.
    document.setHistoryBudget(3 * stepBytes);
    for (int row = 0; row < 5; ++row) {
        document.beginEdit(EditKind::Paint);
        for (int x = 0; x < 10; ++x)
            document.setCellLook(x, row, Tile{.terrain = 7, .kind = OpenLand});
        document.endEdit();
        if (row == 3)
            document.markSaved(QStringLiteral("m.mp"));
    }
    EXPECT_EQ(document.undoStack().count(), 3);
    EXPECT_EQ(document.historyBytes(), 3 * stepBytes);
    document.undo();
    EXPECT_FALSE(document.dirty()) << "the saved point moved with its step";
    document.undo();
    document.undo();
    EXPECT_FALSE(document.undoStack().canUndo());
    // Row 1's dropped step can no longer be undone, so its cells keep terrain 7, while the undone
    // row 2 is back to plains.
    EXPECT_EQ(document.grid().at(0, 1).terrain, 7) << "the dropped steps stay done";
    EXPECT_EQ(document.grid().at(0, 2).terrain, 2);
}

// What the views hear: each signal once the change is whole, and only for
// what changed.
TEST(MapDocument, AnnouncesEachChangeOnceItIsWhole)
{
    MapDocument document;
    const DocumentEvents& events = document.events();
    QSignalSpy cells(&events, &DocumentEvents::cellsChanged);
    QSignalSpy replaced(&events, &DocumentEvents::mapReplaced);
    QSignalSpy villages(&events, &DocumentEvents::villagesChanged);
    QSignalSpy saved(&events, &DocumentEvents::savedStateChanged);
    QSignalSpy history(&events, &DocumentEvents::historyChanged);
    // Counts come in the order cells, replaced, villages, saved state, history.
    const auto counts = [&] {
        return std::vector<qsizetype>{cells.count(), replaced.count(), villages.count(), saved.count(),
                                      history.count()};
    };
    const auto clear = [&] {
        for (QSignalSpy* spy : {&cells, &replaced, &villages, &saved, &history})
            spy->clear();
    };

    document.replaceMap(MapGrid(6, 5, Plains), {}, QStringLiteral("m.mp"), false, false);
    EXPECT_EQ(counts(), (std::vector<qsizetype>{0, 1, 1, 1, 1})) << "a new map: no cell of it, its size";
    EXPECT_EQ(replaced[0][0].toSize(), QSize(6, 5));
    clear();

    // Outside a batch each call announces its cells; in a batch they come once, together.
    document.beginEdit(EditKind::Paint);
    document.setCellLook(1, 1, Tile{.terrain = 5});
    // The history signal waits for endEdit, while the saved state changes at once.
    EXPECT_EQ(counts(), (std::vector<qsizetype>{1, 0, 0, 1, 0})) << "the first change makes the map unsaved";
    {
        const MapDocument::ChangeBatch batch(document);
        // With batches nested, announcements wait for the outermost one to close, then come as one
        // cellsChanged whose area spans the six changed cells of row 3.
        const MapDocument::ChangeBatch inner(document);
        for (int x = 0; x < 6; ++x)
            document.setCellLook(x, 3, Tile{.terrain = 6});
        document.setCellLook(0, 0, Plains);  // unchanged: not announced
        EXPECT_EQ(cells.count(), 1) << "nothing before the last batch closes";
    }
    ASSERT_EQ(cells.count(), 2);
    const auto row = cells[1][0].value<MapChanges>();
    EXPECT_EQ(row.area, QRect(0, 3, 6, 1));
    EXPECT_EQ(row.cells.size(), 6u);
    document.endEdit();
    EXPECT_EQ(history.count(), 1);
    clear();

    document.beginEdit(EditKind::Village);
    document.placeVillage(2, 2, 3);
    document.endEdit();
    // A village edit announces its cell's mark, the list and the history; the map is already
    // unsaved, so the saved state sends nothing.
    EXPECT_EQ(counts(), (std::vector<qsizetype>{1, 0, 1, 0, 1}));
    clear();

    document.undo();
    EXPECT_EQ(counts(), (std::vector<qsizetype>{1, 0, 1, 0, 1})) << "undo of the village";
    document.undo();
    EXPECT_EQ(saved.count(), 1) << "back at the saved point";
    clear();
    document.undo();
    EXPECT_EQ(counts(), (std::vector<qsizetype>{0, 0, 0, 0, 0})) << "nothing left to undo";

    document.redo();
    document.markSaved(QStringLiteral("other.mp"));
    EXPECT_EQ(saved.count(), 2) << "unsaved by the redo, then saved under another name";
}

}  // namespace
}  // namespace arvenna
