#include "FloatingPaste.h"

#include "BlockEdits.h"
#include "CellEdits.h"
#include "EditorState.h"

namespace arvenna {

namespace {

std::uint64_t NextVersion()
{
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

FloatingPaste FloatingBlock(CellBlock block, QPoint cell)
{
    FloatingPaste floating;
    floating.grab = -QPoint(block.size.width() / 2, block.size.height() / 2);
    floating.at = cell + floating.grab;
    floating.block = std::move(block);
    floating.version = NextVersion();
    return floating;
}

FloatingPaste MovingSelection(const MapDocument& document, QPoint cell)
{
    FloatingPaste moving;
    moving.block = LiftCells(document, document.selection());
    moving.at = document.selection().bounds().topLeft();
    moving.grab = moving.at - cell;
    moving.movedFrom = moving.at;
    moving.version = NextVersion();
    return moving;
}

void FollowPointer(FloatingPaste& floating, QPoint cell)
{
    floating.at = cell + floating.grab;
}

void TurnFloating(FloatingPaste& floating, BlockTurn turn)
{
    const QPoint pointer = floating.at - floating.grab;
    const QPoint at = TurnedOrigin(floating.block.size, floating.at, turn);
    floating.block = TurnedBlock(floating.block, turn);
    floating.at = at;
    floating.grab = at - pointer;
    floating.version = NextVersion();
}

void PlaceFloating(EditorState& state, Platform& platform)
{
    if (!state.tools.floating || state.document.empty())
        return;
    if (!PassesReadOnlyTest(state.document, platform, BrushAction::Paint))
        return;
    const FloatingPaste floating = std::move(*state.tools.floating);
    state.tools.floating.reset();
    VillageRefusals refusals;
    if (GuardedEdit(state.document, platform, [&] { PasteBlock(state.document, floating.block, floating.at, refusals); }))
        refusals.report(platform);
}

}  // namespace arvenna
