/*
 * Exercises each map check on a small fixture, then CheckMap as a whole. Each check appends
 * MapProblem entries to a vector the caller owns. ExpectFound compares only rule and cell, in
 * order, and prints the message of any mismatch. Separate tests pin each rule's severity and id,
 * how WorstSeverity ranks problems and how ProblemText formats one.
 */
#include "files/MapCheck.h"

#include "support/MapFolder.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::TribeCatalog;

// Terrain 2 with the default kind stands for land wherever a village may go.
constexpr Tile Plains{.terrain = 2};
// The trailing underscores keep these tiles apart from the terrain numbers Arctic and SeaLane used
// inside them.
constexpr Tile Arctic_{.terrain = Arctic, .kind = SpecialTerrain};
constexpr Tile SeaLane_{.terrain = SeaLane, .kind = SpecialTerrain};

// Rule and cell of a problem, the parts the tests compare; messages are checked separately where
// they matter.
struct Found {
    CheckRule rule;
    std::optional<QPoint> cell;
};

std::vector<Found> Rules(const std::vector<MapProblem>& problems)
{
    std::vector<Found> found;
    for (const MapProblem& p : problems)
        found.push_back({p.rule, p.cell});
    return found;
}

void ExpectFound(const std::vector<MapProblem>& problems, const std::vector<Found>& expected, const char* what)
{
    const std::vector<Found> found = Rules(problems);
    // An ASSERT here returns before the loop, which would otherwise index past the shorter vector.
    ASSERT_EQ(found.size(), expected.size()) << what;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].rule, expected[i].rule)
            << what << ", problem " << i << ": " << problems[i].message.toStdString();
        EXPECT_EQ(found[i].cell, expected[i].cell) << what << ", problem " << i;
    }
}

TEST(MapCheck, MapSizeFollowsTheNewMapLimits)
{
    struct SizeCase {
        int width, height;
        std::vector<Found> expected;
    };
    // Sides below 16 are too small, and the rest bracket a cap on cells: 16 x 750 = 12000 and 110
    // x 109 = 11990 pass, while 16 x 751 = 12016 and 110 x 110 = 12100 fail. A 1 x 13000 map
    // breaks both rules, with SmallMap listed first.
    const SizeCase cases[] = {
        {16, 16, {}},
        {16, 750, {}},
        {15, 200, {{CheckRule::SmallMap, std::nullopt}}},
        {200, 15, {{CheckRule::SmallMap, std::nullopt}}},
        {16, 751, {{CheckRule::BigMap, std::nullopt}}},
        {110, 109, {}},
        {110, 110, {{CheckRule::BigMap, std::nullopt}}},
        {1, 13000, {{CheckRule::SmallMap, std::nullopt}, {CheckRule::BigMap, std::nullopt}}},
    };
    for (const SizeCase& c : cases) {
        std::vector<MapProblem> problems;
        CheckMapSize(MapGrid(c.width, c.height), problems);
        ExpectFound(problems, c.expected, (std::to_string(c.width) + " x " + std::to_string(c.height)).c_str());
    }
}

