/*
 * Tests the symmetry audit, side choice and MakeSymmetric. Maps are built symmetric by
 * construction with SymmetricCells and SymmetricVillages. Known differences are then planted, and
 * the audit must report exactly those, in row-major order. Other tests check that side 0 holds one
 * cell of every set of copies, and how tribe pairing and the chosen side change the result. They
 * also check that a quarter turn needs a square map, and that MakeSymmetric followed by
 * ApplySymmetricEdit removes the differences while keeping the chosen side, the village limits and
 * a selection.
 */
#include "analysis/SymmetryAudit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace arvenna {
namespace {

constexpr Tile Plains{.terrain = 2};

// One look in four is special terrain 0..2 with default overlays; the rest are random land with a
// random kind, overlays and major flag. Every draw advances the generator, so a given seed always
// yields the same map.
Tile RandomLook(std::mt19937& random)
{
    Tile t;
    switch (random() % 4) {
    case 0:
        return {.terrain = static_cast<std::uint8_t>(random() % 3), .kind = SpecialTerrain};
    default:
        t.terrain = static_cast<std::uint8_t>(random() % LandTerrainCount);
        t.kind = static_cast<std::uint8_t>(random() % 2);
        t.hills = random() % 3 == 0;
        t.river = random() % 3 == 0;
        t.major = random() % 2;
        return t;
    }
}

// A map that has the symmetry by construction: each cell's look copied to
// its copies, and three villages on side 0 copied as the painting does.
MapGrid SymmetricMap(Symmetry symmetry, QSize size, bool pairTribes)
{
    std::mt19937 random(7);
    MapGrid grid(size.width(), size.height());
    // Marks cells already given a look as a copy, so each set of copies gets one look, drawn at
    // its first cell in row-major order.
    std::vector<bool> done(grid.cells().size());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (done[y * size.width() + x])
                continue;
            const Tile look = RandomLook(random);
            for (const QPoint& copy : SymmetricCells({x, y}, symmetry, size)) {
                grid.at(copy.x(), copy.y()) = look;
                done[copy.y() * size.width() + copy.x()] = true;
            }
        }
    }
    for (const auto& [cell, tribe] : {std::pair{QPoint(1, 1), 1}, {QPoint(2, 0), 5}, {QPoint(0, 2), 8}}) {
        for (const SymmetricVillage& village : SymmetricVillages(cell, tribe, symmetry, pairTribes, size)) {
            // The cell is reset to Plains before the tribe is set, so every copy of a village sits
            // on the same land look; the tribe may differ by copy when tribes are paired.
            grid.at(village.cell.x(), village.cell.y()) = Plains;
            grid.at(village.cell.x(), village.cell.y()).tribe = static_cast<std::uint8_t>(village.tribe);
        }
    }
    return grid;
}

// Failure label; the symmetry appears as its enum number.
std::string Named(Symmetry symmetry, QSize size)
{
    return std::to_string(static_cast<int>(symmetry)) + " on " + std::to_string(size.width()) + " x "
           + std::to_string(size.height());
}

struct PlantCase {
    Symmetry symmetry;
    QSize size;
    std::vector<QPoint> looks;  // off side 0, each of another set of copies
};

// Each symmetry is tried on an even and an odd size, so the odd sizes put cells on a middle row or
// column; the quarter turns use square maps.
const std::vector<PlantCase> PlantCases = {
    {Symmetry::MirrorLeftRight, {10, 8}, {{9, 7}, {5, 3}}},
    {Symmetry::MirrorLeftRight, {9, 7}, {{8, 6}, {5, 3}}},
    {Symmetry::MirrorTopBottom, {10, 8}, {{0, 7}, {9, 4}}},
    {Symmetry::MirrorTopBottom, {9, 7}, {{4, 4}, {0, 6}}},
    {Symmetry::MirrorBoth, {10, 8}, {{9, 3}, {3, 7}, {7, 6}}},
    {Symmetry::MirrorBoth, {9, 7}, {{4, 6}, {8, 3}}},  // on the middle column, on the middle row
    {Symmetry::Rotate180, {10, 8}, {{9, 7}, {0, 4}}},
    {Symmetry::Rotate180, {9, 7}, {{7, 3}, {0, 6}}},  // the middle row's right half
    {Symmetry::Rotate90, {10, 10}, {{9, 0}, {6, 7}, {2, 8}}},
    {Symmetry::Rotate90, {9, 9}, {{8, 4}, {8, 8}, {1, 5}}},
};

