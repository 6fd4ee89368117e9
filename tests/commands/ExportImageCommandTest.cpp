// File > Export as Image on the editor's state: the cells and zoom chosen,
// the question before a file is replaced, and that a cancelled or failed
// export leaves no file and says so.
#include "commands/ExportImageCommand.h"

#include "support/EditorFixture.h"
#include "support/MapFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Desert is open land of terrain 1.
constexpr Tile DesertTile{.terrain = 1, .kind = OpenLand};

// An open map of plains with banded pictures; the cell (3, 4) is desert.
EditorState ExportableMap(int width, int height)
{
    EditorState state = testing::OpenMap(width, height);
    const testing::TestPictures pictures = testing::BandedPictures();
    state.loaded.pictures = pictures.sets;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        state.loaded.catalog.tribes[tribe].picture = pictures.tribes[tribe].picture;
        state.loaded.catalog.tribes[tribe].pattern = pictures.tribes[tribe].pattern;
    }
    testing::SetUpMap(state, [](MapGrid& grid, VillageList&) { grid.at(3, 4) = DesertTile; });
    return state;
}

// Lists only the files in the folder. Any file left over from an export would show up here.
QStringList FilesIn(const testing::MapFolder& folder)
{
    return QDir(folder.path(QString())).entryList(QDir::Files);
}

TEST(ExportImage, WritesTheWholeMapOrTheSelectionAtTheChosenZoom)
{
    EditorState state = ExportableMap(40, 30);
    // A tile size of 16 is zoom level 2, which the dialog is expected to offer as its starting
    // zoom.
    state.view.tileSize = 16;  // the view at half size
    const testing::MapFolder folder;
    testing::ScriptedPlatform platform;
    // The first reply exports the whole map at level 2 as PNG. The second exports only the
    // selection at level 1 as BMP.
    platform.exportReplies = {
        ExportImageChoices{false, 2, ImageFormat::Png, folder.path(QStringLiteral("whole.png"))},
        ExportImageChoices{true, 1, ImageFormat::Bmp, folder.path(QStringLiteral("part.bmp"))},
    };
    const QRect selection(3, 4, 5, 6);
    RunExportImage(state, platform, {});
    RunExportImage(state, platform, selection);

    ASSERT_EQ(platform.exportDialogs.size(), 2u);
    EXPECT_EQ(platform.exportDialogs[0].mapSize, QSize(40, 30));
    EXPECT_EQ(platform.exportDialogs[0].zoomLevel, 2);  // the view's
    EXPECT_TRUE(platform.exportDialogs[0].selection.isEmpty());
    EXPECT_EQ(platform.exportDialogs[1].selection, selection);

    const QImage whole(folder.path(QStringLiteral("whole.png")));
    // 40 x 30 cells at 16 pixels each give 640 x 480 pixels.
    EXPECT_EQ(whole.size(), QSize(640, 480));
    // The desert cell (3, 4) starts at pixel (3 * 16, 4 * 16) = (48, 64).
    EXPECT_EQ(whole.pixel(3 * 16, 4 * 16), testing::BandedGroundColour(1));
    const QImage part(folder.path(QStringLiteral("part.bmp")));
    // The 5 x 6 cell selection at 32 pixels a cell gives 160 x 192 pixels.
    ASSERT_EQ(part.size(), QSize(160, 192));
    EXPECT_EQ(part.pixel(0, 0), testing::BandedGroundColour(1));  // the selection's first cell
    // Pixel 32 is the start of the next cell, (4, 4). It is not desert, so its band colour
    // differs.
    EXPECT_EQ(part.pixel(32, 0), testing::BandedGroundColour(2));

    EXPECT_TRUE(platform.messages.empty());
    ASSERT_EQ(platform.statusNotes.size(), 2);
    EXPECT_TRUE(platform.statusNotes[1].contains(QStringLiteral("160 x 192 pixels")));
    ASSERT_EQ(platform.progressWindows.size(), 2u);
    EXPECT_TRUE(platform.progressWindows[0].closed);
    // Progress is counted in rows of the image, and the last step for the 480-row picture is 480
    // of 480.
    EXPECT_EQ(platform.progressWindows[0].steps.back(), std::make_pair(480, 480));
    // Only the two pictures are in the folder, so no working file was left behind.
    EXPECT_EQ(FilesIn(folder), (QStringList{QStringLiteral("part.bmp"), QStringLiteral("whole.png")}));
}

