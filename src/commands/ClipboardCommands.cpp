#include "ClipboardCommands.h"

#include "editing/BlockEdits.h"
#include "editing/CellEdits.h"
#include "editing/Selecting.h"
#include "files/CellClipboard.h"

namespace arvenna {

std::optional<QByteArray> CopySelection(const MapDocument& document)
{
    if (document.selection().empty())
        return std::nullopt;
    return EncodeCellBlock(LiftCells(document, document.selection()));
}

std::optional<QByteArray> RunCut(EditorState& state, Platform& platform)
{
    MapDocument& document = state.document;
    if (document.selection().empty() || !PassesReadOnlyTest(document, platform, BrushAction::Paint))
        return std::nullopt;
    std::optional<QByteArray> copied;
    GuardedEdit(document, platform, [&] {
        copied = CopySelection(document);
        EraseSelection(document, EditKind::Cut);
    });
    return copied;
}

bool RunPaste(EditorState& state, Platform& platform, QByteArrayView cells, QPoint cell)
{
    if (state.document.empty())
        return false;
    std::optional<CellBlock> block = DecodeCellBlock(cells);
    if (!block || !PassesReadOnlyTest(state.document, platform, BrushAction::Paint))
        return false;
    state.tools.floating = FloatingBlock(std::move(*block), cell);
    return true;
}

void RunTurn(EditorState& state, Platform& platform, BlockTurn turn)
{
    if (state.tools.floating) {
        // Cells being moved turn when they are dropped, not in the drag.
        if (!state.tools.floating->movedFrom)
            TurnFloating(*state.tools.floating, turn);
        return;
    }
    MapDocument& document = state.document;
    if (document.selection().empty() || !PassesReadOnlyTest(document, platform, BrushAction::Paint))
        return;
    VillageRefusals refusals;
    if (GuardedEdit(document, platform, [&] { TurnSelection(document, turn, refusals); }))
        refusals.report(platform);
}

}  // namespace arvenna
