#include "view/PictureReduction.h"

#include "core/LoadTerrainCatalog.h"
#include "core/PictureSets.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"
#include "view/CellDrawing.h"
#include "view/ScaledPictures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace arvenna {
namespace {

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
constexpr QSize FullCell(32, 32);
// Every cell size below full size that a zoom level draws: half, the four
// sizes of a third (its edges are rounded) and a quarter.
const std::array<QSize, 6> ReducedCells = {QSize(16, 16), QSize(10, 10), QSize(10, 11),
                                           QSize(11, 10), QSize(11, 11), QSize(8, 8)};

QImage Filled(QSize size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// An overlay drawn by a predicate: `colour` and a black mask where it holds.
OverlayPair Drawn(const std::function<bool(int x, int y)>& covers, QRgb colour)
{
    OverlayPair pair{Filled(FullCell, White), Filled(FullCell, Black)};
    for (int y = 0; y < FullCell.height(); ++y) {
        for (int x = 0; x < FullCell.width(); ++x) {
            if (covers(x, y)) {
                pair.mask.setPixel(x, y, Black);
                pair.picture.setPixel(x, y, colour);
            }
        }
    }
    return pair;
}

bool Covers(const QImage& mask, int x, int y)
{
    return mask.pixel(x, y) == Black;
}

// The covered pixels of a mask that can be reached from the first one, by
// steps to any of the eight surrounding pixels.
int ConnectedToFirst(const QImage& mask)
{
    std::vector<bool> seen(static_cast<std::size_t>(mask.width() * mask.height()));
    std::vector<QPoint> open;
    for (int i = 0; i < mask.width() * mask.height() && open.empty(); ++i) {
        if (Covers(mask, i % mask.width(), i / mask.width())) {
            open.push_back({i % mask.width(), i / mask.width()});
            seen[i] = true;
        }
    }
    int reached = 0;
    while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        ++reached;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q(p.x() + dx, p.y() + dy);
                if (!mask.rect().contains(q) || !Covers(mask, q.x(), q.y()))
                    continue;
                const auto index = static_cast<std::size_t>(q.y() * mask.width() + q.x());
                if (!seen[index]) {
                    seen[index] = true;
                    open.push_back(q);
                }
            }
        }
    }
    return reached;
}

int CoveredPixels(const QImage& mask)
{
    int covered = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x)
            covered += Covers(mask, x, y);
    }
    return covered;
}

TEST(PictureReduction, LeavesFullSizePicturesAsTheyAre)
{
    const testing::TestPictures noisy = testing::NoisyPictures(3);
    const QImage& ground = noisy.sets.landPictures[0];
    EXPECT_EQ(ReduceGround(ground, FullCell), ground);
    const OverlayPair pair = ReduceOverlay(noisy.sets.riverPatterns[0], noisy.sets.riverPictures[0], FullCell);
    EXPECT_EQ(pair.mask, noisy.sets.riverPatterns[0]);
    EXPECT_EQ(pair.picture, noisy.sets.riverPictures[0]);
}

TEST(PictureReduction, AveragesGrounds)
{
    // A checkerboard of two colours reduces to their rounded mean at every size.
    QImage board(FullCell, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            board.setPixel(x, y, (x + y) % 2 ? 0xff204060u : 0xff214263u);
    }
    for (QSize cell : {QSize(16, 16), QSize(8, 8)}) {
        const QImage reduced = ReduceGround(board, cell);
        ASSERT_EQ(reduced.size(), cell);
        EXPECT_EQ(reduced.pixel(0, 0), 0xff214162u) << cell.width();
        EXPECT_EQ(reduced.pixel(cell.width() - 1, cell.height() - 1), 0xff214162u) << cell.width();
    }
    // At a third of full size the runs of source pixels differ in length;
    // a ground of one colour stays that colour.
    EXPECT_EQ(ReduceGround(Filled(FullCell, 0xff7a5c33u), QSize(11, 10)), Filled(QSize(11, 10), 0xff7a5c33u));
}

