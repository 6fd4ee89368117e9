/*
 * Builds the translated texts that the status bar and palette show about tools, and the per-stroke
 * notes about erasing, refused paint and the shared river/relief size. The hints are parts joined
 * with a dot separator. FollowPaintRefusals runs before an edit and NoteRefusedPaint after it;
 * they share strokeRefusal and strokeTookPaint in ToolSettings. NoteSharedFlag uses strokeNoted so
 * that a stroke speaks once. The erase and refusal notes are skipped on a read-only map and
 * dropped if memory for them runs out.
 */
#include "ToolHints.h"

#include "PaintRules.h"

#include <QCoreApplication>
#include <QStringList>

#include <new>
#include <utility>

namespace arvenna {

namespace {

const QString Separator = QStringLiteral(" · ");
QString MoveCursor()
{
    return QCoreApplication::translate("ToolHints", "drag: move the cursor");
}

// "Forest, Minor River, Major River, Hills or Mountains": what can be erased.
QString ErasableNames(const TerrainCatalog& names)
{
    // The third argument tells translators that the five slots are entry names. Their order is
    // fixed by the arg call.
    return QCoreApplication::translate("ToolHints", "%1, %2, %3, %4 or %5", "the five entries that erase")
        .arg(EntryName(names, PaletteEntry::Forest), EntryName(names, PaletteEntry::MinorRiver),
             EntryName(names, PaletteEntry::MajorRiver), EntryName(names, PaletteEntry::Hills),
             EntryName(names, PaletteEntry::Mountains));
}

QString VillageHint(const ToolSettings& tools, const TerrainCatalog& names)
{
    return QStringList{QCoreApplication::translate("ToolHints", "Shift+click: place a %1 village")
                           .arg(TribeNameOrNumber(names, tools.currentTribe)),
                       QCoreApplication::translate("ToolHints", "Shift+right-click: remove a village"), MoveCursor()}
        .join(Separator);
}

// The hint of a tool that paints the chosen entry: `paint` and `erase` say
// what the Shift-press of each button does with it.
QString TerrainHint(const QString& paint, const QString& erase, const QString& last, PaletteEntry entry,
                    const TerrainCatalog& names)
{
    QStringList parts{paint};
    // An erasing entry puts its erase part second. An entry that erases nothing ends instead with
    // a pointer to the entries that do.
    if (EntryErases(entry))
        parts << erase;
    parts << last;
    if (!EntryErases(entry))
        parts << QCoreApplication::translate("ToolHints", "to erase, choose %1").arg(ErasableNames(names));
    return parts.join(Separator);
}

}  // namespace

QString PaletteEntryTip(PaletteEntry entry, const TerrainCatalog& names)
{
    const QString name = EntryName(names, entry);
    QString tip =
        name
        + QCoreApplication::translate("ToolHints", "\nClick to choose; then Shift+drag on the map paints %1").arg(name);
    if (EntryErases(entry))
        tip += QCoreApplication::translate("ToolHints", " and Shift+right-drag erases it");
    return tip;
}

QString HiddenLayerNote(const ToolSettings& tools, const MapLayers& layers, const TerrainCatalog& names)
{
    const PaletteEntry entry = tools.selectedTerrain;
    // Entries without a layer of their own, such as grounds and water, are never reported as
    // hidden.
    bool hidden = false;
    switch (entry) {
    case PaletteEntry::Forest:
        hidden = !layers.forests;
        break;
    case PaletteEntry::MinorRiver:
    case PaletteEntry::MajorRiver:
        hidden = !layers.rivers;
        break;
    case PaletteEntry::Hills:
    case PaletteEntry::Mountains:
        hidden = !layers.relief;
        break;
    case PaletteEntry::Village:
        hidden = !layers.villages;
        break;
    default:
        break;
    }
    return hidden ? QCoreApplication::translate("ToolHints", "%1 is hidden (View menu)").arg(EntryName(names, entry))
                  : QString();
}

bool EntryErases(PaletteEntry entry)
{
    // Erasing means taking an overlay away, so this follows IsOverlayEntry exactly.
    return IsOverlayEntry(entry);
}

QString ToolHint(const ToolSettings& tools, const TerrainCatalog& names, bool mapOpen)
{
    if (!mapOpen)
        return QCoreApplication::translate("ToolHints", "File > New makes a map, File > Open opens one");
    // A paste not yet placed (no movedFrom) replaces every tool hint. A selection being moved
    // falls through to the tool's own hint.
    if (tools.floating && !tools.floating->movedFrom)
        return QStringList{QCoreApplication::translate("ToolHints", "Shift+click: place the paste"), QCoreApplication::translate("ToolHints", "X, Y: flip it"),
                           QCoreApplication::translate("ToolHints", "Z, Shift+Z: turn it"), QCoreApplication::translate("ToolHints", "Esc: drop it")}
            .join(Separator);
    // Village mode is checked before the tool switch: its Shift+click and Shift+right-click hold
    // whichever tool is chosen.
    if (tools.villageMode())
        return VillageHint(tools, names);
    const PaletteEntry entry = tools.selectedTerrain;
    const QString name = EntryName(names, entry);
    switch (tools.tool()) {
    case MapTool::Brush:
        // Brush ends its hint with a plain drag moving the cursor, and Fill with a plain click
        // doing so. Line and Rectangle end with Esc, which drops a shape mid-drag.
        return TerrainHint(QCoreApplication::translate("ToolHints", "Shift+drag: paint %1").arg(name),
                           QCoreApplication::translate("ToolHints", "Shift+right-drag: erase %1").arg(name),
                           MoveCursor(), entry, names);
    case MapTool::Fill:
        return TerrainHint(
            QCoreApplication::translate("ToolHints", "Shift+click: fill the region of like cells with %1").arg(name),
            QCoreApplication::translate("ToolHints", "Shift+right-click: erase %1 from the region").arg(name),
            QCoreApplication::translate("ToolHints", "click: move the cursor"), entry, names);
    case MapTool::Line:
        return TerrainHint(
            QCoreApplication::translate("ToolHints", "Shift+drag: a line of %1 with the brush").arg(name),
            QCoreApplication::translate("ToolHints", "Shift+right-drag: erase %1 along a line").arg(name),
            QCoreApplication::translate("ToolHints", "Esc: drop it"), entry, names);
    case MapTool::Rectangle:
        return TerrainHint(
            QCoreApplication::translate("ToolHints", "Shift+drag: a filled rectangle of %1").arg(name),
            QCoreApplication::translate("ToolHints", "Shift+right-drag: erase %1 in a rectangle").arg(name),
            QCoreApplication::translate("ToolHints", "Esc: drop it"), entry, names);
    case MapTool::Pick:
        return QCoreApplication::translate("ToolHints", "Click a cell: choose the palette entry of its top layer (a village: its tribe)");
    case MapTool::Select:
        return QStringList{QCoreApplication::translate("ToolHints", "drag: select a rectangle"), QCoreApplication::translate("ToolHints", "Shift+drag: add to the selection"),
                           QCoreApplication::translate("ToolHints", "Ctrl+drag: take away"), QCoreApplication::translate("ToolHints", "drag the selection: move it")}
            .join(Separator);
    case MapTool::MagicWand:
        return QStringList{QCoreApplication::translate("ToolHints", "click: select the connected cells like this one"),
                           QCoreApplication::translate("ToolHints", "Shift+click: add them"), QCoreApplication::translate("ToolHints", "Ctrl+click: take them away")}
            .join(Separator);
    }
    // Reached only for a value outside the listed tools.
    return {};
}

QString NothingErasedNote(const ToolSettings& tools, const TerrainCatalog& names)
{
    // In village mode an erase removes villages, so the only cause left is a missing village.
    if (tools.villageMode())
        return QCoreApplication::translate("ToolHints", "Nothing removed: there is no village there");
    const PaletteEntry entry = tools.selectedTerrain;
    const QString name = EntryName(names, entry);
    // Ground and water entries erase nothing, so the note points to those that do.
    if (!EntryErases(entry))
        return QCoreApplication::translate(
                   "ToolHints", "Nothing to erase with %1: Shift+right-drag erases %2; paint another ground over %1")
            .arg(name, ErasableNames(names));
    return QCoreApplication::translate("ToolHints", "Nothing erased: there is no %1 there").arg(name);
}

QString SharedFlagNote(const MapGrid& grid, const std::vector<QPoint>& cells, PaletteEntry entry,
                       const TerrainCatalog& names)
{
    const bool river = IsRiverEntry(entry);
    const bool relief = IsReliefEntry(entry);
    if (!river && !relief)
        return {};
    // PaintCell works on a copy, so nothing on the map changes. Only the first cell whose size
    // flag would flip is reported.
    for (const QPoint& at : cells) {
        const Tile before = grid.at(at.x(), at.y());
        const Tile after = PaintCell(before, entry);
        // A cell whose shared size stays the same gives no note, whatever else the paint changes
        // there.
        if (before.major == after.major)
            continue;
        // The other layer of the cell, which keeps its place but takes the new size.
        PaletteEntry from;
        PaletteEntry to;
        // The other layer must be there both before and after. Relief or river that is newly made
        // or lost is not a change of its size.
        if (river && before.hills && after.hills) {
            from = ReliefEntry(before.major);
            to = ReliefEntry(after.major);
        } else if (relief && before.river && after.river) {
            from = RiverEntry(before.major);
            to = RiverEntry(after.major);
        } else {
            continue;
        }
        return QCoreApplication::translate(
                   "ToolHints", "%1 turns %2 into %3 here: the map file keeps one size for a cell's river and relief")
            .arg(EntryName(names, entry), EntryName(names, from), EntryName(names, to));
    }
    return {};
}

void NoteNothingErased(const EditorState& state, Platform& platform)
{
    if (state.document.readOnly())
        return;
    // A note is not worth failing for: without memory for it, none is shown.
    try {
        // Building or showing the note may allocate. A bad_alloc is swallowed so that a failed
        // note does not escape into the caller after its edit.
        platform.showStatus(NothingErasedNote(state.tools, state.loaded.catalog));
    } catch (const std::bad_alloc&) {
    }
}

void FollowPaintRefusals(const MapGrid& grid, const std::vector<QPoint>& cells, ToolSettings& tools)
{
    // One cell that takes the paint is enough to keep the note quiet. strokeRefusal keeps the
    // first rule met, so later cells refused by other rules do not replace it.
    for (const QPoint& cell : cells) {
        const std::optional<PaintRefusal> refusal = PaintRefusalOn(grid.at(cell.x(), cell.y()), tools.selectedTerrain);
        if (!refusal)
            tools.strokeTookPaint = true;
        else if (!tools.strokeRefusal)
            tools.strokeRefusal = refusal;
    }
}

void NoteRefusedPaint(EditorState& state, Platform& platform)
{
    ToolSettings& tools = state.tools;
    // exchange clears the refusal whether or not it is shown, so the next stroke starts fresh even
    // when this one took paint.
    const std::optional<PaintRefusal> refusal = std::exchange(tools.strokeRefusal, std::nullopt);
    if (!refusal || tools.strokeTookPaint || state.document.readOnly())
        return;
    try {
        platform.showStatus(QCoreApplication::translate("ToolHints", "%1 not painted: %2")
                                .arg(EntryName(state.loaded.catalog, tools.selectedTerrain), PaintRefusalText(*refusal)));
    } catch (const std::bad_alloc&) {
    }
}

void NoteSharedFlag(const MapGrid& grid, const std::vector<QPoint>& cells, ToolSettings& tools,
                    const TerrainCatalog& names, Platform& platform)
{
    // Fill and shape strokes clear strokeNoted when they begin. Once it is set, later calls in the
    // same stroke skip the scan of cells.
    if (tools.strokeNoted)
        return;
    const QString note = SharedFlagNote(grid, cells, tools.selectedTerrain, names);
    if (note.isEmpty())
        return;
    platform.showStatus(note);
    // It is set only after a note is shown, so a stroke whose first cells changed no size can
    // still speak for later ones.
    tools.strokeNoted = true;
}

}  // namespace arvenna
