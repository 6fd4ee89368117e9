/*
 * Checks how picture file names are chosen and then loaded. MinimalFolder builds the names every
 * folder must hold, and Plan runs PlanPictureFiles against a set of names, so naming rules are
 * tested without touching disk. The PictureFolder fixture writes real images into a temporary
 * directory for LoadPictureSets. The planning tests show that a direction-suffixed picture serves
 * only its own neighbour mask while the plain pair serves the rest, and that forest pictures and
 * masks fall back separately. The loading tests check that a failure carries the missing file's
 * path.
 */
#include "core/PictureSets.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

namespace arvenna {
namespace {

// The smallest complete set: lands, specials, one forest pair and the plain
// pairs of relief and river.
QSet<QString> MinimalFolder()
{
    // Lands and specials need only a picture, while forests, reliefs and rivers each need a
    // picture and its pattern mask.
    QSet<QString> files;
    for (const QString& land : LandBaseNames)
        files << land + ".gif";
    for (const QString& special : SpecialBaseNames)
        files << special + ".gif";
    files << "forest.gif"
          << "forestpattern.gif";
    for (const auto* bases : {&ReliefBaseNames, &RiverBaseNames}) {
        for (const QString& base : *bases)
            files << base + ".gif" << base + "pattern.gif";
    }
    return files;
}

PictureFilePlan Plan(const QSet<QString>& files)
{
    // PlanPictureFiles only asks whether a name exists, and the set answers that, so planning can
    // be checked without any folder.
    return PlanPictureFiles([&files](const QString& name) { return files.contains(name); });
}

TEST(DirectionSuffix, LettersInNwseOrder)
{
    // Each bit adds one letter in N, W, S, E order: mask 5 = 1+4 gives "NS", mask 10 = 2+8 gives
    // "WE". Mask 16 gives "" and 0x1F gives "NWSE", so only the low four bits count.
    const std::vector<std::pair<unsigned, QString>> cases = {
        {0, ""}, {1, "N"}, {5, "NS"}, {8, "E"}, {9, "NE"}, {10, "WE"}, {15, "NWSE"}, {16, ""}, {0x1F, "NWSE"}};
    for (const auto& [mask, suffix] : cases)
        EXPECT_EQ(DirectionSuffix(mask), suffix) << "mask " << mask;
}

TEST(PictureFiles, PlainPairServesEveryMask)
{
    const PictureFilePlan plan = Plan(MinimalFolder());
    // With no suffixed files, every mask of relief 0 and river 1 falls back to the plain pair.
    for (int mask = 0; mask < NeighbourMaskCount; ++mask) {
        EXPECT_EQ(plan.reliefPictures[OverlayIndex(0, mask)], "hills.gif");
        EXPECT_EQ(plan.reliefPatterns[OverlayIndex(0, mask)], "hillspattern.gif");
        EXPECT_EQ(plan.riverPictures[OverlayIndex(1, mask)], "majorriver.gif");
    }
    EXPECT_EQ(plan.forestPictures[3], "forest.gif");
    EXPECT_EQ(plan.landPictures[3], "prarie.gif");
    EXPECT_EQ(plan.specialPictures[2], "sealane.gif");
}

TEST(PictureFiles, SuffixedPairServesItsOwnMaskOnly)
{
    QSet<QString> files = MinimalFolder();
    // DirectionSuffix(0) is "", so mountain_.gif is the suffixed picture for mask 0 only, and it
    // has no pattern file.
    files << "hills_NS.gif"
          << "hillspattern_NS.gif"
          << "mountain_.gif";
    const PictureFilePlan plan = Plan(files);
    // Mask 5 is N+S, so the _NS pair serves it, while mask 4 keeps the plain hills pair.
    EXPECT_EQ(plan.reliefPictures[OverlayIndex(0, 5)], "hills_NS.gif");
    EXPECT_EQ(plan.reliefPatterns[OverlayIndex(0, 5)], "hillspattern_NS.gif");
    EXPECT_EQ(plan.reliefPictures[OverlayIndex(0, 4)], "hills.gif");
    // The picture decides: its mask is then required even when missing.
    EXPECT_EQ(plan.reliefPictures[OverlayIndex(1, 0)], "mountain_.gif");
    EXPECT_EQ(plan.reliefPatterns[OverlayIndex(1, 0)], "mountainpattern_.gif");
}

TEST(PictureFiles, ForestPictureAndMaskFallBackEachOnItsOwn)
{
    QSet<QString> files = MinimalFolder();
    // Only forest 1 has its own picture, and its mask still comes from the shared
    // forestpattern.gif.
    files << "forest_desert.gif";
    const PictureFilePlan plan = Plan(files);
    EXPECT_EQ(plan.forestPictures[1], "forest_desert.gif");
    EXPECT_EQ(plan.forestPatterns[1], "forestpattern.gif");
    EXPECT_EQ(plan.forestPictures[0], "forest.gif");
}

class PictureFolder : public ::testing::Test {
protected:
    // Qt cannot write GIF; the loader recognises pictures by their content.
    void write(const QString& name, QColor colour = Qt::green)
    {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(colour);
        // ASSERT in a void helper ends only this helper, not the calling test.
        ASSERT_TRUE(image.save(dir.filePath(name), "PNG"));
    }
    void writeAll(const QSet<QString>& names)
    {
        for (const QString& name : names)
            write(name);
    }
    QString folder() const { return dir.path() + "/"; }

