/*
 * Checks the whole-map check and the overlay texts. Sketch turns rows of characters into a grid
 * and a village list, CheckWholeMap reports problems for them, and Rules reduces each problem to
 * its rule and cell so that order and places compare in one equality. Further cases show three
 * things. ProblemMarks folds problems into one byte per cell that keeps the worst severity.
 * ProblemsText joins the lines for one cell. LandmassText and TribeLandText describe a cell from
 * the regions found by FindRegions and FindTribeLands.
 */
#include "analysis/WholeMapCheck.h"
#include "analysis/OverlayTexts.h"

#include "SketchedMap.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::Rows;
using testing::Sketch;

// A problem without its message, compared with the defaulted ==, so an expected list can be
// written as brace pairs and std::nullopt stands for a problem of the whole map.
struct Found {
    CheckRule rule;
    std::optional<QPoint> cell;
    friend bool operator==(const Found&, const Found&) = default;
};

// Keeps the problems in the order CheckWholeMap returned them, so a change of order fails the
// comparison as surely as a wrong rule.
std::vector<Found> Rules(const std::vector<MapProblem>& problems)
{
    std::vector<Found> found;
    for (const MapProblem& p : problems)
        found.push_back({p.rule, p.cell});
    return found;
}

// A 16 x 16 map: ocean with a sea lane in its corner, a ring of land round
// a lake with a sea lane in it, hills on the ocean, and below a row of
// arctic a sea no sea lane opens, with an island and its village.
Rows ShapeOfTheSeas()
{
    // Cells are addressed as QPoint(x, y) = rows[y][x]. The hills are at rows[2][12], which is why
    // HiddenOverlay is expected at (12, 2).
    Rows rows(16, std::string(16, '.'));
    rows[0][0] = '~';
    rows[1] = "..####..........";
    // The lake inside the ring is rows[2][3] and rows[2][4], giving the "lake of size 2" in the
    // message below.
    rows[2] = "..#~.#......H...";
    rows[3] = "..####..........";
    rows[10] = std::string(16, 'a');
    // The village rows[12][1] and the land rows[12][2] make the landmass of size 2 reported at (1,
    // 12).
    rows[12] = ".1#.............";
    return rows;
}

TEST(WholeMapCheck, TheShapeOfTheSeasGivesWarnings)
{
    const testing::SketchedMap map = Sketch(ShapeOfTheSeas());
    const TerrainCatalog names;
    // The third field is true here. In the next test it is false, and a NoVillageFile problem
    // appears.
    const std::vector<MapProblem> problems = CheckWholeMap({map.grid, map.villages, true, {}}, names);
    const std::vector<Found> expected = {
        {CheckRule::HiddenOverlay, QPoint(12, 2)},
        {CheckRule::LakeSeaLane, QPoint(3, 2)},
        {CheckRule::UnreachedVillages, QPoint(1, 12)},
    };
    EXPECT_EQ(Rules(problems), expected);
    // The indices follow the expected order: [1] is the lake's sea lane and [2] is the cut-off
    // village.
    EXPECT_EQ(problems[1].message, QStringLiteral("sea lanes (1) in a lake of size 2, cut off from the open sea"));
    EXPECT_EQ(problems[2].message,
              QStringLiteral("villages (1) on a landmass of size 2 that no ship from a sea lane reaches"));
    // None of the three is an error, so the worst severity stays at Warning.
    EXPECT_EQ(WorstSeverity(problems), ProblemSeverity::Warning);
}

TEST(WholeMapCheck, WithoutSeaLanesOneWarningForTheWholeMapFirst)
{
    // No row has a sea lane, so NoSeaLane is reported once, with no cell. It comes before the
    // hidden hills at (15, 13), and the island village draws no problem of its own.
    Rows rows(16, std::string(16, '.'));
    rows[12] = ".1#.............";
    rows[13] = "...............H";
    const testing::SketchedMap map = Sketch(rows);
    const std::vector<MapProblem> problems = CheckWholeMap({map.grid, map.villages, false, {}}, TerrainCatalog{});
    const std::vector<Found> expected = {
        {CheckRule::NoVillageFile, std::nullopt},
        {CheckRule::NoSeaLane, std::nullopt},
        {CheckRule::HiddenOverlay, QPoint(15, 13)},
    };
    EXPECT_EQ(Rules(problems), expected);
}

