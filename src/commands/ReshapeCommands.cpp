/*
 * Runs the Map menu's whole-map changes. Each first needs a non-empty map that passes the
 * read-only test. It then asks the platform for choices, using a dialog setup built from the
 * document and catalog, and applies them through `ReshapeMap` or a guarded replace. A cancelled
 * dialog, an empty optional, ends the command with no change.
 */
#include "ReshapeCommands.h"

#include "editing/CellEdits.h"
#include "editing/ReplaceLook.h"
#include "editing/Reshape.h"
#include "files/MapSize.h"

namespace arvenna {

namespace {

MapDialogSetup SetupOf(const EditorState& state)
{
    // The setup points at the document's grid and villages rather than copying them.
    MapDialogSetup setup;
    setup.map = &state.document.grid();
    setup.villages = &state.document.villages();
    const TerrainCatalog& catalog = state.loaded.catalog;
    for (int entry = 0; entry < PaletteCellCount; ++entry)
        setup.entryNames << EntryName(catalog, EntryAt(entry));
    // Tribes are listed from 1 to `TribeCount`; index 0 of `catalog.tribes` is left out.
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        setup.tribeNames << catalog.tribes[tribe].name;
    setup.tribeColours = catalog.tribeColours;
    return setup;
}

// Whether the map may be changed; a read-only one says why not.
bool MayChange(EditorState& state, Platform& platform)
{
    // The empty check comes first, so the read-only test never runs without a map.
    return !state.document.empty() && PassesReadOnlyTest(state.document, platform, BrushAction::Paint);
}

}  // namespace

void RunResize(EditorState& state, Platform& platform)
{
    if (!MayChange(state, platform))
        return;
    const QSize from = state.document.size();
    const std::optional<ResizeChoices> choices =
        platform.askResize(SetupOf(state), [&](QSize to) { return AcceptResize(from, to, platform); });
    // The size is judged again after the dialog; only an `Acceptable` verdict goes on.
    if (!choices || JudgeResize(from, choices->size) != MapSizeVerdict::Acceptable)
        return;
    ReshapeMap(state.document, platform, state.loaded.catalog.tribes, EditKind::Resize,
               ResizeTo(from, choices->size, choices->anchor, GroundTile(choices->fillEntry)));
}

void RunOffset(EditorState& state, Platform& platform)
{
    if (!MayChange(state, platform))
        return;
    const std::optional<OffsetChoices> choices = platform.askOffset(SetupOf(state));
    if (!choices)
        return;
    ReshapeMap(state.document, platform, state.loaded.catalog.tribes, EditKind::Offset,
               OffsetBy(state.document.size(), choices->by, choices->wrap, GroundTile(choices->fillEntry)));
}

void RunReplace(EditorState& state, Platform& platform, const QRegion& selection)
{
    if (!MayChange(state, platform))
        return;
    const MapDocument& document = state.document;
    const std::optional<ReplaceChoices> choices =
        platform.askReplace(SetupOf(state), !selection.isEmpty(), [&document, &selection](const ReplaceChoices& c) {
            // Counts the cells the choice would change, within `selection` or in the whole map.
            return CountReplace(document, c, selection);
        });
    if (!choices || !CanReplace(choices->from, choices->to))
        return;
    EditRefusals refusals;
    // Refused cells are gathered during the edit and reported in one message afterwards; a failed
    // guarded edit reports none.
    if (!GuardedEdit(state.document, platform,
                     [&] { ReplaceLookInArea(state.document, *choices, selection, refusals); }))
        return;
    refusals.report(platform);
}

}  // namespace arvenna