TEST(MapCheck, EachRuleOnItsFixtureWithItsPosition)
{
    const TerrainCatalog names = TribeCatalog();
    // All the village cases share this grid, and every cell not set below is plains.
    MapGrid grid(16, 16, Plains);
    grid.at(3, 4) = OceanTile;
    grid.at(5, 6) = Arctic_;
    grid.at(7, 8) = SeaLane_;
    grid.at(9, 1) = {.terrain = 5, .kind = SpecialTerrain};  // no picture for this one

    struct RuleCase {
        const char* what;
        VillageList villages;
        std::vector<Found> expected;
    };
    const RuleCase cases[] = {
        {"villages on land", {{1, 0, 0}, {2, 15, 15}}, {}},
        {"villages on ocean, arctic and sea lane",
         {{1, 3, 4}, {2, 5, 6}, {3, 7, 8}},
         {{CheckRule::VillageTerrain, QPoint(3, 4)},
          {CheckRule::VillageTerrain, QPoint(5, 6)},
          {CheckRule::VillageTerrain, QPoint(7, 8)}}},
        {"two entries on one cell, reported at the second",
         {{1, 2, 2}, {1, 1, 1}, {4, 2, 2}},
         {{CheckRule::DoubleVillage, QPoint(2, 2)}}},
        {"entries off each edge",
         {{1, -1, 0}, {1, 16, 3}, {1, 3, -2}, {1, 3, 16}},
         {{CheckRule::VillageOffMap, QPoint(-1, 0)},
          {CheckRule::VillageOffMap, QPoint(16, 3)},
          {CheckRule::VillageOffMap, QPoint(3, -2)},
          {CheckRule::VillageOffMap, QPoint(3, 16)}}},
    };
    // The three village checks append to one vector in this order, so a case's expected problems
    // follow the same order.
    for (const RuleCase& c : cases) {
        std::vector<MapProblem> problems;
        CheckVillageTerrain(grid, c.villages, names, problems);
        // Duplicates are matched by cell alone, so tribes 1 and 4 on (2, 2) still clash, and only
        // once.
        CheckDoubleVillages(c.villages, problems);
        // Both -1 and 16 are off a 16-wide grid, so valid coordinates run from 0 to 15.
        CheckVillagesOnMap(grid, c.villages, problems);
        ExpectFound(problems, c.expected, c.what);
    }

    std::vector<MapProblem> cells;
    // Undrawable cells are collected on their own, so the village cases above never see the
    // problem at (9, 1).
    CheckDrawableCells(grid, cells);
    ExpectFound(cells, {{CheckRule::UndrawableCell, QPoint(9, 1)}}, "undrawable cell");
}

TEST(MapCheck, TheMapHoldsAtMost84VillagesOfAllTribesTogether)
{
    // 84 spread over two tribes pass; one more of any tribe is one too many.
    VillageList villages;
    // 84 entries over 16 columns fill rows 0 to 5 with tribes 1 and 2 in turn, so the limit is on
    // the total and not per tribe.
    for (int i = 0; i < MaxPlacedVillages; ++i)
        villages.push_back({std::uint8_t(1 + i % 2), std::int16_t(i % 16), std::int16_t(i / 16)});
    std::vector<MapProblem> problems;
    CheckVillageCount(villages, problems);
    EXPECT_TRUE(problems.empty());

    villages.push_back({7, 0, 9});
    // The vector is still empty after the first call, so the one problem found is the 85th
    // village's.
    CheckVillageCount(villages, problems);
    ExpectFound(problems, {{CheckRule::TooManyVillages, std::nullopt}}, "85 on the map");
    EXPECT_EQ(problems[0].message, "85 villages on the map; the editor places at most 84 on a map");
}

TEST(MapCheck, WholeMapProblemsComeFirstAndAMissingVillageFileIsOnlyANote)
{
    const TerrainCatalog names = TribeCatalog();
    MapGrid grid(16, 16, Plains);
    grid.at(1, 1) = OceanTile;
    const VillageList villages = {{1, 1, 1}};
    const std::vector<int> dropped = {7};

    // The fields are the grid, the villages, whether a village file exists and the dropped line
    // numbers, as the second call with false and an empty list shows.
    const std::vector<MapProblem> problems = CheckMap({grid, villages, true, dropped}, names);
    // The dropped line has no cell and comes before the village problem at (1, 1).
    ExpectFound(problems, {{CheckRule::DroppedLine, std::nullopt}, {CheckRule::VillageTerrain, QPoint(1, 1)}},
                "dropped line and village on ocean");
    EXPECT_TRUE(problems[0].message.contains(QStringLiteral("line 7"))) << problems[0].message.toStdString();
    EXPECT_TRUE(HasErrors(problems));

    const std::vector<MapProblem> noFile = CheckMap({MapGrid(16, 16, Plains), {}, false, {}}, names);
    ExpectFound(noFile, {{CheckRule::NoVillageFile, std::nullopt}}, "no village file");
    EXPECT_EQ(SeverityOf(CheckRule::NoVillageFile), ProblemSeverity::Note);
    // The note alone leaves HasErrors false, so a map without a village file still has no errors.
    EXPECT_FALSE(HasErrors(noFile));
}