TEST(ExportImage, CancelledLeavesNoFileAndTheEarlierPictureAsItWas)
{
    // 100 x 100 cells at full size make many bands: Cancel comes after the first.
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "over an earlier picture" : "a new file");
        EditorState state = ExportableMap(100, 100);
        const testing::MapFolder folder;
        if (earlier)
            folder.write(QStringLiteral("map.png"), "earlier");
        testing::ScriptedPlatform platform;
        platform.exportReplies = {
            ExportImageChoices{false, 1, ImageFormat::Png, folder.path(QStringLiteral("map.png"))}};
        if (earlier)
            platform.messageReplies = {MessageReply::Yes};  // replace it
        // The scripted progress window reports Cancel after its first step.
        platform.cancelProgressAfter = 1;
        RunExportImage(state, platform, {});

        ASSERT_EQ(platform.progressWindows.size(), 1u);
        // After that one step, which is short of the total, no further steps are reported.
        EXPECT_EQ(platform.progressWindows[0].steps.size(), 1u);
        EXPECT_LT(platform.progressWindows[0].steps[0].first, platform.progressWindows[0].steps[0].second);
        // A cancelled export writes no new file, and an earlier picture keeps its old bytes.
        EXPECT_EQ(FilesIn(folder), earlier ? QStringList{QStringLiteral("map.png")} : QStringList{});
        if (earlier) {
            EXPECT_EQ(folder.read(QStringLiteral("map.png")), "earlier");
        }
        ASSERT_EQ(platform.statusNotes.size(), 1);
        EXPECT_TRUE(platform.statusNotes[0].contains(QStringLiteral("cancelled")));
    }
}

TEST(ExportImage, AsksBeforeReplacingAndSaysWhyItFailed)
{
    EditorState state = ExportableMap(20, 20);
    const testing::MapFolder folder;
    folder.write(QStringLiteral("map.png"), "earlier");
    testing::ScriptedPlatform platform;
    platform.exportReplies = {
        ExportImageChoices{false, 1, ImageFormat::Png, folder.path(QStringLiteral("map.png"))},
        ExportImageChoices{false, 1, ImageFormat::Png, folder.path(QStringLiteral("missing/map.png"))},
        std::nullopt,  // the dialog cancelled
    };
    // No answers the replace question in the first run. The second run writes into a folder that
    // does not exist, and the third run's dialog is cancelled.
    platform.messageReplies = {MessageReply::No};
    RunExportImage(state, platform, {});
    RunExportImage(state, platform, {});
    RunExportImage(state, platform, {});

    // Only two messages appear: the replace question and the error. A cancelled dialog says
    // nothing.
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("replace")));
    EXPECT_EQ(folder.read(QStringLiteral("map.png")), "earlier");  // No keeps it
    EXPECT_EQ(platform.messages[1].title, QStringLiteral("Export as Image"));
    EXPECT_EQ(platform.messages[1].icon, MessageIcon::Error);
    EXPECT_TRUE(platform.messages[1].text.contains(QStringLiteral("missing")));
    EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("map.png")});
    // No status note is added, because none of the three runs completed or cancelled an export.
    EXPECT_TRUE(platform.statusNotes.isEmpty());
}

TEST(ExportImage, ProposesAPictureBesideTheMap)
{
    // Only the last extension is replaced, so "island.v2.mp" becomes "island.v2.png".
    EXPECT_EQ(SuggestedImagePath(QStringLiteral("/maps/island.v2.mp")), QStringLiteral("/maps/island.v2.png"));
    // Without a map path, the suggested file is named map.png in some folder.
    EXPECT_TRUE(SuggestedImagePath({}).endsWith(QStringLiteral("/map.png")));
}

}  // namespace
}  // namespace arvenna
