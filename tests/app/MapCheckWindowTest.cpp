/*
 * Runs the map check from the main window on an 80 x 60 plains map larger than the view, then
 * checks the listed problems and how choosing one moves the cursor and scrolls the view. listed()
 * reads the check window's rows as text, top to bottom. SetUpMap edits the grid and village list
 * in place before the check is triggered.
 */
#include "app/MapCheckWindow.h"
#include "app/MainWindow.h"

#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "view/CellGeometry.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Terrain 2 stands for plains in these tests.
constexpr Tile Plains{.terrain = 2};

// The main window with an 80 x 60 map of plains made in place, larger than
// the view, and a sea lane in its corner (a map without one has a warning).
class WindowWithCheckedMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        MapGrid grid(80, 60, Plains);
        grid.at(79, 59) = {.terrain = SeaLane, .kind = SpecialTerrain};
        ASSERT_TRUE(testing::ShowMapInWindow(window, std::move(grid)));
    }

    QStringList listed() const
    {
        QStringList lines;
        for (int row = 0; row < window.checkWindow()->list()->count(); ++row)
            lines << window.checkWindow()->list()->item(row)->text();
        return lines;
    }

    testing::ScriptedPlatform platform;
    MainWindow window{platform};
};

TEST_F(WindowWithCheckedMap, ChoosingAProblemPutsTheCursorOnItsCellInView)
{
    EditorState& state = window.state();
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        grid.at(70, 50) = OceanTile;
        // Villages are {tribe, x, y}: a tribe-2 village on the ocean cell at (70, 50) and one at
        // row 90, beyond the 60 rows.
        villages = {{2, 70, 50}, {1, 3, 90}};
    });
    const QString tribe = state.loaded.catalog.tribes[2].name;

    window.checkAction()->trigger();
    ASSERT_NE(window.checkWindow(), nullptr);
    EXPECT_TRUE(window.checkWindow()->isVisible());
    // Each line gives the cell, the problem and its code in brackets.
    EXPECT_EQ(listed(), QStringList({QStringLiteral("3,90: a village entry outside the 80 x 60 map [village-off-map]"),
                                     QStringLiteral("70,50: a village of %1 on Ocean [village-terrain]").arg(tribe)}));

    // Off the map: the cursor stays.
    window.checkWindow()->list()->setCurrentRow(0);
    // Row 0 has no cell on the map, so choosing it leaves the cursor at (0, 0).
    EXPECT_EQ(state.view.cursor.cell(), QPoint(0, 0));

    window.checkWindow()->list()->setCurrentRow(1);
    EXPECT_EQ(state.view.cursor.cell(), QPoint(70, 50));
    EXPECT_TRUE(state.view.cursor.frame().visible);
    // The negated surface position is the surface point at the view's top-left, so this rectangle
    // is the part of the map now visible.
    const QRect view(-state.view.mapSurfacePosition, window.control(ControlId::MapContainer)->size());
    EXPECT_TRUE(view.contains(CellRect(70, 50, state.view.tileSize).center()))
        << "view " << view.x() << "," << view.y() << " " << view.width() << "x" << view.height();
    EXPECT_GT(state.view.hScrollValue, 0);
    EXPECT_GT(state.view.vScrollValue, 0);

    // Once the cursor has moved on, a click on the problem still selected goes back to its cell.
    state.view.cursor.moveTo({1, 1}, state.view.tileSize);
    QListWidget* list = window.checkWindow()->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(state.view.cursor.cell(), QPoint(70, 50));
}

TEST_F(WindowWithCheckedMap, ACleanMapListsNothingAndTheListFollowsTheMap)
{
    window.checkAction()->trigger();
    // With the corner lane in place the plains map has nothing to report.
    EXPECT_TRUE(listed().isEmpty());

    testing::SetUpMap(window.state(),
                      [](MapGrid& grid, VillageList&) { grid.at(5, 6) = {.terrain = 4, .kind = SpecialTerrain}; });
    // Triggering the check again runs it over the changed map instead of showing the old list.
    window.checkAction()->trigger();
    EXPECT_EQ(listed(), QStringList({QStringLiteral(
                            "5,6: special terrain 4 has no picture; the editor shows ocean [undrawable-cell]")}));
}

}  // namespace
}  // namespace arvenna
