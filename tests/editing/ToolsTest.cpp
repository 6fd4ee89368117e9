/*
 * Checks the shape helpers (LineCells, RectangleCells, StampBrush, StampedRegion) and then each
 * tool's gestures, driven through ToolPress, ToolMove and ToolRelease on a 12 x 10 plains map. The
 * gestures cover fill and erase-fill, line and rectangle painted on release, Escape, read-only
 * refusal, village mode and Pick. The file ends with TopLayerEntry's layer order and the tool
 * names. CellSet turns vectors and regions into sets, so comparisons ignore order; where repeats
 * matter, the sizes are compared as well.
 */
#include "editing/Tools.h"

#include "editing/Brush.h"
#include "editing/EditorInput.h"
#include "editing/ShapeTools.h"
#include "editing/Villages.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::CellCentre;
using testing::ChangedCells;
using testing::OpenMap;
using testing::PlainsTile;
using Cells = std::set<std::pair<int, int>>;

Cells CellSet(const std::vector<QPoint>& cells)
{
    // Duplicate cells collapse here, so callers compare vector sizes too when each cell must
    // appear once.
    Cells set;
    for (const QPoint& cell : cells)
        set.emplace(cell.x(), cell.y());
    return set;
}

Cells CellSet(const QRegion& region)
{
    Cells set;
    // Every cell of each rectangle is added; QRect's right() and bottom() are inclusive, hence <=.
    for (const QRect& r : region) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
                set.emplace(x, y);
        }
    }
    return set;
}

struct BrushChoice {
    const char* name;
    BrushShape shape;
    int size;
};
// Besides odd squares, the list holds even sizes, a cross and round brushes, so centring and
// clipping are checked for each kind.
constexpr BrushChoice Brushes[] = {{"1x1", BrushShape::Square, 1},      {"3x3", BrushShape::Square, 3},
                                   {"5x5", BrushShape::Square, 5},      {"cross", BrushShape::Cross, 1},
                                   {"square 4", BrushShape::Square, 4}, {"round 6", BrushShape::Round, 6},
                                   {"round 9", BrushShape::Round, 9}};

// ---- shapes -------------------------------------------------------------

TEST(LineCells, EveryDirectionGivesOneConnectedCellPerStepAndTheSameCellsBothWays)
{
    const QPoint centre(10, 10);
    // Sixteen ends on the square of half-width 6 around the centre, three cells apart, so each
    // octant and each axis is covered.
    const QPoint ends[] = {{16, 10}, {16, 13}, {16, 16}, {13, 16}, {10, 16}, {7, 16}, {4, 16}, {4, 13},
                           {4, 10},  {4, 7},   {4, 4},   {7, 4},   {10, 4},  {13, 4}, {16, 4}, {16, 7}};
    for (const QPoint end : ends) {
        const std::vector<QPoint> line = LineCells(centre, end);
        const QPoint d = end - centre;
        // The length is the larger of |dx| and |dy| plus one; for (16,13) that is max(6,3)+1 = 7.
        EXPECT_EQ(int(line.size()), std::max(std::abs(d.x()), std::abs(d.y())) + 1) << end.x() << "," << end.y();
        // Reversing the ends must give the same cells, though the order may differ.
        EXPECT_EQ(CellSet(line), CellSet(LineCells(end, centre))) << end.x() << "," << end.y();
        EXPECT_TRUE(CellSet(line).count({centre.x(), centre.y()}) && CellSet(line).count({end.x(), end.y()}));
        // Consecutive cells must touch, sideways or diagonally.
        for (std::size_t i = 1; i < line.size(); ++i) {
            const QPoint step = line[i] - line[i - 1];
            EXPECT_LE(std::abs(step.x()), 1);
            EXPECT_LE(std::abs(step.y()), 1);
        }
    }
    // Called from (4,2), the result still runs from (0,0); the halfway steps land on (1,1) and
    // (3,2).
    EXPECT_EQ(LineCells({4, 2}, {0, 0}), (std::vector<QPoint>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}));
    EXPECT_EQ(LineCells({3, 3}, {3, 3}), std::vector<QPoint>{QPoint(3, 3)});
}

TEST(RectangleCells, AnyTwoOppositeCornersGiveTheSameFilledRectangle)
{
    Cells expected;
    for (int y = 2; y <= 4; ++y) {
        for (int x = 1; x <= 5; ++x)
            expected.emplace(x, y);
    }
    // All four corner orderings must give the same 5 x 3 block; the size check rules out repeated
    // cells.
    for (const auto& [from, to] : std::vector<std::pair<QPoint, QPoint>>{
             {{1, 2}, {5, 4}}, {{5, 4}, {1, 2}}, {{1, 4}, {5, 2}}, {{5, 2}, {1, 4}}}) {
        EXPECT_EQ(CellSet(RectangleCells(from, to)), expected);
        EXPECT_EQ(RectangleCells(from, to).size(), expected.size());
    }
}

