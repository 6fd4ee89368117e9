// File > Export as Image: the dialog's choices and the menu item that opens it.
#include "app/ExportImageDialog.h"
#include "app/MainWindow.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

TEST(ExportImageDialog, OffersTheSelectionOnlyWhenThereIsOne)
{
    // The third value picks the starting zoom: 1 selects the first size and 3 the third. An empty
    // QRect means there is no selection, so only the whole map can be chosen.
    const ExportImageDialog none({QSize(40, 30), QRect(), 1, QStringLiteral("/maps/a.png")});
    EXPECT_FALSE(none.selectionButton()->isEnabled());
    EXPECT_TRUE(none.wholeMapButton()->isChecked());
    // At the first zoom a cell is 32 pixels: 40 x 30 cells give 1280 x 960.
    EXPECT_EQ(none.sizeLabel()->text(), QStringLiteral("1280 x 960 pixels"));

    ExportImageDialog some({QSize(40, 30), QRect(3, 4, 5, 6), 3, QStringLiteral("/maps/a.png")});
    ASSERT_TRUE(some.selectionButton()->isEnabled());
    EXPECT_EQ(some.zoomBox()->currentIndex(), 2);  // the view's zoom, third size
    some.selectionButton()->setChecked(true);
    some.zoomBox()->setCurrentIndex(0);
    // The 5 x 6 selection at the first zoom gives 5 * 32 by 6 * 32 = 160 x 192.
    EXPECT_EQ(some.sizeLabel()->text(), QStringLiteral("160 x 192 pixels"));
    const ExportImageChoices choices = some.choices();
    EXPECT_TRUE(choices.selectionOnly);
    // Zoom index 0 is reported as zoom level 1.
    EXPECT_EQ(choices.zoomLevel, 1);
    EXPECT_EQ(choices.format, ImageFormat::Png);
    EXPECT_EQ(choices.path, QStringLiteral("/maps/a.png"));
}

TEST(ExportImageDialog, TheFileFollowsTheFormat)
{
    ExportImageDialog dialog({QSize(20, 20), QRect(), 1, QStringLiteral("/maps/a.png")});
    // Format entry 1 is BMP. Choosing it swaps the path's ".png" for ".bmp".
    dialog.formatBox()->setCurrentIndex(1);
    EXPECT_EQ(dialog.choices().path, QStringLiteral("/maps/a.bmp"));
    EXPECT_EQ(dialog.choices().format, ImageFormat::Bmp);
    dialog.fileEdit()->setText(QStringLiteral("/maps/typed"));  // no extension: it gets the format's
    EXPECT_EQ(dialog.choices().path, QStringLiteral("/maps/typed.bmp"));
    dialog.fileEdit()->clear();
    // With no file name, nothing can be exported.
    EXPECT_FALSE(dialog.exportButton()->isEnabled());
}

TEST(ExportImageDialog, FileMenuOpensItForAnOpenMapOnly)
{
    testing::ScriptedPlatform platform;
    MainWindow window(platform);
    ASSERT_TRUE(window.start(testing::BuiltProgramFolder()));
    QAction* exportImage = window.menus().exportImage;
    EXPECT_EQ(exportImage->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    // With no map open the item is greyed out. Replacing the map enables it.
    EXPECT_FALSE(exportImage->isEnabled());

    window.state().document.replaceMap(MapGrid(24, 18), {}, {}, false, false);
    ASSERT_TRUE(exportImage->isEnabled());
    // A nullopt reply closes the dialog with no choices, so no export runs and no progress window
    // appears.
    platform.exportReplies = {std::nullopt};
    exportImage->trigger();
    ASSERT_EQ(platform.exportDialogs.size(), 1u);
    EXPECT_EQ(platform.exportDialogs[0].mapSize, QSize(24, 18));
    // The dialog is given an empty selection because none was made.
    EXPECT_TRUE(platform.exportDialogs[0].selection.isEmpty());  // nothing selected
    EXPECT_TRUE(platform.progressWindows.empty());
}

}  // namespace
}  // namespace arvenna
