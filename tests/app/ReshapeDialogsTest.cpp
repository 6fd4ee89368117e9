// The Map menu's Resize, Offset and Replace dialogs, and the window that
// follows a resized map.
#include "app/MainWindow.h"
#include "app/MapWidget.h"
#include "app/OffsetMapDialog.h"
#include "app/OverviewWindow.h"
#include "app/ReplaceLookDialog.h"
#include "app/ResizeMapDialog.h"
#include "editing/ReplaceLook.h"
#include "files/MapSize.h"
#include "generate/MapPreview.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// A 20 x 20 plains map with a village near its east edge.
class ReshapeDialogsTest : public ::testing::Test {
protected:
    // The village list holds one village of tribe 3 at column 18, row 10, two columns from the
    // east edge. Entry and tribe names are generated as T0, T1, … and Tribe1, Tribe2, … so that
    // the tests can predict every label.
    ReshapeDialogsTest()
    {
        testing::SetUpMap(state, [](MapGrid&, VillageList& villages) { villages = {{3, 18, 10}}; });
        // The setup points into the state's document, so the state must outlive every dialog built
        // from it.
        setup.map = &state.document.grid();
        setup.villages = &state.document.villages();
        for (int entry = 0; entry < PaletteCellCount; ++entry)
            setup.entryNames << QStringLiteral("T%1").arg(entry);
        for (int tribe = 1; tribe <= TribeCount; ++tribe)
            setup.tribeNames << QStringLiteral("Tribe%1").arg(tribe);
    }

    // Built before the constructor body runs, so SetUpMap already has a 20 x 20 map to change.
    EditorState state = testing::OpenMap(20, 20);
    MapDialogSetup setup;
    testing::ScriptedPlatform platform;
};

// Converts a tile to the colour the previews draw for it, so that pixels can be compared with
// tiles.
QRgb Colour(const Tile& tile)
{
    return LandPreviewColour(tile);
}

TEST_F(ReshapeDialogsTest, ResizeStartsAtTheMapsSizeAnchoredInTheMiddleFillingWithOcean)
{
    // The dialog gets no accept callback here.
    ResizeMapDialog dialog(setup, {});
    EXPECT_EQ(dialog.widthBox()->value(), 20);
    EXPECT_EQ(dialog.heightBox()->value(), 20);
    EXPECT_TRUE(dialog.anchorButton(MapAnchor::Centre)->isChecked());
    EXPECT_EQ(dialog.anchorButton(MapAnchor::Centre)->text(), QStringLiteral("\u25cf"));
    EXPECT_EQ(dialog.anchorButton(MapAnchor::North)->text(), QStringLiteral("\u2191"));
    // The fill starts on palette entry 9 of the generated names, and the box offers 11 entries.
    EXPECT_EQ(dialog.fillBox()->currentText(), QStringLiteral("T9"));
    EXPECT_EQ(dialog.fillBox()->count(), 11);  // the grounds
    EXPECT_TRUE(dialog.resizeButton()->isDefault());

    // Choosing NorthWest moves the chosen anchor's mark onto it and changes the marks around it.
    // SouthEast, two steps away, is left blank.
    dialog.anchorButton(MapAnchor::NorthWest)->click();
    EXPECT_EQ(dialog.anchorButton(MapAnchor::NorthWest)->text(), QStringLiteral("\u25cf"));
    EXPECT_EQ(dialog.anchorButton(MapAnchor::Centre)->text(), QStringLiteral("\u2198"));
    EXPECT_TRUE(dialog.anchorButton(MapAnchor::SouthEast)->text().isEmpty());
}

