/*
 * Exports the map, or its selection, as a picture file. RunExportImage asks the platform for the
 * choices, starting from the map size, the selection clipped to the map, the view's zoom level and
 * a path beside the map. It confirms any overwrite, then writes through WriteMapImageFile with a
 * progress display that can be cancelled. The result's outcome picks a status line for a written
 * or cancelled picture and an error message for a failed one.
 */
#include "ExportImageCommand.h"

#include "editing/CellEdits.h"
#include "files/FileWriting.h"
#include "render/MapImageFile.h"
#include "view/CellGeometry.h"
#include "view/MapRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>


namespace arvenna {

namespace {

QString Title()
{
    return QCoreApplication::translate("ExportImage", "Export as Image");
}

// The view's zoom level, from its cell size.
int ViewZoomLevel(const EditorState& state)
{
    // Looks for the level whose tile size equals the view's. A size that matches no level gives
    // level 1.
    for (int level = 1; level <= ZoomLevelCount; ++level) {
        if (TileSizeAtZoom(level) == state.view.tileSize)
            return level;
    }
    return 1;
}

MapImageResult WritePicture(const EditorState& state, Platform& platform, const MapImageRequest& request)
{
    // The progress object lives until the write returns, which the callbacks below need, since
    // they hold it by reference.
    const std::unique_ptr<TaskProgress> progress = platform.startProgress(
        QCoreApplication::translate("ExportImage", "Writing %1...").arg(QFileInfo(request.path).fileName()), Title());
    MapRenderer renderer(state.loaded.pictures, state.loaded.catalog.tribes);
    DiskFileWriting disk;
    // The first callback reports each done/total step, and the second lets the writer poll for
    // cancellation.
    return WriteMapImageFile(
        state.document.grid(), renderer, request, disk,
        [&progress](int done, int total) { progress->show(done, total); },
        [&progress] { return progress->cancelled(); });
}

}  // namespace

QString SuggestedImagePath(const QString& mapPath)
{
    // A map with no path gets map.png in the home folder.
    if (mapPath.isEmpty())
        return QDir::home().filePath(QStringLiteral("map.png"));
    const QFileInfo map(mapPath);
    // Same folder and name with .png. Only the last suffix is dropped: "maps/isle.old.mp" gives
    // "maps/isle.old.png".
    return map.dir().filePath(map.completeBaseName() + QStringLiteral(".png"));
}

void RunExportImage(const EditorState& state, Platform& platform, const QRect& selection)
{
    const MapDocument& document = state.document;
    if (document.empty())
        return;
    const QRect whole(QPoint(0, 0), document.size());
    // Clipped to the map, so a selection reaching past the edge offers only its cells on the map.
    const QRect selected = selection & whole;
    const std::optional<ExportImageChoices> choices = platform.askExportImage(
        {document.size(), selected, ViewZoomLevel(state), SuggestedImagePath(document.filePath())});
    // A cancelled dialog or an empty path writes nothing.
    if (!choices || choices->path.isEmpty())
        return;
    const QString shownPath = QDir::toNativeSeparators(choices->path);
    if (platform.fileExists(choices->path)
        && platform.showMessage(
               QCoreApplication::translate("ExportImage", "%1 already exists. Do you want to replace it?")
                   .arg(shownPath),
               Title(), MessageButtons::YesNo, MessageIcon::Information)
               != MessageReply::Yes)
        return;

    // The selection is used only when asked for and not empty; otherwise the whole map is
    // exported.
    const QRect cells = choices->selectionOnly && !selected.isEmpty() ? selected : whole;
    // The zoom is kept within 1..ZoomLevelCount, so 0 becomes 1.
    const int zoomLevel = std::clamp(choices->zoomLevel, 1, ZoomLevelCount);
    // Memory that runs out leaves no picture (nor a part of one) and is said.
    MapImageResult result;
    // result is set only inside the guard, so a failed guard returns before it is read.
    if (!GuardedCommand(platform, [&] {
            result = WritePicture(state, platform, {cells, zoomLevel, choices->format, choices->path});
        }))
        return;
    switch (result.outcome) {
    case MapImageOutcome::Written: {
        // The reported size is the exported cells in pixels, at the chosen zoom's tile size.
        const QSize pixels = PixelsOfCells(cells, TileSizeAtZoom(zoomLevel)).size();
        platform.showStatus(QCoreApplication::translate("ExportImage", "Exported %1 (%2 x %3 pixels)")
                                .arg(shownPath)
                                .arg(pixels.width())
                                .arg(pixels.height()));
        break;
    }
    case MapImageOutcome::Cancelled:
        platform.showStatus(QCoreApplication::translate("ExportImage", "Export cancelled: no picture was written"));
        break;
    case MapImageOutcome::Failed:
        // result.reason carries the text of what went wrong.
        platform.showMessage(QCoreApplication::translate("ExportImage", "The picture %1 could not be written: %2")
                                 .arg(shownPath, result.reason),
                             Title(), MessageButtons::Ok, MessageIcon::Error);
        break;
    }
}

}  // namespace arvenna