    QTemporaryDir dir;
};

TEST_F(PictureFolder, LoadsEveryPictureAsRgb32)
{
    writeAll(MinimalFolder());
    write("hills_NS.gif", Qt::red);
    write("hillspattern_NS.gif", Qt::black);
    PictureSets sets;
    // An empty optional means every file loaded; a failure carries the path that stopped it.
    ASSERT_FALSE(LoadPictureSets(folder(), sets).has_value());
    // Red shows only under mask 5 and green under mask 4, so the loaded images follow the plan.
    EXPECT_EQ(sets.reliefPictures[OverlayIndex(0, 5)].pixel(0, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(sets.reliefPictures[OverlayIndex(0, 4)].pixel(0, 0), QColor(Qt::green).rgb());
    // Every slot is converted to Format_RGB32 and keeps the 32 x 32 size that write() used.
    EXPECT_EQ(sets.landPictures[7].format(), QImage::Format_RGB32);
    EXPECT_EQ(sets.riverPatterns[31].size(), QSize(32, 32));
}

// A folder without river mouths still loads: the mouths stay empty.
TEST_F(PictureFolder, RiverMouthsAreLoadedWhereTheFolderHasThem)
{
    writeAll(MinimalFolder());
    write("majorrivermouth_W.gif", Qt::blue);
    write("majorrivermouthpattern_W.gif", Qt::black);
    write("minorrivermouth_S.gif");
    PictureSets sets;
    // The W pair of the major river is complete, so only the S mouth picture without its pattern
    // fails the first load.
    const auto failure = LoadPictureSets(folder(), sets);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->path.endsWith("minorrivermouthpattern_S.gif"));

    // Removing the lone picture and clearing sets gives a second load from the same folder, with
    // no leftovers from the first.
    QFile::remove(dir.filePath("minorrivermouth_S.gif"));
    sets = {};
    ASSERT_FALSE(LoadPictureSets(folder(), sets).has_value());
    // The blue W mouth picture of the major river is found at MouthIndex(1, 1).
    EXPECT_EQ(sets.mouthPictures[MouthIndex(1, 1)].pixel(0, 0), QColor(Qt::blue).rgb());
    EXPECT_FALSE(sets.mouthPatterns[MouthIndex(1, 1)].isNull());
    // Mouth slots with no files stay null images, and the load still succeeds.
    for (int index : {MouthIndex(0, 0), MouthIndex(0, 2), MouthIndex(1, 3)})
        EXPECT_TRUE(sets.mouthPictures[index].isNull() && sets.mouthPatterns[index].isNull()) << index;
}

TEST_F(PictureFolder, SuffixedPictureWithoutItsMaskStopsLoading)
{
    writeAll(MinimalFolder());
    // The suffixed picture exists without hillspattern_NS.gif, so its mask is required and loading
    // stops there.
    write("hills_NS.gif");
    PictureSets sets;
    const auto failure = LoadPictureSets(folder(), sets);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->path.endsWith("hillspattern_NS.gif"));
}

TEST_F(PictureFolder, MissingLandPictureStopsLoading)
{
    QSet<QString> files = MinimalFolder();
    // One missing land picture is enough to stop the whole load.
    files.remove("marsh.gif");
    writeAll(files);
    PictureSets sets;
    const auto failure = LoadPictureSets(folder(), sets);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->path.endsWith("marsh.gif"));
}

}  // namespace
}  // namespace arvenna