TEST_F(ReshapeDialogsTest, ThePreviewShowsTheNewCellsAndTheVillagesLost)
{
    ResizeMapDialog dialog(setup, {});
    dialog.anchorButton(MapAnchor::East)->click();
    dialog.widthBox()->setValue(40);
    dialog.fillBox()->setCurrentIndex(1);  // desert
    const QImage& preview = dialog.previewImage();
    // The preview box is 240 x 240. A 40 x 20 map fits it as 240 x 120, so the middle row crosses
    // the whole map. Anchored East, the old 20 columns take x 120..239 and the new desert x
    // 0..119, so pixel 60 is desert and 180 is plains.
    ASSERT_EQ(preview.size(), QSize(240, 240));
    // Twice as wide as high in the middle of the box: the new desert in the
    // west half, the old plains in the east.
    const int middle = preview.height() / 2;
    EXPECT_EQ(preview.pixel(60, middle), Colour({.terrain = 1, .kind = OpenLand}));
    EXPECT_EQ(preview.pixel(180, middle), Colour(testing::PlainsTile));
    // Anchored East, the village at column 18 moves to column 38 and stays on the map, so the note
    // names no loss.
    EXPECT_EQ(dialog.noteLabel()->text(), QStringLiteral("Now 20 x 20 cells."));

    // Cut to 16 columns keeping the west: the village of the east goes.
    dialog.anchorButton(MapAnchor::West)->click();
    dialog.widthBox()->setValue(16);
    // Anchored West with 16 columns, columns 0..15 are kept and the village at column 18 falls
    // off.
    EXPECT_EQ(dialog.noteLabel()->text(), QStringLiteral("Now 20 x 20 cells. 1 village would be removed."));
    EXPECT_EQ(dialog.choices().size, QSize(16, 20));
    EXPECT_EQ(dialog.choices().anchor, MapAnchor::West);
    // Fill index 1 maps to PaletteEntry::Desert.
    EXPECT_EQ(dialog.choices().fillEntry, PaletteEntry::Desert);
}

