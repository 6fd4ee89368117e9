#include "render/MapImage.h"

#include "ToolFixtures.h"
#include "ToolMap.h"
#include "support/MapFolder.h"
#include "view/CellGeometry.h"
#include "view/MapRenderer.h"
#include "view/Viewport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace arvenna {
namespace {

using testing::BuiltProgramArt;
using testing::EditorView;
using testing::MapFolder;
using testing::RandomToolMap;
using testing::RunTool;

// Collects the rows in memory, to compare them with the editor's view. With
// a palette limit it takes palettes, as the PNG writer does, and turns the
// bands of indices it is then given back into colours.
class MemoryRowWriter final : public ImageRowWriter {
public:
    explicit MemoryRowWriter(std::size_t paletteLimit = 0) : paletteLimit_(paletteLimit) {}

    std::size_t paletteLimit() const override { return paletteLimit_; }
    bool begin(const QString&, QSize size, const std::vector<QRgb>& colours) override
    {
        image = QImage(size, QImage::Format_RGB32);
        palette = colours;
        return colours.size() <= paletteLimit_;
    }
    bool writeBand(int rows) override
    {
        if (row + rows > image.height())
            return false;
        indexedBands += band_.format() == QImage::Format_Indexed8;
        for (int y = 0; y < rows; ++y, ++row) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int x = 0; x < image.width(); ++x)
                out[x] = band_.format() == QImage::Format_Indexed8 ? palette.at(band_.constScanLine(y)[x])
                                                                   : band_.pixel(x, y);
        }
        return true;
    }
    bool finish() override { return finished = row == image.height(); }

    QImage image;
    std::vector<QRgb> palette;
    int row = 0;
    int indexedBands = 0;
    bool finished = false;

private:
    std::size_t paletteLimit_;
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

// A map of few looks: plains with a river across, whose pictures keep to a
// palette at every zoom.
MapGrid MapOfFewLooks(int width, int height)
{
    MapGrid grid(width, height, Tile{.terrain = 2});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Tile& t = grid.at(x, y);
            t.river = x == width / 2;
        }
    }
    return grid;
}

// Bands of cell rows, laid one below the other, give the picture the view
// draws in one go: a small map whole, and a region of a map wide enough to
// need several bands, with fractional cell edges at a third. A writer that
// takes a palette gets one, and bands of indices, when the cells' colours fit
// it, and full colour when they do not.
TEST(MapImage, BandsEqualTheEditorViewAtEveryZoom)
{
    const testing::ProgramArt& art = BuiltProgramArt();
    struct MapCase {
        const char* what;
        MapGrid grid;
        QRect cells;
        std::size_t paletteLimit;
        bool indexed;  // whether the bands come as palette indices at every zoom
    };
    const MapGrid small = MapWithVillages(17, 13, 5);
    const MapGrid wide = MapWithVillages(300, 45, 6);
    const MapGrid plain = MapOfFewLooks(90, 40);
    const MapCase cases[] = {
        {"small map", small, QRect(0, 0, 17, 13), 0, false},
        {"region of a wide map", wide, QRect(7, 3, 280, 41), 0, false},
        {"few looks, with a palette", plain, QRect(1, 2, 88, 37), 256, true},
        {"many colours for a small palette", small, QRect(0, 0, 17, 13), 16, false},
    };
    for (const MapCase& c : cases) {
        for (int level = 1; level <= 4; ++level) {
            const double tileSize = TileSizeAtZoom(level);
            MapRenderer renderer(art.pictures, art.catalog.tribes);
            MemoryRowWriter writer(c.paletteLimit);
            ASSERT_TRUE(WriteMapImage(c.grid, renderer, c.cells, tileSize, writer, {})) << c.what;
            EXPECT_TRUE(writer.finished) << c.what;
            EXPECT_TRUE(writer.image == EditorView(c.grid, c.cells, tileSize)) << c.what << " at zoom " << level;
            EXPECT_EQ(writer.indexedBands > 0, c.indexed) << c.what << " at zoom " << level;
            EXPECT_EQ(writer.palette.empty(), !c.indexed) << c.what << " at zoom " << level;
        }
    }
}

// The PNG writer's bands are compressed on several threads and written in
// order, with and without a palette, from full-colour bands or from indices:
// what a reader decodes (and checks: chunk sums, the stream's Adler-32) is
// what went in.
TEST(MapImage, PngBandsReadBackWhole)
{
    MapFolder folder;
    const QSize size(301, 211);
    QImage picture(size, QImage::Format_RGB32);
    const std::vector<QRgb> palette = {0xff102030u, 0xffffffffu, 0xff000000u, 0xff808000u, 0xff0000ffu};
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, palette[std::size_t((x / 7 + y * y / 13) % 5)]);
    QImage indices(size, QImage::Format_Indexed8);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            indices.scanLine(y)[x] =
                std::uint8_t(std::find(palette.begin(), palette.end(), picture.pixel(x, y)) - palette.begin());

    struct PngCase {
        const char* name;
        std::vector<QRgb> palette;
        QImage::Format bands;
        int threads;
    };
    const PngCase cases[] = {
        {"rgb.png", {}, QImage::Format_RGB32, 3},
        {"palette.png", palette, QImage::Format_RGB32, 3},
        {"indices.png", palette, QImage::Format_Indexed8, 2},
        {"one-thread.png", palette, QImage::Format_Indexed8, 1},
    };
    for (const PngCase& c : cases) {
        std::unique_ptr<ImageRowWriter> writer = MakeImageRowWriter(ImageFormat::Png, c.threads);
        ASSERT_TRUE(writer->begin(folder.path(c.name), size, c.palette)) << c.name;
        const QImage& source = c.bands == QImage::Format_Indexed8 ? indices : picture;
        // Bands of 1 to 23 rows, so that some threads finish out of order.
        for (int top = 0, rows = 1; top < size.height(); top += rows, rows = rows % 23 + 5) {
            rows = std::min(rows, size.height() - top);
            QImage& band = writer->bandBuffer(QSize(size.width(), 30), c.bands);
            for (int y = 0; y < rows; ++y)
                std::copy_n(source.constScanLine(top + y), source.bytesPerLine(), band.scanLine(y));
            ASSERT_TRUE(writer->writeBand(rows)) << c.name;
        }
        ASSERT_TRUE(writer->finish()) << c.name;
        const QImage read(folder.path(c.name));
        ASSERT_FALSE(read.isNull()) << c.name;
        EXPECT_EQ(read.format() == QImage::Format_Indexed8, !c.palette.empty()) << c.name;
        EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == picture) << c.name;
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
    std::vector<int> reported;
    ASSERT_TRUE(WriteMapImage(wide, renderer, cells, QuarterSize, writer, {}, [&](int done, int total) {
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
