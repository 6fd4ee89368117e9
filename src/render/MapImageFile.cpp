/*
 * Writes a requested map picture whole or not at all, and reports whether it was written,
 * cancelled or failed with a reason. Ordinary paths are rendered into a temporary beside the
 * target, which PutInPlace then moves into place; pipes and devices are written straight.
 */
#include "MapImageFile.h"

#include "files/FileWriting.h"
#include "files/SafeFileWrite.h"
#include "view/CellGeometry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <memory>

namespace arvenna {

MapImageResult WriteMapImageFile(const MapGrid& grid, MapRenderer& renderer, const MapImageRequest& request,
                                 FileWriting& files, const RenderProgress& progress, const RenderCancelled& cancelled,
                                 const BandOverlay& overlay)
{
    const QDateTime started = QDateTime::currentDateTime();
    const QFileInfo existing(request.path);
    // True when the path exists but is neither a file nor a directory, such as a pipe or a device.
    const bool straight = existing.exists() && !existing.isFile() && !existing.isDir();
    const QString target = straight ? request.path : FollowLinks(request.path);
    if (const std::optional<QString> refusal = files.writeRefusal(target))
        return {MapImageOutcome::Failed, *refusal};
    // Pictures of renders that were killed part way are as large as the
    // picture: they go before a new one takes the room.
    if (!straight)
        RemoveLeftoverTemporaries(files, target);
    const QString written = straight ? target : TemporaryFor(target);

    bool stopped = false;
    // Records whether the render stopped by request, because WriteMapImage returns false both for
    // that and for failures.
    const RenderCancelled stop = [&] { return stopped = cancelled && cancelled(); };
    bool finished = false;
    QString reason;
    try {
        std::unique_ptr<ImageRowWriter> writer = MakeImageRowWriter(request.format, ProcessorThreads());
        finished = WriteMapImage(grid, renderer, request.cells, TileSizeAtZoom(request.zoomLevel), *writer, written,
                                 progress, stop, overlay);
        // Read here, while the writer still exists; the reason can be empty.
        reason = writer->errorString();
    } catch (...) {
        // The writer has closed its file: the part written goes with it.
        if (!straight)
            files.remove(written);
        throw;
    }
    if (finished && straight)
        return {MapImageOutcome::Written, {}};
    if (finished) {
        const std::optional<FileWriteProblem> problem = PutInPlace(files, written, target, started);
        if (!problem)
            return {MapImageOutcome::Written, {}};
        reason = problem->reason;
    }
    // A failed or cancelled render, or a failed move, removes the temporary, so any earlier file
    // stays as it was.
    if (!straight)
        files.remove(written);
    if (stopped)
        return {MapImageOutcome::Cancelled, {}};
    // An empty reason means no step named its failure, so out of memory is reported.
    return {MapImageOutcome::Failed,
            reason.isEmpty() ? QCoreApplication::translate("MapImage", "out of memory") : reason};
}

}  // namespace arvenna