TEST(WholeMapCheck, ProblemMarksKeepTheWorstOfEachCell)
{
    // Two problems share (1, 0). One problem has no cell, and (3, 0) lies outside the 3 x 2 size
    // used below.
    const std::vector<MapProblem> problems = {
        {CheckRule::HiddenOverlay, QPoint(1, 0), QStringLiteral("hills on ocean")},
        {CheckRule::VillageTerrain, QPoint(1, 0), QStringLiteral("a village on ocean")},
        {CheckRule::LakeSeaLane, QPoint(2, 1), {}},
        {CheckRule::NoSeaLane, std::nullopt, {}},
        {CheckRule::VillageOffMap, QPoint(3, 0), {}},
    };
    // Marks run row by row, index = y * 3 + x. (1, 0) lands at index 1 with the Error of the
    // village problem, which beats the warning for the hills. (2, 1) lands at index 5. The
    // cell-less and off-map problems mark nothing.
    const std::vector<std::uint8_t> marks = ProblemMarks(problems, QSize(3, 2));
    EXPECT_EQ(marks, (std::vector<std::uint8_t>{0, ProblemMark(ProblemSeverity::Error), 0, 0, 0,
                                                ProblemMark(ProblemSeverity::Warning)}));
    // Each problem at the cell gives one line of "x,y: " and the message, then the rule's name in
    // brackets. Only the warning carries a "warning: " prefix.
    EXPECT_EQ(
        ProblemsText(problems, {1, 0}),
        QStringLiteral("1,0: warning: hills on ocean [hidden-overlay]\n1,0: a village on ocean [village-terrain]"));
}

TEST(OverlayTexts, LandmassesAndTribeLands)
{
    // Land cells: (0,0), (1,0), (0,1) make 3. The ring plus the village at (1,4) make 9. The hole
    // at (3,3) is a one-cell lake. The rest, less the arctic, is 25 - 3 - 9 - 1 - 1 = 11 sea
    // cells.
    const testing::SketchedMap map = Sketch({
        "##..a",  //
        "#....",  //
        "..###",  //
        "..#.#",  //
        ".1###",  //
    });
    const MapRegions regions = FindRegions(map.grid);
    // Landmasses are ranked largest first, so the 9-cell one is 1 of 2 and the 3-cell one is 2 of
    // 2.
    EXPECT_EQ(LandmassText(regions, {0, 0}), QStringLiteral("Landmass 2 of 2 by size: 3 cells"));
    EXPECT_EQ(LandmassText(regions, {4, 4}), QStringLiteral("Landmass 1 of 2 by size: 9 cells"));
    EXPECT_EQ(LandmassText(regions, {3, 3}), QStringLiteral("Lake: 1 cell"));
    EXPECT_EQ(LandmassText(regions, {2, 0}), QStringLiteral("Sea: 11 cells"));
    EXPECT_EQ(LandmassText(regions, {4, 0}), QString());  // arctic

    TerrainCatalog names;
    names.tribes[1].name = QStringLiteral("Hill Folk");
    const TribeLands lands = FindTribeLands(map.grid);
    // From the village at (1,4) over land: (2,4), (3,4), (4,4), (4,3), (4,2) are the 5 steps.
    EXPECT_EQ(TribeLandText(lands, map.grid, {4, 2}, names),
              QStringLiteral("Land of Hill Folk: 5 steps from its nearest village"));
    // (0,1) lies on the small landmass, which has no village.
    EXPECT_EQ(TribeLandText(lands, map.grid, {0, 1}, names), QStringLiteral("No village reaches this land"));
    EXPECT_EQ(TribeLandText(lands, map.grid, {2, 0}, names), QString());
}

}  // namespace
}  // namespace arvenna
