#include "MapImage.h"

#include "ToolFixtures.h"
#include "ToolMap.h"
#include "support/MapFolder.h"
#include "view/CellGeometry.h"
#include "view/MapRenderer.h"
#include "view/Viewport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::BuiltProgramArt;
using testing::EditorView;
using testing::MapFolder;
using testing::RandomToolMap;
using testing::RunTool;

// Collects the rows in memory, to compare them with the editor's view.
class MemoryRowWriter final : public ImageRowWriter {
public:
    bool begin(const QString&, QSize size) override
    {
        image = QImage(size, QImage::Format_RGB32);
        return true;
    }
    bool writeRow(const std::uint32_t* pixels) override
    {
        if (row >= image.height())
            return false;
        std::copy_n(pixels, image.width(), reinterpret_cast<std::uint32_t*>(image.scanLine(row++)));
        return true;
    }
    bool finish() override { return row == image.height(); }

    QImage image;
    int row = 0;
};

const char* const ZoomNames[] = {"full", "half", "third", "quarter"};

MapGrid MapWithVillages(int width, int height, unsigned seed)
{
    VillageList villages;
    MapGrid grid = RandomToolMap(width, height, seed, villages);
    MapDocument document;
    document.replaceMap(std::move(grid), std::move(villages), {}, false, false);
    return document.grid();
}

// Bands of cell rows, laid one below the other, give the picture the view
// draws in one go: a small map whole, and a region of a map wide enough to
// need several bands, with fractional cell edges at a third.
TEST(MapImage, BandsEqualTheEditorViewAtEveryZoom)
{
    const testing::ProgramArt& art = BuiltProgramArt();
    struct MapCase {
        const char* what;
        MapGrid grid;
        QRect cells;
    };
    const MapGrid small = MapWithVillages(17, 13, 5);
    const MapGrid wide = MapWithVillages(300, 45, 6);
    const MapCase cases[] = {
        {"small map", small, QRect(0, 0, 17, 13)},
        {"region of a wide map", wide, QRect(7, 3, 280, 41)},
    };
    for (const MapCase& c : cases) {
        for (int level = 1; level <= 4; ++level) {
            const double tileSize = TileSizeAtZoom(level);
            MapRenderer renderer(art.pictures, art.catalog.tribes);
            MemoryRowWriter writer;
            writer.begin({}, PixelsOfCells(c.cells, tileSize).size());
            ASSERT_TRUE(WriteMapImage(c.grid, renderer, c.cells, tileSize, writer));
            EXPECT_TRUE(writer.finish()) << c.what;
            EXPECT_TRUE(writer.image == EditorView(c.grid, c.cells, tileSize)) << c.what << " at zoom " << level;
        }
    }
}

TEST(MapImage, BandsHoldAtMostTheirBudgetAndReportProgress)
{
    const MapGrid wide = MapWithVillages(300, 45, 7);
    const testing::ProgramArt& art = BuiltProgramArt();
    MapRenderer renderer(art.pictures, art.catalog.tribes);
    MemoryRowWriter writer;
    const QRect cells(0, 0, 300, 45);
    constexpr double QuarterSize = 8;
    writer.begin({}, PixelsOfCells(cells, QuarterSize).size());
    std::vector<int> reported;
    ASSERT_TRUE(WriteMapImage(wide, renderer, cells, QuarterSize, writer, [&](int done, int total) {
        EXPECT_EQ(total, 45 * 8);
        reported.push_back(done);
    }));
    // 2400 pixels wide: 13 cell rows of 8 pixels fit the band budget.
    static_assert(BandPixelBudget / (2400 * 8) == 13);
    EXPECT_EQ(reported, (std::vector<int>{13 * 8, 26 * 8, 39 * 8, 45 * 8}));
}

// The files the command writes, read back, hold the editor's view.
TEST(MapImage, RenderCommandWritesTheEditorViewAsPngAndBmp)
{
    MapFolder folder;
    VillageList villages;
    const MapGrid grid = RandomToolMap(40, 30, 8, villages);
    const QString map = testing::WriteMap(folder, QStringLiteral("west.mp"), grid, villages, BuiltProgramArt().catalog);
    const MapGrid shown = MapWithVillages(40, 30, 8);  // the same map, as the editor opens it

    struct RenderCase {
        const char* zoom;
        int level;
        const char* region;  // empty: the whole map
        QRect cells;
        const char* out;
    };
    const RenderCase cases[] = {
        {"full", 1, "", QRect(0, 0, 40, 30), "whole.png"},
        {"third", 3, "", QRect(0, 0, 40, 30), "whole.bmp"},
        {"half", 2, "3,5,20,7", QRect(3, 5, 20, 7), "region.png"},
        {"quarter", 4, "39,29,1,1", QRect(39, 29, 1, 1), "corner.BMP"},
        {"third", 3, "1,2,37,27", QRect(1, 2, 37, 27), "odd.bmp"},
    };
    for (const RenderCase& c : cases) {
        QStringList arguments = {QStringLiteral("render"), map, folder.path(c.out), QStringLiteral("--zoom"), c.zoom};
        if (*c.region)
            arguments << QStringLiteral("--region") << c.region;
        const testing::ToolRun run = RunTool(arguments);
        ASSERT_EQ(run.status, 0) << c.out << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QImage written = QImage(folder.path(c.out)).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(written == EditorView(shown, c.cells, TileSizeAtZoom(c.level))) << c.out;
    }
}

TEST(MapImage, ZoomNames)
{
    for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(ZoomLevelNamed(QString::fromLatin1(ZoomNames[level - 1])), level);
    EXPECT_FALSE(ZoomLevelNamed(QStringLiteral("Full")));
    EXPECT_FALSE(ZoomLevelNamed(QStringLiteral("2")));
    EXPECT_DOUBLE_EQ(TileSizeAtZoom(3), 32.0 / 3);
}

}  // namespace
}  // namespace arvenna