TEST(StampBrush, EachBrushIsClippedAtTheEdgesAndItsRegionMatchesItsCells)
{
    const QSize map(8, 6);
    for (const BrushChoice& brush : Brushes) {
        for (const auto& [from, to] :
             std::vector<std::pair<QPoint, QPoint>>{{{0, 0}, {7, 5}}, {{7, 0}, {0, 5}}, {{0, 3}, {7, 3}}}) {
            Cells expected;
            // The expected cells are every brush offset stamped at every line cell, dropped when
            // they fall off the 8 x 6 map.
            for (const QPoint& centre : LineCells(from, to)) {
                for (const QPoint& offset : BrushCoverage(brush.shape, brush.size)) {
                    const QPoint cell = centre + offset;
                    if (QRect(QPoint(0, 0), map).contains(cell))
                        expected.emplace(cell.x(), cell.y());
                }
            }
            const std::vector<QPoint> line = LineCells(from, to);
            const std::vector<QPoint> stamped = StampBrush(line, brush.shape, brush.size, map);
            EXPECT_EQ(CellSet(stamped), expected) << brush.name;
            EXPECT_EQ(stamped.size(), expected.size()) << brush.name << ": each cell once";
            // StampedRegion built from the line's runs must cover exactly the cells StampBrush
            // lists.
            EXPECT_EQ(CellSet(StampedRegion(RunsOf(line), brush.shape, brush.size, map)), expected) << brush.name;
        }
        // A 2 x 2 block in the bottom-right corner, so most brushes are clipped on two sides.
        const QRegion rect(QRect(QPoint(6, 4), QPoint(7, 5)));
        const std::vector<QPoint> corner = RectangleCells({6, 4}, {7, 5});
        EXPECT_EQ(CellSet(StampedRegion(rect, brush.shape, brush.size, map)),
                  CellSet(StampBrush(corner, brush.shape, brush.size, map)))
            << brush.name;
    }
}

// ---- gestures ------------------------------------------------------------

class ToolGesture : public ::testing::Test {
protected:
    // Shift is held by default; the Pick tests pass {} for no modifier.
    void press(QPoint cell, MouseButtons button = MouseButton::Left, ShiftKeys shift = ShiftKey::Shift)
    {
        ToolPress(state, platform, button, shift, CellCentre(state, cell));
    }
    void move(QPoint cell, MouseButtons buttons = MouseButton::Left)
    {
        ToolMove(state, platform, buttons, ShiftKey::Shift, CellCentre(state, cell));
    }
    void release(QPoint cell) { ToolRelease(state, platform, CellCentre(state, cell)); }
    void drag(QPoint from, QPoint to, MouseButtons button = MouseButton::Left)
    {
        press(from, button);
        // The move to the midpoint gives the gesture an intermediate position before the end.
        move((from + to) / 2, button);
        move(to, button);
        release(to);
    }

    EditorState state = OpenMap(12, 10);
    testing::ScriptedPlatform platform;
};

TEST_F(ToolGesture, FillPaintsTheRegionAsOneUndoStep)
{
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        for (int x = 0; x < 12; ++x)
            grid.at(x, 5) = OceanTile;  // the sea splits the land in two
        // A village of tribe 2 at (3,2), in the top half the fill will reach.
        villages.push_back({2, 3, 2});
    });
    ChooseTool(state.tools, MapTool::Fill);
    state.tools.selectedTerrain = PaletteEntry::Ocean;
    press({4, 1});
    release({4, 1});
    Cells top;
    for (int y = 0; y <= 5; ++y) {
        for (int x = 0; x < 12; ++x)
            top.emplace(x, y);
    }
    // Row 5 was already ocean, and the fill turns rows 0..4 into ocean; the bottom half, cut off
    // by the sea, stays plain.
    EXPECT_EQ(ChangedCells(state, PlainsTile), top);
    EXPECT_TRUE(state.document.villages().empty()) << "no village stands on water";
    EXPECT_EQ(state.document.undoStack().count(), 1);
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Fill"));
    state.document.undo();
    EXPECT_EQ(state.document.villages().size(), 1u);
    EXPECT_EQ(state.document.grid().at(4, 1), PlainsTile);
    // After undo, the cursor is expected on the filled cell.
    EXPECT_EQ(state.view.cursor.cell(), QPoint(4, 1));
}