TEST_F(ReshapeDialogsTest, ResizeGoesThroughOnlyWithASizeTheLimitsAllow)
{
    const QSize from = state.document.size();
    // The callback gets the target size and decides, through the platform, whether the dialog may
    // close.
    ResizeMapDialog dialog(setup, [&](QSize to) { return AcceptResize(from, to, platform); });
    dialog.show();
    // 700 x 20 = 14000 cells is refused with a message, and the dialog stays visible.
    dialog.widthBox()->setValue(700);
    dialog.resizeButton()->click();
    EXPECT_EQ(platform.messageTitles(), QStringList{"The map is to big"});
    EXPECT_TRUE(dialog.isVisible());
    dialog.widthBox()->setValue(600);  // 12000 cells
    dialog.resizeButton()->click();
    // 600 x 20 = 12000 cells passes, and the dialog closes as accepted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ReshapeDialogsTest, OffsetWrapsByDefaultAndFillsOnlyWhenItDoesNot)
{
    OffsetMapDialog dialog(setup);
    EXPECT_TRUE(dialog.wrapBox()->isChecked());
    // Wrapping needs no fill, so the fill box is disabled while wrap is checked.
    EXPECT_FALSE(dialog.fillBox()->isEnabled());
    // The largest shift equals the map's width of 20.
    EXPECT_EQ(dialog.rightBox()->maximum(), 20);
    dialog.rightBox()->setValue(3);
    // With wrap on, the village at column 18 wraps around and nothing is lost.
    EXPECT_TRUE(dialog.noteLabel()->text().isEmpty());
    dialog.wrapBox()->setChecked(false);
    EXPECT_TRUE(dialog.fillBox()->isEnabled());
    // Without wrap, the village moves from column 18 to 21, past the 20-column edge, and is
    // removed.
    EXPECT_EQ(dialog.noteLabel()->text(), QStringLiteral("1 village would be removed."));
    dialog.downBox()->setValue(-2);
    const OffsetChoices chosen = dialog.choices();
    // A down value of -2 moves the map up by two rows; the village at row 10 goes to row 8 and
    // stays.
    EXPECT_EQ(chosen.by, QPoint(3, -2));
    EXPECT_FALSE(chosen.wrap);
}

TEST_F(ReshapeDialogsTest, ReplaceOffersLooksOfTheSameKindAndCountsTheMatches)
{
    // Hills are set on the first five cells of row 0, over the plains ground.
    testing::SetUpMap(state, [](MapGrid& grid, VillageList&) {
        for (int x = 0; x < 5; ++x)
            grid.at(x, 0).hills = true;
    });
    // The count is taken over the whole document, which is why the scope label names the whole
    // map.
    const auto count = [this](const ReplaceChoices& c) { return CountReplace(state.document, c, {}); };
    ReplaceLookDialog dialog(setup, false, count);
    EXPECT_EQ(dialog.findBox()->count(), 16 + 8);
    EXPECT_EQ(dialog.scopeLabel()->text(), QStringLiteral("In the whole map."));

    // Plains: 400 cells, and the other grounds to put.
    ASSERT_TRUE(dialog.chooseFind({PaletteEntry::Plains, 0}));
    // The replacement box offers the 10 grounds other than plains.
    EXPECT_EQ(dialog.replacementBox()->count(), 10);
    // The hills overlay does not change the ground, so all 20 x 20 = 400 cells match Plains.
    EXPECT_EQ(dialog.countLabel()->text(), QStringLiteral("400 cells match."));
    ASSERT_TRUE(dialog.chooseReplacement({PaletteEntry::Ocean, 0}));
    // Turning plains to ocean reports the village standing on plains as lost.
    EXPECT_EQ(dialog.countLabel()->text(), QStringLiteral("400 cells match. 1 village there will be removed."));

    // Hills: the other overlays, or nothing.
    ASSERT_TRUE(dialog.chooseFind({PaletteEntry::Hills, 0}));
    // An overlay can only be replaced by another overlay or removed, so grounds such as Ocean are
    // refused.
    EXPECT_EQ(dialog.replacementBox()->count(), 5);
    EXPECT_EQ(dialog.replacementBox()->itemText(4), QStringLiteral("Nothing (take it away)"));
    EXPECT_FALSE(dialog.chooseReplacement({PaletteEntry::Ocean, 0}));
    EXPECT_EQ(dialog.countLabel()->text(), QStringLiteral("5 cells match."));
    ASSERT_TRUE(dialog.chooseReplacement({PaletteEntry::Mountains, 0}));
    EXPECT_TRUE(dialog.replaceButton()->isEnabled());
    EXPECT_EQ(dialog.choices().to, (Look{PaletteEntry::Mountains, 0}));

    // Nothing matches: nothing to replace.
    ASSERT_TRUE(dialog.chooseFind({PaletteEntry::Village, 5}));
    EXPECT_EQ(dialog.countLabel()->text(), QStringLiteral("0 cells match."));
    // With no cell matching, Replace is disabled.
    EXPECT_FALSE(dialog.replaceButton()->isEnabled());
    EXPECT_EQ(dialog.replacementBox()->itemText(0), QStringLiteral("Villages of Tribe1"));
}

// The Map menu in the window: a resize through the scripted dialog, and the
// map view, scroll bars, labels and overview that follow it and its undo.
TEST(ReshapeWindow, TheViewAndTheOverviewFollowAResize)
{
    testing::ScriptedPlatform platform;
    MainWindow window(platform);
    ASSERT_TRUE(testing::ShowMapInWindow(window, MapGrid(20, 20, testing::PlainsTile)));
    const MainMenus& menus = window.menus();
    EXPECT_EQ(menus.resize->text(), QStringLiteral("&Resize..."));
    EXPECT_EQ(menus.resize->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+R")));
    EXPECT_EQ(menus.resize->objectName(), QStringLiteral("map.resize"));
    EXPECT_EQ(menus.offset->objectName(), QStringLiteral("map.offset"));
    EXPECT_EQ(menus.replace->objectName(), QStringLiteral("map.replace"));
    window.overviewAction()->trigger();
    QApplication::processEvents();

    // The scripted reply stands in for the dialog. Anchored SouthEast, a 30 x 25 map gains 10
    // columns on the west and 5 rows on the north.
    platform.resizeReplies = {ResizeChoices{{30, 25}, MapAnchor::SouthEast}};
    menus.resize->trigger();
    QApplication::processEvents();
    const auto* hScroll = static_cast<QScrollBar*>(window.control(ControlId::HScroll1));
    // The map widget is 32 pixels per cell, and the scroll bar's maximum counts cells.
    EXPECT_EQ(window.mapWidget()->size(), QSize(30 * 32, 25 * 32));
    EXPECT_EQ(hScroll->maximum(), 30);
    EXPECT_EQ(static_cast<QLabel*>(window.control(ControlId::Label1))->text(), QStringLiteral("Size(30,25)"));
    // The cursor's old cell (0, 0) moves with the map to (10, 5).
    EXPECT_EQ(window.state().view.cursor.cell(), QPoint(10, 5));  // it stood on the first cell
    EXPECT_EQ(window.undoAction()->text(), QStringLiteral("&Undo Resize"));
    ASSERT_NE(window.overviewWindow(), nullptr);

    window.undoAction()->trigger();
    QApplication::processEvents();
    // Undo brings back both the 20 x 20 size and the cursor's old cell.
    EXPECT_EQ(window.mapWidget()->size(), QSize(20 * 32, 20 * 32));
    EXPECT_EQ(window.state().view.cursor.cell(), QPoint(0, 0));
    EXPECT_EQ(static_cast<QLabel*>(window.control(ControlId::Label1))->text(), QStringLiteral("Size(20,20)"));
}

}  // namespace
}  // namespace arvenna