TEST(SymmetryAudit, EachSideHoldsOneCellOfEverySetOfCopies)
{
    for (const PlantCase& c : PlantCases) {
        // Counts how many side-0 cells list each cell among their copies; every count must be 1.
        std::vector<int> covered(static_cast<std::size_t>(c.size.width() * c.size.height()));
        for (int y = 0; y < c.size.height(); ++y) {
            for (int x = 0; x < c.size.width(); ++x) {
                if (!OnFirstSide(c.symmetry, {x, y}, c.size))
                    continue;
                for (const QPoint& copy : SymmetricCells({x, y}, c.symmetry, c.size))
                    ++covered[copy.y() * c.size.width() + copy.x()];
            }
        }
        EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }))
            << Named(c.symmetry, c.size);
        // A cell's partner on any side is one of its copies, and its own partner.
        for (int side = 0; side < SideCount(c.symmetry); ++side) {
            // Tribes are not paired for the partner checks.
            const SymmetryChoice choice{c.symmetry, side, false};
            for (int y = 0; y < c.size.height(); ++y) {
                for (int x = 0; x < c.size.width(); ++x) {
                    const QPoint partner = PartnerOf({x, y}, choice, c.size);
                    const std::vector<QPoint> copies = SymmetricCells({x, y}, c.symmetry, c.size);
                    ASSERT_NE(std::find(copies.begin(), copies.end(), partner), copies.end())
                        << Named(c.symmetry, c.size);
                    // The partner maps to itself, so applying PartnerOf twice changes nothing.
                    ASSERT_EQ(PartnerOf(partner, choice, c.size), partner) << Named(c.symmetry, c.size);
                }
            }
        }
    }
}

TEST(SymmetryAudit, FindsExactlyThePlantedDifferences)
{
    for (const PlantCase& c : PlantCases) {
        for (const bool pairTribes : {false, true}) {
            const std::string what = Named(c.symmetry, c.size) + (pairTribes ? ", tribes paired" : "");
            MapGrid grid = SymmetricMap(c.symmetry, c.size, pairTribes);
            const SymmetryChoice choice{c.symmetry, 0, pairTribes};
            // The constructed map must start with no difference, or the planted ones could not be
            // told apart from others.
            EXPECT_EQ(AuditSymmetry(grid, choice).count, 0) << what;

            std::vector<SymmetryDifference> planted;
            for (const QPoint& cell : c.looks) {
                // Flipping hills changes the look of one cell while the rest of its set of copies
                // keeps theirs; the case list puts each such cell on another set and off side 0,
                // so each gives one difference at that cell.
                grid.at(cell.x(), cell.y()).hills = !grid.at(cell.x(), cell.y()).hills;
                // The partner is left empty here and checked separately below.
                planted.push_back({cell, {}, true, false});
            }
            // Element 1 of the copies of the village at (1,1); its tribe is moved on by one, the
            // last wrapping to 1, so it differs whether tribes are paired or not.
            const QPoint villageCopy = SymmetricCells({1, 1}, c.symmetry, c.size)[1];
            std::uint8_t& tribe = grid.at(villageCopy.x(), villageCopy.y()).tribe;
            tribe = static_cast<std::uint8_t>(tribe % TribeCount + 1);
            planted.push_back({villageCopy, {}, false, true});
            // The audit is expected to list differences by row, then column, so the planted ones
            // are sorted the same way before comparing index by index.
            std::sort(planted.begin(), planted.end(), [](const auto& a, const auto& b) {
                return std::pair(a.cell.y(), a.cell.x()) < std::pair(b.cell.y(), b.cell.x());
            });

            const SymmetryAudit audit = AuditSymmetry(grid, choice);
            ASSERT_EQ(audit.differences().size(), planted.size()) << what;
            for (std::size_t i = 0; i < planted.size(); ++i) {
                const SymmetryDifference found = audit.differences()[i];
                EXPECT_EQ(found.cell, planted[i].cell) << what;
                EXPECT_EQ(found.look, planted[i].look) << what;
                EXPECT_EQ(found.village, planted[i].village) << what;
                // Each found difference must name a partner on side 0 whose copies include the
                // differing cell.
                const std::vector<QPoint> copies = SymmetricCells(found.partner, c.symmetry, c.size);
                EXPECT_TRUE(OnFirstSide(c.symmetry, found.partner, c.size)) << what;
                EXPECT_NE(std::find(copies.begin(), copies.end(), found.cell), copies.end()) << what;
            }
        }
    }
}