TEST_F(ToolGesture, ShiftRightFillErasesTheOverlayOverTheRegion)
{
    testing::SetUpMap(state, [](MapGrid& grid, VillageList&) {
        for (int x = 0; x < 6; ++x)
            grid.at(x, 0).kind = ForestedLand;
        // Columns 6 and 7 stay plain, so (8,0) is not connected to the forest at 0..5.
        grid.at(8, 0).kind = ForestedLand;  // another forest
    });
    ChooseTool(state.tools, MapTool::Fill);
    state.tools.selectedTerrain = PaletteEntry::Forest;
    press({2, 0}, MouseButton::Right);
    release({2, 0});
    // Only the connected forest is erased; the lone forest at (8,0) stays, so it is the only cell
    // that still differs from plains.
    EXPECT_EQ(ChangedCells(state, PlainsTile), (Cells{{8, 0}}));
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Fill"));
}

TEST_F(ToolGesture, LineAndRectanglePaintTheBrushAlongTheShapeOnRelease)
{
    for (const BrushChoice& brush : Brushes) {
        for (const MapTool tool : {MapTool::Line, MapTool::Rectangle}) {
            state = OpenMap(12, 10);
            state.tools.brushShape = brush.shape;
            state.tools.brushSize = brush.size;
            state.tools.selectedTerrain = PaletteEntry::Forest;
            ChooseTool(state.tools, tool);
            const QPoint from(10, 1);
            const QPoint to(1, 8);
            press(from);
            move({5, 5});
            EXPECT_TRUE(ChangedCells(state, PlainsTile).empty()) << "nothing changes before the release";
            // The comma operator runs move(to) first, so the preview shows the final shape just
            // before release.
            const QRegion preview = (move(to), ShapePreview(state.tools, state.document.size()));
            release(to);
            // The expected cells are the brush stamped at every centre of the line or filled
            // rectangle.
            const std::vector<QPoint> centres = tool == MapTool::Line ? LineCells(from, to) : RectangleCells(from, to);
            const Cells expected = CellSet(StampBrush(centres, brush.shape, brush.size, QSize(12, 10)));
            EXPECT_EQ(ChangedCells(state, PlainsTile), expected) << brush.name;
            EXPECT_EQ(CellSet(preview), expected) << brush.name << ": the preview shows what is painted";
            EXPECT_EQ(state.document.undoStack().count(), 1) << brush.name;
            EXPECT_EQ(state.document.undoStack().undoText(), tool == MapTool::Line ? "Line" : "Rectangle");
            // Release must also end the shape drag.
            EXPECT_FALSE(state.tools.shapeDrag);
        }
    }
}

TEST_F(ToolGesture, EscapeDuringTheDragCancelsIt)
{
    ChooseTool(state.tools, MapTool::Rectangle);
    state.tools.selectedTerrain = PaletteEntry::Ocean;
    press({1, 1});
    move({6, 6});
    // ToolKey returns true when the tool takes the Escape, and the drag's preview is then gone.
    EXPECT_TRUE(ToolKey(state, KeyEscape));
    EXPECT_TRUE(ShapePreview(state.tools, state.document.size()).isEmpty());
    release({6, 6});
    EXPECT_TRUE(ChangedCells(state, PlainsTile).empty());
    EXPECT_EQ(state.document.undoStack().count(), 0);
    // A second Escape returns false because no drag is left to cancel.
    EXPECT_FALSE(ToolKey(state, KeyEscape)) << "with no drag, Escape is not the tool's";
}

TEST_F(ToolGesture, ReadOnlyRefusesEachUseOnce)
{
    testing::SetUpFile(state, QStringLiteral("/maps/a.mp"), true, false);
    state.tools.selectedTerrain = PaletteEntry::Ocean;
    for (const MapTool tool : {MapTool::Fill, MapTool::Line, MapTool::Rectangle}) {
        platform.messages.clear();
        ChooseTool(state.tools, tool);
        // Each drag sends a press, two moves and a release, yet there must be exactly one "File is
        // ReadOnly" message and no change.
        drag({1, 1}, {5, 5});
        EXPECT_EQ(platform.messageTitles(), QStringList{QStringLiteral("File is ReadOnly")})
            << ToolName(tool).toStdString();
        EXPECT_TRUE(ChangedCells(state, PlainsTile).empty());
    }
}