// Errors: what the game may refuse or break on; warnings: sound, but likely
// not meant; the missing village file only a note.
const std::pair<CheckRule, ProblemSeverity> RuleSeverities[] = {
    {CheckRule::SmallMap, ProblemSeverity::Error},
    {CheckRule::BigMap, ProblemSeverity::Error},
    {CheckRule::VillageTerrain, ProblemSeverity::Error},
    {CheckRule::TooManyVillages, ProblemSeverity::Error},
    {CheckRule::DoubleVillage, ProblemSeverity::Error},
    {CheckRule::VillageOffMap, ProblemSeverity::Error},
    {CheckRule::UndrawableCell, ProblemSeverity::Error},
    {CheckRule::DroppedLine, ProblemSeverity::Warning},
    {CheckRule::NoVillageFile, ProblemSeverity::Note},
    {CheckRule::HiddenOverlay, ProblemSeverity::Warning},
    {CheckRule::NoSeaLane, ProblemSeverity::Warning},
    {CheckRule::LakeSeaLane, ProblemSeverity::Warning},
    {CheckRule::UnreachedVillages, ProblemSeverity::Warning},
};

TEST(MapCheck, EachRuleHasADistinctIdAndItsSeverity)
{
    QSet<QString> ids;
    for (const auto& [rule, severity] : RuleSeverities) {
        ids.insert(RuleId(rule));
        EXPECT_EQ(SeverityOf(rule), severity) << RuleId(rule).toStdString();
    }
    // A set smaller than the table means two rules share an id, and an empty id is refused as
    // well.
    EXPECT_EQ(ids.size(), qsizetype(std::size(RuleSeverities)));
    EXPECT_FALSE(ids.contains(QString()));
}

TEST(MapCheck, TheWorstSeverityAndTheTextOfEach)
{
    const MapProblem warning{CheckRule::HiddenOverlay, QPoint(2, 3), QStringLiteral("hills on ocean")};
    const MapProblem note{CheckRule::NoVillageFile, std::nullopt, QStringLiteral("no file")};
    const MapProblem error{CheckRule::VillageOffMap, QPoint(-1, 0), QStringLiteral("off")};
    EXPECT_EQ(WorstSeverity({}), std::nullopt);
    EXPECT_EQ(WorstSeverity({note}), ProblemSeverity::Note);
    EXPECT_EQ(WorstSeverity({note, warning}), ProblemSeverity::Warning);
    EXPECT_EQ(WorstSeverity({warning, error, note}), ProblemSeverity::Error);
    // The text is "x,y: " when a cell is known, then the severity word for warnings and notes
    // only, the message, and the id in brackets.
    EXPECT_EQ(ProblemText(warning), QStringLiteral("2,3: warning: hills on ocean [hidden-overlay]"));
    EXPECT_EQ(ProblemText(note), QStringLiteral("note: no file [no-village-file]"));
    EXPECT_EQ(ProblemText(error), QStringLiteral("-1,0: off [village-off-map]"));
}

TEST(MapCheck, ReliefAndRiversOnOpenWaterAreHidden)
{
    MapGrid grid(16, 16, Plains);
    // With hills set, the major flag reads as mountains in the message; (4, 1) has the flag
    // without hills or river and raises nothing.
    grid.at(1, 1) = {.terrain = Ocean, .kind = SpecialTerrain, .hills = true, .major = 1};
    grid.at(2, 1) = {.terrain = SeaLane, .kind = SpecialTerrain, .hills = true, .river = true};
    grid.at(3, 1) = {.terrain = Arctic, .kind = SpecialTerrain, .hills = true, .river = true};  // arctic shows them
    grid.at(4, 1) = {.terrain = Ocean, .kind = SpecialTerrain, .major = 1};  // the flag alone shows nothing
    std::vector<MapProblem> problems;
    // The catalog is empty, yet the messages below name ocean and sea lane, so those names don't
    // come from it.
    CheckHiddenOverlays(grid, TerrainCatalog{}, problems);
    ExpectFound(problems, {{CheckRule::HiddenOverlay, QPoint(1, 1)}, {CheckRule::HiddenOverlay, QPoint(2, 1)}},
                "hidden overlays");
    EXPECT_EQ(problems[0].message, QStringLiteral("mountains on ocean, which the editor does not show"));
    EXPECT_EQ(problems[1].message, QStringLiteral("hills, minor river on sea lane, which the editor does not show"));
}

}  // namespace
}  // namespace arvenna