TEST(PictureReduction, KeepsOnePixelLinesUnbrokenInTheirOwnColour)
{
    struct Line {
        const char* name;
        std::function<bool(int, int)> covers;
    };
    const Line lines[] = {
        {"upright", [](int x, int) { return x == 13; }},
        {"level", [](int, int y) { return y == 30; }},
        {"diagonal", [](int x, int y) { return x == y; }},
        {"steep, with a step every row", [](int x, int y) { return x == 4 + y / 3; }},
    };
    constexpr QRgb Water = 0xff3f86d6u;
    for (const Line& line : lines) {
        const OverlayPair source = Drawn(line.covers, Water);
        for (QSize cell : ReducedCells) {
            SCOPED_TRACE(::testing::Message() << line.name << " at " << cell.width() << " x " << cell.height());
            const OverlayPair reduced = ReduceOverlay(source.mask, source.picture, cell);
            ASSERT_EQ(reduced.mask.size(), cell);
            const int covered = CoveredPixels(reduced.mask);
            EXPECT_GE(covered, std::min(cell.width(), cell.height()));
            EXPECT_EQ(ConnectedToFirst(reduced.mask), covered) << "the line breaks apart";
            for (int y = 0; y < cell.height(); ++y) {
                for (int x = 0; x < cell.width(); ++x) {
                    if (Covers(reduced.mask, x, y)) {
                        EXPECT_EQ(reduced.picture.pixel(x, y), Water) << x << ", " << y << ": paled by the ground";
                    }
                }
            }
        }
    }
}

TEST(PictureReduction, AveragesTheCoveredColoursOnly)
{
    // Columns 0..1 red, 2 blue, 3 uncovered: at quarter size the first pixel
    // of each row is the mean of red, red and blue, whatever lies under the
    // uncovered column.
    OverlayPair source = Drawn([](int x, int) { return x % 4 != 3; }, 0xffff0000u);
    for (int y = 0; y < 32; ++y)
        source.picture.setPixel(2, y, 0xff0000ffu);
    const OverlayPair reduced = ReduceOverlay(source.mask, source.picture, QSize(8, 8));
    EXPECT_EQ(reduced.mask.pixel(0, 0), Black);
    EXPECT_EQ(reduced.picture.pixel(0, 0), 0xffaa0055u);
}

TEST(PictureReduction, KeepsPicturesBlackWhereTheirMasksLetTheMapThrough)
{
    // Noise in every bit, of masks too: whatever a reduced mask lets through,
    // the reduced picture must not tint.
    const testing::TestPictures noisy = testing::NoisyPictures(5);
    for (QSize cell : ReducedCells) {
        for (int i = 0; i < OverlayVariants; ++i) {
            const OverlayPair reduced = ReduceOverlay(noisy.sets.reliefPatterns[i], noisy.sets.reliefPictures[i], cell);
            for (int y = 0; y < cell.height(); ++y) {
                for (int x = 0; x < cell.width(); ++x)
                    ASSERT_EQ(reduced.picture.pixel(x, y) & reduced.mask.pixel(x, y) & 0xffffffu, 0u)
                        << cell.width() << " x " << cell.height() << " at " << x << ", " << y;
            }
        }
    }
}

TEST(PictureReduction, StretchesWhatIsNotLargerThanTheCell)
{
    // A 16 x 16 picture at full size: every pixel doubled, as drawing did before reduction.
    QImage small(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            small.setPixel(x, y, 0xff000000u | static_cast<QRgb>(y * 16 + x));
    }
    EXPECT_EQ(ReduceGround(small, FullCell), small.scaled(FullCell));
    // A picture of another size than its mask is taken at the mask's size.
    const OverlayPair pair = ReduceOverlay(Filled(FullCell, Black), Filled(QSize(4, 4), 0xff00ff00u), QSize(8, 8));
    EXPECT_EQ(pair.picture, Filled(QSize(8, 8), 0xff00ff00u));
    // Half a pair cannot be drawn.
    EXPECT_TRUE(ReduceOverlay(QImage(), small, QSize(8, 8)).picture.isNull());
    EXPECT_TRUE(ReduceOverlay(small, QImage(), QSize(8, 8)).mask.isNull());
    EXPECT_TRUE(ReduceGround(QImage(), QSize(8, 8)).isNull());
}