TEST_F(ToolGesture, VillageModePaintsWithTheBrushAndGivesTheToolBack)
{
    ChooseTool(state.tools, MapTool::Line);
    state.controls.villageButtonChecked = true;
    // Village mode forces the brush, makes the other three tools unavailable and keeps Line to
    // give back.
    VillageModeToggled(state.controls, state.tools);
    EXPECT_EQ(state.tools.tool(), MapTool::Brush);
    for (const MapTool tool : {MapTool::Fill, MapTool::Line, MapTool::Rectangle})
        EXPECT_FALSE(ToolAvailable(state.tools, tool));
    ChooseTool(state.tools, MapTool::Fill);
    EXPECT_EQ(state.tools.tool(), MapTool::Brush) << "an unavailable tool is not chosen";
    state.controls.villageButtonChecked = false;
    VillageModeToggled(state.controls, state.tools);
    EXPECT_EQ(state.tools.tool(), MapTool::Line);
}

// Whatever tool was in use, village mode places and removes villages with
// Shift and the left or right button, one undo step each, and gives the tool
// back when it ends; it is turned on by the village button or by Pick on a
// village.
TEST_F(ToolGesture, VillageModeWorksWhateverToolCameBefore)
{
    enum class Way { Button, Pick };
    // The village list entries read {tribe, x, y}, so {6, 6, 5} puts tribe 6 at (6,5).
    const QPoint village(6, 5);  // of tribe 6
    const QPoint free(2, 2);
    for (const MapTool before : {MapTool::Brush, MapTool::Fill, MapTool::Line, MapTool::Rectangle, MapTool::Pick}) {
        for (const Way way : {Way::Button, Way::Pick}) {
            const std::string what = ToolName(before).toStdString() + (way == Way::Button ? ", button" : ", pick");
            state = OpenMap(12, 10);
            testing::SetUpMap(state, [&](MapGrid&, VillageList& villages) { villages = {{6, 6, 5}}; });
            ChooseTool(state.tools, before);
            if (way == Way::Button) {
                state.controls.villageButtonChecked = true;
                VillageModeToggled(state.controls, state.tools);
            } else {
                ChooseTool(state.tools, MapTool::Pick);
                // Pick is pressed without Shift; picking a village turns village mode on.
                press(village, MouseButton::Left, {});
                release(village);
            }
            ASSERT_TRUE(state.tools.villageMode()) << what;
            // What the Tools menu and the status bar show.
            EXPECT_EQ(state.tools.tool(), MapTool::Brush) << what;
            for (const MapTool tool : {MapTool::Fill, MapTool::Line, MapTool::Rectangle})
                EXPECT_FALSE(ToolAvailable(state.tools, tool)) << what;
            const int tribe = state.tools.currentTribe;
            // Pick takes the tribe from the village; the button leaves the current tribe at 1, the
            // value this fresh map starts with.
            EXPECT_EQ(tribe, way == Way::Pick ? 6 : 1) << what;

            press(free);
            release(free);
            EXPECT_EQ(state.document.grid().at(free.x(), free.y()).tribe, tribe) << what;
            EXPECT_EQ(state.document.villages(), (VillageList{{6, 6, 5}, {std::uint8_t(tribe), 2, 2}})) << what;
            press(village, MouseButton::Right);
            release(village);
            EXPECT_EQ(state.document.villages(), (VillageList{{std::uint8_t(tribe), 2, 2}})) << what;
            EXPECT_EQ(state.document.undoStack().count(), 2) << what;
            EXPECT_EQ(state.document.undoStack().undoText(), "Village") << what;
            state.document.undo();
            state.document.undo();
            EXPECT_EQ(state.document.villages(), (VillageList{{6, 6, 5}})) << what;
            // After both undos, (6,5) differs from plains only through its village.
            EXPECT_EQ(ChangedCells(state, PlainsTile), (Cells{{6, 5}})) << what;
            EXPECT_TRUE(platform.messages.empty()) << what;

            state.controls.villageButtonChecked = false;
            VillageModeToggled(state.controls, state.tools);
            // Pick lasts one click: the tool before it is the brush here.
            EXPECT_EQ(state.tools.tool(), before == MapTool::Pick ? MapTool::Brush : before) << what;
        }
    }
}

TEST_F(ToolGesture, NoShiftOrTwoButtonsDoNothing)
{
    ChooseTool(state.tools, MapTool::Fill);
    state.tools.selectedTerrain = PaletteEntry::Ocean;
    // No Shift, Shift with Ctrl, and two buttons at once are each ignored.
    press({1, 1}, MouseButton::Left, {});
    press({1, 1}, MouseButton::Left, ShiftKey::Shift | ShiftKey::Ctrl);
    press({1, 1}, MouseButton::Left | MouseButton::Right);
    EXPECT_TRUE(ChangedCells(state, PlainsTile).empty());
}

// ---- pick ------------------------------------------------------------------

