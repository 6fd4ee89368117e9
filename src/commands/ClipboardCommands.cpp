/*
 * Runs copy, cut, paste and turn on the editor state. Each runs inside GuardedCommand or
 * GuardedEdit, so memory that runs out is handled by those guards. Copied cells travel as the
 * bytes made by EncodeCellBlock and come back through DecodeCellBlock. Paste leaves the map as it
 * is and sets the tools' floating paste. RunTurn then turns that floating paste instead of the
 * selection, unless it holds cells being moved.
 */
#include "ClipboardCommands.h"

#include "editing/BlockEdits.h"
#include "editing/CellEdits.h"
#include "editing/Selecting.h"
#include "files/CellClipboard.h"

#include <QCoreApplication>

namespace arvenna {

std::optional<QByteArray> CopySelection(const MapDocument& document)
{
    if (document.selection().empty())
        return std::nullopt;
    // LiftCells takes the selected cells and their villages; the map itself is left unchanged.
    return EncodeCellBlock(LiftCells(document, document.selection()));
}

std::optional<QByteArray> RunCopy(const MapDocument& document, Platform& platform)
{
    std::optional<QByteArray> copied;
    // If the guard fails, copied stays empty, so none is returned.
    GuardedCommand(platform, [&] { copied = CopySelection(document); });
    return copied;
}

std::optional<QByteArray> RunCut(EditorState& state, Platform& platform)
{
    MapDocument& document = state.document;
    // These checks run before the guard, so a refused cut copies nothing.
    if (document.selection().empty() || !PassesReadOnlyTest(document, platform, BrushAction::Paint))
        return std::nullopt;
    std::optional<QByteArray> copied;
    // The copy and the erase share one guarded edit, so together they make the single step of the
    // cut.
    GuardedEdit(document, platform, [&] {
        copied = CopySelection(document);
        EraseSelection(document, EditKind::Cut);
    });
    return copied;
}

bool RunPaste(EditorState& state, Platform& platform, QByteArrayView cells, QPoint cell)
{
    // An empty map has nowhere to paste.
    if (state.document.empty() || !PassesReadOnlyTest(state.document, platform, BrushAction::Paint))
        return false;
    std::optional<FloatingPaste> floating;
    bool unreadable = false;
    // Unreadable bytes only set a flag inside the guard; the message about them is shown after the
    // guard returns.
    const bool done = GuardedCommand(platform, [&] {
        std::optional<CellBlock> block = DecodeCellBlock(cells);
        if (block)
            floating = FloatingBlock(std::move(*block), cell, state.document.size());
        else
            unreadable = true;
    });
    if (unreadable) {
        platform.showMessage(QCoreApplication::translate("ClipboardCommands",
                                                         "The cells on the clipboard cannot be read: they are not a "
                                                         "whole copy of this editor's cells, or a later version of it "
                                                         "made them."),
                             QCoreApplication::translate("ClipboardCommands", "Paste"), MessageButtons::Ok,
                             MessageIcon::Error);
    }
    // A failed guard or unreadable bytes keep any earlier floating paste in place.
    if (!done || !floating)
        return false;
    state.tools.floating = std::move(floating);
    return true;
}

void RunTurn(EditorState& state, Platform& platform, BlockTurn turn)
{
    if (state.tools.floating) {
        // Cells being moved turn when they are dropped, not in the drag.
        if (!state.tools.floating->movedFrom)
            GuardedCommand(platform, [&] { TurnFloating(*state.tools.floating, turn, state.document.size()); });
        return;
    }
    MapDocument& document = state.document;
    if (document.selection().empty() || !PassesReadOnlyTest(document, platform, BrushAction::Paint))
        return;
    if (!TurnFitsOnMap(document.selection(), turn, document.size())) {
        // The message gives the selection's bounds transposed, the shape that a quarter turn
        // gives: a 10 x 3 selection is reported as 3 x 10.
        const QSize turned = document.selection().bounds().size().transposed();
        platform.showMessage(
            QCoreApplication::translate("ClipboardCommands",
                                        "Turned, the selection would be %1 x %2 cells: it does not fit on the map of "
                                        "%3 x %4 cells. Nothing was turned.")
                .arg(turned.width())
                .arg(turned.height())
                .arg(document.width())
                .arg(document.height()),
            EditName(EditKind::Rotate), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    VillageRefusals refusals;
    // Refusals gathered during the turn are reported only when the guarded edit finished.
    if (GuardedEdit(document, platform, [&] { TurnSelection(document, turn, refusals); }))
        refusals.report(platform);
}

}  // namespace arvenna
