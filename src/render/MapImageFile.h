#pragma once

#include "ImageRowWriter.h"
#include "MapImage.h"

#include <QRect>
#include <QString>

namespace arvenna {

class FileWriting;
class MapGrid;
class MapRenderer;

// A picture of map cells to write: which cells, at which zoom level (1..4),
// in which format, to which file.
struct MapImageRequest {
    QRect cells;
    int zoomLevel = 1;
    ImageFormat format = ImageFormat::Png;
    QString path;
};

enum class MapImageOutcome { Written, Cancelled, Failed };

struct MapImageResult {
    MapImageOutcome outcome = MapImageOutcome::Failed;
    QString reason;  // why it failed
};

// Writes the picture whole or not at all: it goes to a file beside its name
// (TemporaryFor) and takes the name only when finished, so that a render
// that fails or is cancelled leaves the file that was there before, or
// none. A pipe or a device (/dev/stdout) is written straight: it holds no
// earlier picture, and a rename would put a file in its place. A PNG is
// compressed on every core. An overlay draws marks over the cells.
MapImageResult WriteMapImageFile(const MapGrid& grid, MapRenderer& renderer, const MapImageRequest& request,
                                 FileWriting& files, const RenderProgress& progress = {},
                                 const RenderCancelled& cancelled = {}, const BandOverlay& overlay = {});

}  // namespace arvenna
