/*
 * Builds, moves, turns and places a block of cells that floats over the map before it is placed.
 * FloatingBlock and MovingSelection create it with a grab offset from the pointer's cell.
 * FollowPointer and TurnFloating keep `at` clamped by KeptOnMap, while `grab` keeps the offset the
 * pointer holds. PlaceFloating ends it: first it asks when some taken cells fall off the map, then
 * it pastes inside a guarded edit.
 */
#include "FloatingPaste.h"

#include "BlockEdits.h"
#include "CellEdits.h"
#include "EditorState.h"
#include "Reshape.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace arvenna {

namespace {

// A process-wide counter whose first value is 1, so a new or turned block never shares the default
// version 0.
std::uint64_t NextVersion()
{
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

FloatingPaste FloatingBlock(CellBlock block, QPoint cell, QSize mapSize)
{
    FloatingPaste floating;
    // Integer halves: a 5×3 block gets grab (-2,-1), putting the pointer over the block's cell
    // (2,1).
    floating.grab = -QPoint(block.size.width() / 2, block.size.height() / 2);
    floating.pointer = cell;
    // Only `at` is clamped, and `grab` stays as computed, so a later FollowPointer still measures
    // from the same offset.
    floating.at = KeptOnMap(cell + floating.grab, block.size, mapSize);
    floating.block = std::move(block);
    floating.version = NextVersion();
    return floating;
}

FloatingPaste MovingSelection(const MapDocument& document, QPoint cell)
{
    FloatingPaste moving;
    moving.block = LiftCells(document, document.selection());
    moving.at = document.selection().bounds().topLeft();
    moving.pointer = cell;
    // The selection keeps its place under the pointer: `at` is its bounds' corner, and `grab` is
    // what leads there from the pressed cell.
    moving.grab = moving.at - cell;
    moving.movedFrom = moving.at;
    moving.version = NextVersion();
    return moving;
}

void FollowPointer(FloatingPaste& floating, QPoint cell, QSize mapSize)
{
    floating.pointer = cell;
    floating.at = KeptOnMap(cell + floating.grab, floating.block.size, mapSize);
}

void TurnFloating(FloatingPaste& floating, BlockTurn turn, QSize mapSize)
{
    // About the middle of the block as it stands, edges and all.
    const QPoint origin = TurnedOrigin(floating.block.size, floating.at, turn);
    floating.block = TurnedBlock(floating.block, turn);
    floating.at = KeptOnMap(origin, floating.block.size, mapSize);
    // `grab` is taken from the clamped `at`, so the next FollowPointer keeps the turned block
    // where it was pushed instead of jumping.
    floating.grab = floating.at - floating.pointer;
    floating.version = NextVersion();
}

namespace {

// The question before a paste that leaves cells off the map; none when
// every cell of the block lands on it.
std::optional<QString> CellsLeftOutQuestion(const CellBlock& block, QPoint at, QSize mapSize,
                                            const TerrainCatalog& names)
{
    const QRect map(QPoint(0, 0), mapSize);
    int cells = 0;
    for (int y = 0; y < block.size.height(); ++y) {
        for (int x = 0; x < block.size.width(); ++x)
            cells += block.takes(x, y) && !map.contains(at + QPoint(x, y)) ? 1 : 0;
    }
    if (cells == 0)
        return std::nullopt;
    TribeCounts villages{};
    for (const Village& v : block.villages) {
        if (!map.contains(at + QPoint(v.x, v.y)))
            ++villages[v.tribe <= TribeCount ? v.tribe : 0];
    }
    QStringList lines{cells == 1 ? QCoreApplication::translate(
                                       "FloatingPaste", "1 pasted cell lies outside the map and will be left out.")
                                 : QCoreApplication::translate(
                                       "FloatingPaste", "%1 pasted cells lie outside the map and will be left out.")
                                       .arg(cells)};
    const QStringList lost = TribeCountLines(villages, names.tribes);
    if (!lost.isEmpty())
        lines << QCoreApplication::translate("FloatingPaste", "Villages on them:") << lost;
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

void PlaceFloating(EditorState& state, Platform& platform)
{
    // Nothing to place without a floating block or an open map.
    if (!state.tools.floating || state.document.empty())
        return;
    if (!PassesReadOnlyTest(state.document, platform, BrushAction::Paint))
        return;
    if (const std::optional<QString> question = CellsLeftOutQuestion(
            state.tools.floating->block, state.tools.floating->at, state.document.size(), state.loaded.catalog)) {
        const QStringList buttons{EditName(EditKind::Paste), QCoreApplication::translate("FloatingPaste", "Cancel")};
        // Any answer but the first button, Paste, returns and leaves the block floating.
        if (platform.askChoice(*question, QCoreApplication::translate("FloatingPaste", "Cells off the map"), buttons,
                               MessageIcon::Information)
            != 0)
            return;
    }
    // The block is moved out and cleared before the edit, so it stops floating even when the
    // guarded edit does not go through.
    const FloatingPaste floating = std::move(*state.tools.floating);
    state.tools.floating.reset();
    VillageRefusals refusals;
    // Refusals are reported only when GuardedEdit returns true.
    if (GuardedEdit(state.document, platform, [&] { PasteBlock(state.document, floating.block, floating.at, refusals); }))
        refusals.report(platform);
}

}  // namespace arvenna