TEST(TopLayerEntry, VillageOverRiverOverReliefOverForestOverGround)
{
    struct Case {
        const char* name;
        Tile cell;
        PaletteEntry entry;
    };
    // The cases show the order: village over river over relief over forest over ground. Hills with
    // major = 1 read as mountains and a river with major = 1 as a major river, while a river on
    // ocean is ignored.
    const Case cases[] = {
        {"land", Tile{.terrain = 5}, PaletteEntry::Savannah},
        {"arctic", Tile{.terrain = Arctic, .kind = SpecialTerrain}, PaletteEntry::Arctic},
        {"sea lane", Tile{.terrain = SeaLane, .kind = SpecialTerrain}, PaletteEntry::SeaLane},
        {"forest", Tile{.terrain = 3, .kind = ForestedLand}, PaletteEntry::Forest},
        {"hills over forest", Tile{.terrain = 3, .kind = ForestedLand, .hills = true}, PaletteEntry::Hills},
        {"mountains", Tile{.terrain = 3, .hills = true, .major = 1}, PaletteEntry::Mountains},
        {"minor river over hills", Tile{.terrain = 3, .hills = true, .river = true}, PaletteEntry::MinorRiver},
        {"major river", Tile{.terrain = 3, .river = true, .major = 1}, PaletteEntry::MajorRiver},
        {"river on ocean does not show", Tile{.terrain = Ocean, .kind = SpecialTerrain, .river = true},
         PaletteEntry::Ocean},
        {"village over all", Tile{.terrain = 3, .river = true, .tribe = 4}, PaletteEntry::Village},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopLayerEntry(c.cell), c.entry) << c.name;
}

TEST_F(ToolGesture, PickChoosesTheEntryAndMarkThenReturnsToTheToolBefore)
{
    // (3,3) gets mountains, and a tribe 6 village stands at (5,5).
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        grid.at(3, 3).hills = true;
        grid.at(3, 3).major = 1;
        villages.push_back({6, 5, 5});
    });
    ChooseTool(state.tools, MapTool::Rectangle);
    ChooseTool(state.tools, MapTool::Pick);
    press({3, 3}, MouseButton::Left, {});
    release({3, 3});
    EXPECT_EQ(state.tools.selectedTerrain, PaletteEntry::Mountains);
    // Picking also moves the palette mark to the mountains entry, and the tool goes back to
    // Rectangle.
    EXPECT_EQ(state.controls.terrainMark, QPoint(36, 7 * 36));
    EXPECT_EQ(state.tools.tool(), MapTool::Rectangle);

    ChooseTool(state.tools, MapTool::Pick);
    press({5, 5}, MouseButton::Left, {});
    // Picking a village checks the village button, shows the tribe chooser and takes the village's
    // tribe, with the brush as tool.
    EXPECT_EQ(state.tools.selectedTerrain, PaletteEntry::Village);
    EXPECT_TRUE(state.controls.villageButtonChecked);
    EXPECT_TRUE(state.controls.tribeChooserVisible);
    EXPECT_EQ(state.tools.currentTribe, 6);
    EXPECT_EQ(state.tools.tool(), MapTool::Brush) << "village mode paints with the brush";

    // In village mode Pick on land leaves it, as a palette press does, and
    // the tool chosen before comes back.
    ChooseTool(state.tools, MapTool::Pick);
    press({0, 0}, MouseButton::Left, {});
    // Picking land leaves village mode and marks the land entry; Rectangle, the tool before
    // village mode, comes back instead of the brush.
    EXPECT_EQ(state.tools.selectedTerrain, EntryAt(2));
    EXPECT_FALSE(state.controls.villageButtonChecked);
    EXPECT_TRUE(state.controls.terrainMarkVisible);
    EXPECT_EQ(state.controls.terrainMark, QPoint(0, 36));
    EXPECT_EQ(state.tools.tool(), MapTool::Rectangle);
    // Only the two cells set up beforehand differ from plains, so picking changed nothing.
    EXPECT_EQ(ChangedCells(state, PlainsTile), (Cells{{3, 3}, {5, 5}})) << "pick changes no cell";
}

TEST(ToolName, NamesEachTool)
{
    EXPECT_EQ(ToolName(MapTool::Brush), "Brush");
    EXPECT_EQ(ToolName(MapTool::Fill), "Fill");
    EXPECT_EQ(ToolName(MapTool::Line), "Line");
    EXPECT_EQ(ToolName(MapTool::Rectangle), "Rectangle");
    EXPECT_EQ(ToolName(MapTool::Pick), "Pick");
}

}  // namespace
}  // namespace arvenna
