/*
 * Applies a palette entry to cells by the paint and erase rules, tells the user when memory ran
 * out, and refuses edits on a read-only map. ApplyEntryToCells sends each symmetric copy of each
 * cell through ApplyEntryToCell inside one change batch.
 */
#include "CellEdits.h"

#include "PaintRules.h"

#include <QCoreApplication>

namespace arvenna {

void ApplyEntryToCell(MapDocument& document, int x, int y, PaletteEntry entry, BrushAction action)
{
    const Tile cell = document.grid().at(x, y);
    // Erase only changes the look; it never removes the cell's village.
    if (action == BrushAction::Erase) {
        document.setCellLook(x, y, EraseCell(cell, entry));
        return;
    }
    const Tile painted = PaintCell(cell, entry);
    document.setCellLook(x, y, painted);
    // Tested on the painted look: a tribe left on ground that cannot hold a village loses its
    // village, and tribe 0 skips the call.
    if (painted.tribe != 0 && !CanHoldVillage(painted))
        document.removeVillage(x, y);
}

void ApplyEntryToCells(MapDocument& document, const std::vector<QPoint>& cells, PaletteEntry entry, BrushAction action,
                       Symmetry symmetry)
{
    // The views hear of all the cells at once.
    const MapDocument::ChangeBatch batch(document);
    const QSize mapSize = document.size();
    // Copies are the outer loop, so every cell of one copy changes before the next copy begins.
    for (const CellMove move : MovesOf(symmetry)) {
        for (const QPoint& cell : cells) {
            const QPoint at = MoveCell(move, cell, mapSize);
            ApplyEntryToCell(document, at.x(), at.y(), entry, action);
        }
    }
}

QString OutOfMemoryTitle()
{
    return QCoreApplication::translate("CellEdits", "Not enough memory");
}

void ReportEditOutOfMemory(Platform& platform)
{
    platform.showMessage(QCoreApplication::translate(
                             "CellEdits", "The memory ran out during this change, so it was taken back: the map is "
                                          "as it was before it."),
                         OutOfMemoryTitle(), MessageButtons::Ok, MessageIcon::Error);
}

void ReportCommandOutOfMemory(Platform& platform)
{
    platform.showMessage(QCoreApplication::translate("CellEdits",
                                                     "The memory ran out before this command was finished, so it "
                                                     "did nothing: the map is as it was."),
                         OutOfMemoryTitle(), MessageButtons::Ok, MessageIcon::Error);
}

bool PassesReadOnlyTest(MapDocument& document, Platform& platform, BrushAction action)
{
    if (!document.readOnly())
        return true;
    if (action == BrushAction::Erase)
        document.markUnsaved();
    // The refusal is shown for paint and erase alike, and false stops the caller's action.
    platform.showMessage(QCoreApplication::translate("CellEdits", "The current file is readonly"),
                         QCoreApplication::translate("CellEdits", "File is ReadOnly"), MessageButtons::Ok,
                         MessageIcon::None);
    return false;
}

}  // namespace arvenna