TEST(SymmetryAudit, TribesPairedOrNotAndTheChosenSide)
{
    const QSize size(10, 8);
    // On 10 x 8, MirrorBoth sends x to 9 - x and y to 7 - y, so the copies of (1,1) are (8,1),
    // (1,6) and (8,6), and those of (0,2) include (9,5) and (9,2).
    const MapGrid paired = SymmetricMap(Symmetry::MirrorBoth, size, true);
    // Without pairing each of the three villages' three copies has another tribe.
    EXPECT_EQ(AuditSymmetry(paired, {Symmetry::MirrorBoth, 0, false}).count, 9);
    EXPECT_EQ(paired.at(8, 1).tribe, 2);  // the copies take the next tribes, round the table
    EXPECT_EQ(paired.at(1, 6).tribe, 3);
    EXPECT_EQ(paired.at(9, 5).tribe, 3);  // tribe 8's copies: 1, 2, 3
    EXPECT_EQ(paired.at(9, 2).tribe, 1);

    // Compared from the right half, a difference planted on the left is found there.
    MapGrid grid = SymmetricMap(Symmetry::MirrorLeftRight, size, false);
    // The hills change is made at (9,6), on the right; with side 1 as the reference, the
    // difference is reported at its mirror (0,6), with (9,6) as partner.
    grid.at(9, 6).hills = !grid.at(9, 6).hills;
    const SymmetryAudit fromRight = AuditSymmetry(grid, {Symmetry::MirrorLeftRight, 1, false});
    ASSERT_EQ(fromRight.differences().size(), 1u);
    EXPECT_EQ(fromRight.differences()[0], (SymmetryDifference{{0, 6}, {9, 6}, true, false}));
    EXPECT_EQ(SideName(Symmetry::MirrorLeftRight, 1), QStringLiteral("right"));
    EXPECT_EQ(SideName(Symmetry::Rotate90, 2), QStringLiteral("bottom right"));
}

TEST(SymmetryAudit, AQuarterTurnNeedsASquareMap)
{
    const MapGrid grid(10, 8);
    EXPECT_FALSE(AuditSymmetry(grid, {Symmetry::Rotate90, 0, false}).fits);
    // When the symmetry does not fit the map, MakeSymmetric yields an empty edit.
    EXPECT_TRUE(MakeSymmetric(grid, 0, {Symmetry::Rotate90, 0, false}).empty());
}

// A map of random looks with a village on about every twelfth land cell.
MapDocument RandomMap(QSize size, unsigned seed)
{
    std::mt19937 random(seed);
    MapGrid grid(size.width(), size.height());
    VillageList villages;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            Tile& t = grid.at(x, y);
            t = RandomLook(random);
            // About one land cell in twelve gets a village of a random tribe 1..TribeCount; the
            // tile and the list are filled together, in map order.
            if (IsLand(t) && random() % 12 == 0) {
                t.tribe = static_cast<std::uint8_t>(random() % TribeCount + 1);
                villages.push_back({t.tribe, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
            }
        }
    }
    MapDocument document;
    document.replaceMap(std::move(grid), std::move(villages), QString(), false, false);
    return document;
}

TEST(MakeSymmetric, ThenTheAuditFindsNoneAndTheChosenSideStays)
{
    for (const PlantCase& c : PlantCases) {
        for (int side = 0; side < SideCount(c.symmetry); ++side) {
            for (const bool pairTribes : {false, true}) {
                const std::string what = Named(c.symmetry, c.size) + ", side " + std::to_string(side);
                // The seed varies with the side and the width, so each case gets its own random
                // map.
                MapDocument document = RandomMap(c.size, static_cast<unsigned>(side + 10 * c.size.width()));
                const MapGrid before = document.grid();
                const SymmetryChoice choice{c.symmetry, side, pairTribes};
                // A map that happened to be symmetric already would prove nothing, so at least one
                // difference is required.
                ASSERT_GT(AuditSymmetry(before, choice).count, 0) << what;

                const SymmetricEdit edit = MakeSymmetric(before, document.villages().size(), choice);
                // These random maps are expected to leave room for every village copy.
                EXPECT_TRUE(edit.refused.empty()) << what;
                ApplySymmetricEdit(document, edit);
                EXPECT_EQ(AuditSymmetry(document.grid(), choice).count, 0) << what;
                for (int y = 0; y < c.size.height(); ++y) {
                    for (int x = 0; x < c.size.width(); ++x) {
                        if (!OnFirstSide(c.symmetry, {x, y}, c.size))
                            continue;
                        // MoveCell with the side's move maps a side-0 cell to its counterpart on
                        // the chosen side, so the loop walks every cell of that side and checks
                        // that it kept its look.
                        const QPoint onSide = MoveCell(MovesOf(c.symmetry)[side], {x, y}, c.size);
                        ASSERT_EQ(document.grid().at(onSide.x(), onSide.y()), before.at(onSide.x(), onSide.y()))
                            << what;
                    }
                }
            }
        }
    }
}

