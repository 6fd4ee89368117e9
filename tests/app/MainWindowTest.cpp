/*
 * Checks the main editor window through its visible controls and menus, with a ScriptedPlatform
 * whose queued replies answer the window's size, generate and message prompts. Both fixtures start
 * the window from the built program folder in SetUp, so every test sees the loaded catalog and
 * pictures. StartedWindow covers the layout, resizing and the drawn terrain palette. FileMenu
 * finds File menu items by caption and drives New, Generate, closing and Exit, reading the
 * platform's records afterwards.
 */
#include "app/MainWindow.h"

#include "support/ProgramFolder.h"
#include "support/ScriptedPlatform.h"
#include "view/Palette.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

class StartedWindow : public ::testing::Test {
protected:
    // ASSERT inside SetUp ends the test at once when start fails, so no test body runs against a
    // window without its loaded catalog and pictures.
    void SetUp() override { ASSERT_TRUE(window.start(testing::BuiltProgramFolder())); }

    testing::ScriptedPlatform platform;
    // Declared after platform because members are built in declaration order and MainWindow takes
    // the platform in its constructor; the reverse order would hand it an object not yet built.
    MainWindow window{platform};
};

TEST_F(StartedWindow, ShowsTheDesignedControlsForAnEmptyMap)
{
    window.show();
    EXPECT_EQ(window.windowTitle(), "Arvenna MapEditor");
    // The sizes and rectangles are exact pixel values of the designed layout, so any change to it
    // shows up here.
    EXPECT_EQ(window.control(ControlId::Window)->size(), QSize(668, 486));
    EXPECT_EQ(window.control(ControlId::Info)->geometry(), QRect(580, 4, 89, 481));
    EXPECT_EQ(window.control(ControlId::Terrains)->geometry(), QRect(0, 52, 85, 292));
    EXPECT_EQ(static_cast<QLabel*>(window.control(ControlId::Label0))->text(), "( 0, 0)");
    EXPECT_EQ(static_cast<QLabel*>(window.control(ControlId::Label1))->text(), "Size(0,0)");
    // Label2 names terrain 0, the first entry of the catalog's terrain names.
    EXPECT_EQ(static_cast<QLabel*>(window.control(ControlId::Label2))->text(),
              window.state().loaded.catalog.terrainNames[0]);
    EXPECT_EQ(static_cast<QLabel*>(window.control(ControlId::Label3))->text(), "");
    // The village button takes its caption from the catalog's terrain name at the Village palette
    // entry, not from fixed text.
    EXPECT_EQ(static_cast<QPushButton*>(window.control(ControlId::CmdIndian))->text(),
              window.state().loaded.catalog.terrainNames[EntryIndex(PaletteEntry::Village)]);
    EXPECT_FALSE(window.control(ControlId::MapContainer)->isEnabled());
    EXPECT_FALSE(window.control(ControlId::Info)->isEnabled());

    QStringList menus;
    for (QAction* menu : window.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&Zoom", "&Brush", "&Tools", "&Map", "&View", "&Help"}));
    // Zoom level 1 is the checked level right after start.
    EXPECT_TRUE(window.zoomAction(1)->isChecked());
}

TEST_F(StartedWindow, ResizingMovesThePanelAndGrowsTheMapView)
{
    window.show();
    // Growing by 30 x 20 moves the Info panel from x 580 to 610 and makes it 501 high instead of
    // 481; the map container takes the rest.
    window.resize(window.size() + QSize(30, 20));
    QApplication::processEvents();
    EXPECT_EQ(window.control(ControlId::Info)->geometry(), QRect(610, 4, 89, 501));
    EXPECT_EQ(window.control(ControlId::MapContainer)->geometry(), QRect(8, 4, 591, 501));
    // The scroll bars sit inside the container: the horizontal one ends at x 567 and the vertical
    // one at y 477, so the point (580, 490) lies right of one and below the other.
    EXPECT_EQ(window.control(ControlId::HScroll1)->geometry(), QRect(0, 480, 567, 17));
    EXPECT_EQ(window.control(ControlId::VScroll1)->geometry(), QRect(570, 0, 17, 477));
    // The box where the scroll bars meet hides the map surface below it.
    QWidget* corner = window.control(ControlId::HScroll1)->parentWidget()->childAt(QPoint(580, 490));
    ASSERT_NE(corner, nullptr);
    EXPECT_NE(corner, window.control(ControlId::Map));
    EXPECT_NE(corner, window.control(ControlId::HScroll1));
    EXPECT_NE(corner, window.control(ControlId::VScroll1));
}

TEST_F(StartedWindow, PaletteShowsLandCopiedAndOverlaysMasked)
{
    window.show();
    // Converted to RGB32 so pixel values compare as plain 32-bit colours.
    const QImage shown = window.control(ControlId::Terrains)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const PictureSets& pictures = window.state().loaded.pictures;

    // Entry 9 (ocean): a plain copy at column 1, row 4.
    const QPoint ocean = PalettePicturePosition(PaletteEntry::Ocean);
    EXPECT_EQ(shown.copy(QRect(ocean, QSize(32, 32))), pictures.specialPictures[Ocean]);

    // Entry 15 (mountains): the mask cut out of the background, the picture in it.
    const QPoint mountains = PalettePicturePosition(PaletteEntry::Mountains);
    const QImage& pattern = pictures.reliefPatterns[OverlayIndex(1, 0)];
    const QImage& picture = pictures.reliefPictures[OverlayIndex(1, 0)];
    // The pixel two up and two left of the picture is taken as the palette background behind it.
    const QRgb background = shown.pixel(mountains - QPoint(2, 2));
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Where the pattern pixel is white the AND keeps the background; where it is black
            // only the picture's bits remain after the OR.
            const QRgb expected = (background & pattern.pixel(x, y)) | picture.pixel(x, y);
            ASSERT_EQ(shown.pixel(mountains + QPoint(x, y)), expected) << x << "," << y;
            // Counts the pattern pixels with no red, the ones that cut the background away.
            opaque += qRed(pattern.pixel(x, y)) == 0;
        }
    }
    // A pattern with no such pixel would leave the loop proving nothing about the masking.
    EXPECT_GT(opaque, 0);
}