// ---- The program's own pictures at a quarter of full size -------------------

struct ProgramPictures {
    ProgramPictures()
    {
        const QString folder = testing::BuiltProgramFolder();
        loaded = !LoadPictureSets(folder, sets) && !LoadTerrainCatalog(folder, catalog);
        if (loaded)
            quarter = ScalePictures(sets, catalog.tribes, QSize(8, 8));
    }
    bool loaded = false;
    PictureSets sets;
    TerrainCatalog catalog;
    ScaledPictures quarter;
};

const ProgramPictures& Program()
{
    static const ProgramPictures pictures;
    return pictures;
}

TEST(ProgramPicturesAtQuarterSize, RiversStayConnected)
{
    const ProgramPictures& program = Program();
    ASSERT_TRUE(program.loaded);
    for (int major = 0; major < 2; ++major) {
        for (int neighbours = 0; neighbours < NeighbourMaskCount; ++neighbours) {
            const QImage& mask = program.quarter.sets.riverPatterns[OverlayIndex(major, neighbours)];
            const int covered = CoveredPixels(mask);
            EXPECT_GT(covered, 0);
            EXPECT_EQ(ConnectedToFirst(mask), covered)
                << (major ? "major" : "minor") << " river, neighbours " << neighbours;
            // It still runs out to the middle of every edge that leads on.
            const std::array<QPoint, 4> edgeMiddles = {QPoint(3, 0), QPoint(0, 3), QPoint(3, 7), QPoint(7, 3)};
            for (int bit = 0; bit < 4; ++bit) {
                if (neighbours & (1 << bit)) {
                    const QPoint p = edgeMiddles[bit];
                    EXPECT_TRUE(Covers(mask, p.x(), p.y()) || Covers(mask, p.x() + (bit % 2 == 0), p.y() + (bit % 2)))
                        << "neighbours " << neighbours << ", edge " << bit;
                }
            }
        }
    }
}

TEST(ProgramPicturesAtQuarterSize, KeepEveryOverlayBlackUnderItsMask)
{
    const ProgramPictures& program = Program();
    ASSERT_TRUE(program.loaded);
    std::vector<std::pair<const QImage*, const QImage*>> pairs;
    const PictureSets& sets = program.quarter.sets;
    for (int i = 0; i < LandTerrainCount; ++i)
        pairs.push_back({&sets.forestPatterns[i], &sets.forestPictures[i]});
    for (int i = 0; i < OverlayVariants; ++i) {
        pairs.push_back({&sets.reliefPatterns[i], &sets.reliefPictures[i]});
        pairs.push_back({&sets.riverPatterns[i], &sets.riverPictures[i]});
    }
    for (int i = 0; i < MouthVariants; ++i) {
        ASSERT_FALSE(sets.mouthPictures[i].isNull());
        pairs.push_back({&sets.mouthPatterns[i], &sets.mouthPictures[i]});
    }
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        pairs.push_back({&program.quarter.tribePatterns[tribe], &program.quarter.tribePictures[tribe]});
    for (auto [mask, picture] : pairs) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const QRgb m = mask->pixel(x, y);
                ASSERT_TRUE(m == Black || m == White);
                if (m == White) {
                    ASSERT_EQ(picture->pixel(x, y), Black);
                }
            }
        }
    }
}