TEST(MakeSymmetric, KeepsTheVillageRulesAndCountsTheRefusals)
{
    // 46 villages on the left half; 4 on the right whose partners have none,
    // which go first; a village the file put on ocean, whose copy the terrain
    // refuses. 51 entries, 47 after the removals: room for 37 of the 46 copies.
    const QSize size(12, 10);
    MapGrid grid(size.width(), size.height(), Plains);
    VillageList villages;
    const auto place = [&](int x, int y, int tribe) {
        grid.at(x, y).tribe = static_cast<std::uint8_t>(tribe);
        villages.push_back(
            {static_cast<std::uint8_t>(tribe), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    };
    // i = 0..45 fills x 0..4 over rows 0..8 plus (0,9), all on the left half of the 12-wide map,
    // with tribes cycling through 1..TribeCount.
    for (int i = 0; i < 46; ++i)
        place(i % 5, i / 5, i % TribeCount + 1);
    // (6,y) mirrors to (5,y), which holds no village, so these four are removed.
    for (int y = 0; y < 4; ++y)
        place(6, y, 3);
    // Both (5,9) and its mirror (6,9) are ocean, so the copy of the village placed at (5,9) is
    // refused for terrain.
    grid.at(5, 9) = OceanTile;
    grid.at(6, 9) = OceanTile;
    place(5, 9, 2);
    MapDocument document;
    document.replaceMap(std::move(grid), std::move(villages), QString(), false, false);

    const SymmetryChoice choice{Symmetry::MirrorLeftRight, 0, false};
    const SymmetricEdit edit = MakeSymmetric(document.grid(), document.villages().size(), choice);
    // 51 entries less 4 removals leave 47; 37 placed copies fill the list to MaxPlacedVillages,
    // and the other 9 of the 46 copies are refused for the limit.
    EXPECT_EQ(edit.villagesRemoved.size(), 4u);
    EXPECT_EQ(edit.villagesPlaced.size(), 37u);
    EXPECT_EQ(edit.refusedFor(VillageRefusal::Limit), 9);
    EXPECT_EQ(edit.refusedFor(VillageRefusal::Terrain), 1);
    ApplySymmetricEdit(document, edit);
    EXPECT_EQ(document.villages().size(), std::size_t{MaxPlacedVillages});
    // What is still not symmetric is exactly what was refused.
    std::vector<QPoint> differing;
    // The audit's row-major list is compared with the refused cells sorted the same way: each
    // refused copy leaves one difference at its own cell, and no other difference remains.
    for (const SymmetryDifference& d : AuditSymmetry(document.grid(), choice).differences())
        differing.push_back(d.cell);
    std::vector<QPoint> refused;
    for (const auto& [cell, why] : edit.refused)
        refused.push_back(cell);
    std::sort(refused.begin(), refused.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    EXPECT_EQ(differing, refused);
}

TEST(MakeSymmetric, OnlyTheSelectedCellsAndTheirPartners)
{
    MapDocument document = RandomMap({10, 8}, 3);
    const SymmetryChoice choice{Symmetry::MirrorLeftRight, 0, false};
    const auto before = static_cast<std::size_t>(AuditSymmetry(document.grid(), choice).count);
    std::vector<QPoint> wrong;
    for (const SymmetryDifference& d : AuditSymmetry(document.grid(), choice).differences())
        wrong.push_back(d.cell);
    ASSERT_GE(wrong.size(), 2u);
    // One differing cell chosen on the right, another by its partner on the left.
    CellSelection selection(document.size());
    // wrong[0] is selected itself and wrong[1] only through its left-half partner, so either way
    // of selecting must take in a differing cell.
    selection.combine(QRect(wrong[0], QSize(1, 1)), SelectionCombine::Add);
    const QPoint partner = MoveCell(CellMove::MirrorLeftRight, wrong[1], document.size());
    selection.combine(QRect(partner, QSize(1, 1)), SelectionCombine::Add);
    ApplySymmetricEdit(document, MakeSymmetric(document.grid(), document.villages().size(), choice, &selection));
    const SymmetryAudit after = AuditSymmetry(document.grid(), choice);
    // Exactly the two selected differences are gone and all others are untouched.
    EXPECT_EQ(after.differences().size(), before - 2);
    for (const SymmetryDifference& d : after.differences()) {
        EXPECT_NE(d.cell, wrong[0]);
        EXPECT_NE(d.cell, wrong[1]);
    }
}

}  // namespace
}  // namespace arvenna