class FileMenu : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.start(testing::BuiltProgramFolder())); }

    // Looks only through the first menu bar entry, the File menu, for an exact caption including
    // its '&'; if none matches it records a non-fatal failure and returns null.
    QAction* item(const QString& caption) const
    {
        for (QAction* action : window.menuBar()->actions().constFirst()->menu()->actions()) {
            if (action->text() == caption)
                return action;
        }
        ADD_FAILURE() << "no File item " << caption.toStdString();
        return nullptr;
    }

    testing::ScriptedPlatform platform;
    MainWindow window{platform};
};

TEST_F(FileMenu, NewShowsTheMapAndEnablesSaving)
{
    window.show();
    EXPECT_FALSE(item("&Save")->isEnabled());
    // The reply to New's size prompt: 30 cells wide, 20 high.
    platform.mapSizeReplies = {{"30", "20"}};
    item("&New")->trigger();
    EXPECT_TRUE(item("&Save")->isEnabled());
    EXPECT_TRUE(item("Save &As")->isEnabled());
    EXPECT_TRUE(window.control(ControlId::MapContainer)->isEnabled());
    EXPECT_EQ(static_cast<QLabel*>(window.control(ControlId::Label1))->text(), "Size(30,20)");
    // 30 x 20 cells at 32 pixels each at zoom level 1 give 960 x 640.
    EXPECT_EQ(window.control(ControlId::Map)->size(), QSize(960, 640));
}

TEST_F(FileMenu, GenerateShowsTheGeneratedMap)
{
    window.show();
    platform.generateReplies = {GenerateChoices{{"40", "30"}, 3, 50, 4}};
    item("&Generate...")->trigger();
    EXPECT_TRUE(item("&Save")->isEnabled());
    EXPECT_EQ(static_cast<QLabel*>(window.control(ControlId::Label1))->text(), "Size(40,30)");
    // The generate reply queued above leads to 32 villages, and the new map counts as unsaved.
    EXPECT_EQ(window.state().document.villages().size(), 32u);
    EXPECT_TRUE(window.state().document.dirty());
}

TEST_F(FileMenu, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    window.show();
    window.state().document.markUnsaved();
    // Replies are taken in order, one per prompt: the first close gets Cancel and returns false,
    // the second gets No and closes.
    platform.messageReplies = {MessageReply::Cancel, MessageReply::No};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.close());
    // Each of the two closes asked exactly once.
    EXPECT_EQ(platform.messageTitles(), (QStringList{"The Map is not saved", "The Map is not saved"}));
}

TEST_F(FileMenu, ExitKeepsTheWindowsSizeForTheNextStart)
{
    // Clears stored settings so an earlier run's size cannot make the check pass; the last line
    // clears them again so later tests do not start at 733 x 555.
    QSettings().clear();
    window.show();
    window.resize(733, 555);
    // Waits until the window is on screen so the resize has reached it before Exit.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    item("&Exit")->trigger();
    // The platform records the end status instead of the process ending.
    EXPECT_EQ(platform.endStatus, 0);
    EXPECT_FALSE(window.isVisible());

    testing::ScriptedPlatform nextPlatform;
    // A second window with its own platform reads the stored size during start.
    MainWindow next(nextPlatform);
    ASSERT_TRUE(next.start(testing::BuiltProgramFolder()));
    EXPECT_EQ(next.size(), QSize(733, 555));
    QSettings().clear();
}

TEST_F(FileMenu, ExitAsksOnceAndTheWindowThenClosesWithoutAsking)
{
    window.show();
    window.state().document.markUnsaved();
    platform.messageReplies = {MessageReply::No};
    item("&Exit")->trigger();
    EXPECT_EQ(platform.endStatus, 0);
    EXPECT_TRUE(window.close());
    // Exit asked once; the close afterwards found nothing left to ask.
    EXPECT_EQ(platform.messages.size(), 1u);
}

}  // namespace
}  // namespace arvenna