// CIE 1976 L*a*b* of an sRGB colour (D65 white), where distance follows
// perceived difference far better than in RGB.
std::array<double, 3> Lab(double red, double green, double blue)
{
    auto linear = [](double c) {
        c /= 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(red), g = linear(green), b = linear(blue);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

std::array<double, 3> LabOf(QRgb colour)
{
    return Lab(qRed(colour), qGreen(colour), qBlue(colour));
}

double Difference(const std::array<double, 3>& p, const std::array<double, 3>& q)
{
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The mean colour of the pixels a village covers with a drawing of its own:
// the clearing that every village stands in is the same for all tribes.
std::array<double, 3> MeanLabOfOwnDrawing(const ScaledPictures& pictures, int tribe)
{
    const QImage& mask = pictures.tribePatterns[tribe];
    const QImage& picture = pictures.tribePictures[tribe];
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (!Covers(mask, x, y))
                continue;
            const QRgb c = picture.pixel(x, y);
            bool shared = true;
            for (int other = 1; other <= TribeCount && shared; ++other)
                shared = pictures.tribePictures[other].pixel(x, y) == c;
            if (shared)
                continue;
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
            ++count;
        }
    }
    return count ? Lab(red / count, green / count, blue / count) : Lab(0, 0, 0);
}

TEST(ProgramPicturesAtQuarterSize, TellTribesApartByColour)
{
    // A colour difference (CIE76) of about 2.3 is just noticeable between
    // two large patches side by side, and about 10 is seen at a glance there.
    // Villages are a few pixels on a busy map, seen apart and mixed with
    // their rims and doors, so they must differ twice that: 20 is the step
    // between neighbouring colour families such as red and orange, or teal
    // and grey.
    constexpr double ClearDifference = 20.0;
    const ProgramPictures& program = Program();
    ASSERT_TRUE(program.loaded);
    std::array<std::array<double, 3>, TribeCount + 1> means{};
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        means[tribe] = MeanLabOfOwnDrawing(program.quarter, tribe);
    for (int a = 1; a <= TribeCount; ++a) {
        for (int b = a + 1; b <= TribeCount; ++b)
            EXPECT_GT(Difference(means[a], means[b]), ClearDifference) << "tribes " << a << " and " << b;
    }
}

// The share of the pixels a village covers whose colour differs clearly
// (by 20, as above) from the pixel of the forest it covers: how much of a
// village the eye tells from the forest it stands in. A village in the
// forest's own greens and browns blends in pixel for pixel, whatever its
// contrast in the mean.
double ShareStandingOutOfForest(const ScaledPictures& pictures, int land, int tribe)
{
    const QSize size = pictures.cellSize;
    const auto composed = [&](const CellLook& look) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width()) * size.height());
        ComposeCell(look, pictures, {pixels.data(), size.width()});
        return pixels;
    };
    const CellLook forest{.ground = static_cast<std::uint8_t>(land), .forest = true};
    CellLook village = forest;
    village.tribe = static_cast<std::uint8_t>(tribe);
    const std::vector<std::uint32_t> withVillage = composed(village);
    const std::vector<std::uint32_t> without = composed(forest);
    const QImage& mask = pictures.tribePatterns[tribe];
    int covered = 0;
    int standingOut = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (!Covers(mask, x, y))
                continue;
            const auto i = static_cast<std::size_t>(y * size.width() + x);
            ++covered;
            standingOut += Difference(LabOf(withVillage[i]), LabOf(without[i])) >= 20.0;
        }
    }
    return covered ? double(standingOut) / covered : 0.0;
}

TEST(ProgramPictures, VillagesStandOutOfEveryForestAtEveryZoom)
{
    // The green huts that vanished on plains and grassland forests, when
    // villages had no clearing of their own, showed less than half of
    // themselves at a quarter of full size; now at least two thirds of every
    // village stand out.
    const ProgramPictures& program = Program();
    ASSERT_TRUE(program.loaded);
    // Full, half, the two cell sizes of a third, and quarter size.
    for (const QSize cellSize : {QSize(32, 32), QSize(16, 16), QSize(11, 11), QSize(10, 10), QSize(8, 8)}) {
        const ScaledPictures pictures = ScalePictures(program.sets, program.catalog.tribes, cellSize);
        for (int land = 0; land < LandTerrainCount; ++land) {
            for (int tribe = 1; tribe <= TribeCount; ++tribe) {
                EXPECT_GE(ShareStandingOutOfForest(pictures, land, tribe), 0.6)
                    << program.catalog.tribes[tribe].name.toStdString() << " village on the forest of "
                    << program.catalog.terrainNames[land].toStdString() << ", cells of " << cellSize.width()
                    << " pixels";
            }
        }
    }
}

}  // namespace
}  // namespace arvenna
