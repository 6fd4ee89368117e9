/*
 * Renders a map, or a rectangle of its cells, to an image file for the render command. ParseRegion
 * turns "x,y,width,height" text into a rectangle. RunRender loads the catalog, the map and the
 * picture sets, checks that the region lies inside the map, and passes the grid, a renderer and a
 * progress callback to WriteMapImageFile. ProgressLine keeps one percentage line up to date on the
 * error stream.
 */
#include "CommandSupport.h"
#include "core/PictureSets.h"
#include "files/FileWriting.h"
#include "render/MapImageFile.h"
#include "view/MapRenderer.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace arvenna {

std::optional<QRect> ParseRegion(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Each part is trimmed, so "0, 0, 10, 10" parses as well as "0,0,10,10".
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Map sides are 16-bit numbers: anything larger lies off every map, and
    // would overflow the rectangle's edges.
    constexpr int Largest = std::numeric_limits<std::int16_t>::max();
    // The origin may be 0, but width and height must be at least 1: "0,0,0,5" is refused.
    if (values[0] < 0 || values[1] < 0 || values[2] < 1 || values[3] < 1
        || std::max({values[0], values[1], values[2], values[3]}) > Largest)
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

namespace {

// A progress line appears only once a render has run this long.
constexpr qint64 ProgressDelayMs = 1000;

// Shows how far a long render has come, on one line that rewrites itself.
class ProgressLine {
public:
    explicit ProgressLine(ToolContext& context) : context_(context) { clock_.start(); }
    ~ProgressLine()
    {
        // Ends the rewritten line so that later messages start on a fresh line.
        if (shown_)
            context_.err << Qt::endl;
    }

    void update(int rowsWritten, int rowsTotal)
    {
        // Shown only on a terminal and only after a second has passed, so short renders and
        // redirected output print nothing.
        if (!context_.errIsTerminal || clock_.elapsed() < ProgressDelayMs)
            return;
        // 100LL keeps the product from overflowing int on tall images; for example, 250 of 1000
        // rows gives 25. rowsTotal must not be 0.
        const int percent = static_cast<int>(100LL * rowsWritten / rowsTotal);
        // The line is redrawn only when the whole percentage changes, not once per row.
        if (shown_ && percent == percent_)
            return;
        context_.err << '\r' << ProgramName << ": rendering " << percent << '%' << Qt::flush;
        shown_ = true;
        percent_ = percent;
    }

private:
    ToolContext& context_;
    QElapsedTimer clock_;
    bool shown_ = false;
    int percent_ = 0;
};

}  // namespace

int RunRender(const RenderArguments& arguments, ToolContext& context)
{
    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    const ToolLoadResult loaded = LoadMapForTool(arguments.mapFile, catalog, context.keep);
    const ToolMap* map = LoadedMap(context, loaded);
    if (!map)
        return ExitFailure;
    const QRect whole(0, 0, map->grid().width(), map->grid().height());
    // Without a region, every cell of the map is rendered.
    const QRect cells = arguments.region.value_or(whole);
    // For example, on a 100 x 50 map, region 90,0,20,10 is refused because it reaches column 109.
    if (!whole.contains(cells)) {
        Fail(context, QStringLiteral("%1: the region %2,%3,%4,%5 does not lie inside the %6 x %7 map")
                          .arg(arguments.mapFile)
                          .arg(cells.x())
                          .arg(cells.y())
                          .arg(cells.width())
                          .arg(cells.height())
                          .arg(whole.width())
                          .arg(whole.height()));
        return ExitFailure;
    }
    PictureSets pictures;
    if (const auto failure = LoadPictureSets(context.programFolder, pictures)) {
        Fail(context, failure->path + QStringLiteral(": ") + failure->reason);
        return ExitFailure;
    }

    // The picture takes its name only when whole: a render that fails or is
    // stopped leaves the earlier picture.
    DiskFileWriting disk;
    MapRenderer renderer(pictures, catalog.tribes);
    ProgressLine progress(context);
    const MapImageResult result =
        WriteMapImageFile(map->grid(), renderer, {cells, arguments.zoomLevel, arguments.format, arguments.outFile},
                          disk, [&progress](int done, int total) { progress.update(done, total); });
    // Any outcome other than Written is a failure, and its reason is reported with the output
    // path.
    if (result.outcome == MapImageOutcome::Written)
        return ExitClean;
    Fail(context, arguments.outFile + QStringLiteral(": ") + result.reason);
    return ExitFailure;
}

}  // namespace arvenna
