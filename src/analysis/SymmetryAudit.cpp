/*
 * Compares a map against a symmetry and repairs it. For each set of cells the symmetry's moves
 * carry onto one another, the cell on the chosen side, the partner, is the source. The other
 * copies should share its look (the tile with its tribe cleared) and carry its tribe, or
 * CopyTribe's choice when tribes are paired. ForEachCopySet walks those sets; AuditSymmetry marks
 * the copies that differ, MakeSymmetric lists the edits that would make them agree, and
 * ApplySymmetricEdit carries such a list out.
 */
#include "SymmetryAudit.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace arvenna {

namespace {

// A cell and its copies from it, each once, as SymmetricCells gives them,
// without a list of its own for every cell of a large map.
struct Copies {
    std::array<QPoint, 4> cells;
    int count = 0;
};

Copies CopiesOf(QPoint cell, std::span<const CellMove> moves, QSize mapSize)
{
    Copies copies;
    for (const CellMove move : moves) {
        const QPoint copy = MoveCell(move, cell, mapSize);
        const auto end = copies.cells.begin() + copies.count;
        // A cell the moves carry onto itself would repeat, so duplicates are dropped and count can
        // be less than the number of moves.
        if (std::find(copies.cells.begin(), end, copy) == end)
            copies.cells[copies.count++] = copy;
    }
    return copies;
}

Tile LookOf(Tile tile)
{
    // Villages are compared apart from the ground, through CopiedTribe, so the look leaves the
    // tribe out.
    tile.tribe = 0;
    return tile;
}

// The tribe copy `copy` of a village of `tribe` gets; none for none.
int CopiedTribe(int tribe, int copy, bool pairTribes)
{
    if (tribe == 0)
        return 0;
    // Without paired tribes every copy keeps the source's tribe. With them, CopyTribe picks one by
    // the copy's index in the set.
    return pairTribes ? CopyTribe(tribe, copy) : tribe;
}

// The first cells of row y that lie on side 0: every side-0 cell of a row
// stands at its left. (The middle cell of a quarter turn of an odd side is
// left out: it is its own copy.)
int FirstSideColumns(Symmetry symmetry, int y, QSize mapSize)
{
    const int width = mapSize.width();
    const int height = mapSize.height();
    // For a 5 by 5 map, MirrorLeftRight gives 3 columns in every row. Rotate180 gives rows 0 and 1
    // whole, row 2 its first 3 columns, and rows 3 and 4 none.
    switch (symmetry) {
    case Symmetry::Off:
        return width;
    case Symmetry::MirrorLeftRight:
        return (width + 1) / 2;
    case Symmetry::MirrorTopBottom:
        return y < (height + 1) / 2 ? width : 0;
    case Symmetry::MirrorBoth:
        return y < (height + 1) / 2 ? (width + 1) / 2 : 0;
    case Symmetry::Rotate180:
        return y < height / 2 ? width : y == height / 2 && height % 2 == 1 ? (width + 1) / 2 : 0;
    case Symmetry::Rotate90:
        // With width 5, rows 0 and 1 get 3 columns each: one quarter's 6 cells.
        return y < width / 2 ? (width + 1) / 2 : 0;
    }
    return width;
}

// Calls visit(partner, copies) for every set of copies, the partner being
// the copy on the chosen side, the set's first cell.
template <typename Visit> void ForEachCopySet(QSize mapSize, const SymmetryChoice& choice, Visit visit)
{
    const std::span<const CellMove> moves = MovesOf(choice.symmetry);
    // A side the symmetry does not have visits nothing.
    if (choice.side < 0 || choice.side >= static_cast<int>(moves.size()))
        return;
    const CellMove toSide = moves[choice.side];
    for (int y = 0; y < mapSize.height(); ++y) {
        const int columns = FirstSideColumns(choice.symmetry, y, mapSize);
        for (int x = 0; x < columns; ++x) {
            // Each side-0 cell stands for its set. Moved onto the chosen side, it becomes the
            // partner whose copies are gathered.
            const QPoint partner = MoveCell(toSide, {x, y}, mapSize);
            const Copies copies = CopiesOf(partner, moves, mapSize);
            // A set of one cell has nothing to compare or copy.
            if (copies.count > 1)
                visit(partner, copies);
        }
    }
}

}  // namespace

int SideCount(Symmetry symmetry)
{
    return static_cast<int>(MovesOf(symmetry).size());
}

bool OnFirstSide(Symmetry symmetry, QPoint cell, QSize mapSize)
{
    const int x = cell.x();
    const int y = cell.y();
    const int width = mapSize.width();
    const int height = mapSize.height();
    const bool leftHalf = x < (width + 1) / 2;  // the middle column of an odd width included
    const bool topHalf = y < (height + 1) / 2;
    switch (symmetry) {
    case Symmetry::Off:
        return true;
    case Symmetry::MirrorLeftRight:
        return leftHalf;
    case Symmetry::MirrorTopBottom:
        return topHalf;
    case Symmetry::MirrorBoth:
        return leftHalf && topHalf;
    case Symmetry::Rotate180:
        // The middle row of an odd height turns onto itself: its left half.
        return y < height / 2 || (y == height / 2 && height % 2 == 1 && leftHalf);
    case Symmetry::Rotate90: {
        // Width 4 gives middle 2 and the quarter x < 2, y < 2. Width 5 also gives middle 2: the
        // quarter x 0..2, y 0..1 holds 6 cells, four quarters hold 24, and the centre (2, 2) makes
        // 25.
        const int middle = width / 2;
        if (width % 2 == 0)
            return x < middle && y < middle;
        // Four quarters of middle + 1 by middle cells turn round the middle cell.
        return (x <= middle && y < middle) || (x == middle && y == middle);
    }
    }
    return true;
}

QString SideName(Symmetry symmetry, int side)
{
    switch (symmetry) {
    case Symmetry::Off:
        return QCoreApplication::translate("SymmetryAudit", "whole map");
    case Symmetry::MirrorLeftRight:
        return side == 0 ? QCoreApplication::translate("SymmetryAudit", "left")
                         : QCoreApplication::translate("SymmetryAudit", "right");
    case Symmetry::MirrorTopBottom:
    // Rotate180 shares the top and bottom names, since its side 0 is the top half in OnFirstSide.
    case Symmetry::Rotate180:
        return side == 0 ? QCoreApplication::translate("SymmetryAudit", "top")
                         : QCoreApplication::translate("SymmetryAudit", "bottom");
    case Symmetry::MirrorBoth: {
        const std::array<QString, 4> names = {QCoreApplication::translate("SymmetryAudit", "top left"),
                                              QCoreApplication::translate("SymmetryAudit", "top right"),
                                              QCoreApplication::translate("SymmetryAudit", "bottom left"),
                                              QCoreApplication::translate("SymmetryAudit", "bottom right")};
        // The side is taken modulo four, so any side number names one of the four entries.
        return names[static_cast<std::size_t>(side) % names.size()];
    }
    case Symmetry::Rotate90: {
        // Clockwise, as the quarter turns go.
        const std::array<QString, 4> names = {QCoreApplication::translate("SymmetryAudit", "top left"),
                                              QCoreApplication::translate("SymmetryAudit", "top right"),
                                              QCoreApplication::translate("SymmetryAudit", "bottom right"),
                                              QCoreApplication::translate("SymmetryAudit", "bottom left")};
        return names[static_cast<std::size_t>(side) % names.size()];
    }
    }
    return {};
}

QPoint PartnerOf(QPoint cell, const SymmetryChoice& choice, QSize mapSize)
{
    // Finds the first image of the cell, in the order of the moves, that lies on side 0, and moves
    // that image to the chosen side. A side out of range, or no image on side 0, returns the cell
    // itself.
    const std::span<const CellMove> moves = MovesOf(choice.symmetry);
    if (choice.side < 0 || choice.side >= static_cast<int>(moves.size()))
        return cell;
    for (const CellMove move : moves) {
        // The copies of a cell are its images under the moves; one lies on side 0.
        const QPoint image = MoveCell(move, cell, mapSize);
        if (OnFirstSide(choice.symmetry, image, mapSize))
            return MoveCell(moves[choice.side], image, mapSize);
    }
    return cell;
}

std::vector<SymmetryDifference> SymmetryAudit::differences() const
{
    std::vector<SymmetryDifference> found;
    found.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i] == 0)
            continue;
        // Marks are indexed y * width + x, so with width 10 the index 23 gives the cell (3, 2).
        const QPoint cell(static_cast<int>(i % mapSize.width()), static_cast<int>(i / mapSize.width()));
        found.push_back({cell, PartnerOf(cell, choice, mapSize), (marks[i] & LookDiffers) != 0,
                         (marks[i] & VillageDiffers) != 0});
    }
    return found;
}

SymmetryAudit AuditSymmetry(const MapGrid& grid, const SymmetryChoice& choice)
{
    SymmetryAudit audit;
    audit.choice = choice;
    audit.mapSize = grid.size();
    audit.fits = SymmetryFits(choice.symmetry, grid.size());
    // A symmetry the map's size does not fit leaves the marks empty and the count at 0.
    if (!audit.fits)
        return audit;
    audit.marks.assign(grid.cells().size(), 0);
    ForEachCopySet(grid.size(), choice, [&](QPoint partner, const Copies& copies) {
        const Tile& source = grid.at(partner.x(), partner.y());
        for (int copy = 1; copy < copies.count; ++copy) {
            const QPoint cell = copies.cells[copy];
            const Tile& tile = grid.at(cell.x(), cell.y());
            // LookDiffers and VillageDiffers are separate bits, so one cell can carry both.
            const std::uint8_t mark =
                (LookOf(tile) != LookOf(source) ? LookDiffers : 0)
                | (tile.tribe != CopiedTribe(source.tribe, copy, choice.pairTribes) ? VillageDiffers : 0);
            if (mark != 0) {
                // A matching copy keeps mark 0 and is not counted.
                audit.marks[static_cast<std::size_t>(cell.y()) * grid.width() + cell.x()] = mark;
                ++audit.count;
            }
        }
    });
    return audit;
}

// Counts the refused placements that have this one refusal.
int SymmetricEdit::refusedFor(VillageRefusal refusal) const
{
    return static_cast<int>(
        std::count_if(refused.begin(), refused.end(), [refusal](const auto& r) { return r.second == refusal; }));
}

SymmetricEdit MakeSymmetric(const MapGrid& grid, std::size_t villageCount, const SymmetryChoice& choice,
                            const CellSelection* area)
{
    SymmetricEdit edit;
    if (!SymmetryFits(choice.symmetry, grid.size()))
        return edit;
    const bool everywhere = area == nullptr || area->empty();
    struct Wanted {
        QPoint cell;
        int tribe;
        bool changesTribe;
        Tile look;
    };
    std::vector<Wanted> wanted;
    ForEachCopySet(grid.size(), choice, [&](QPoint partner, const Copies& copies) {
        // A set is repaired whole when any of its cells, the partner included, lies in the
        // selection, so a selection on either side of the map works.
        if (!everywhere && std::none_of(copies.cells.begin(), copies.cells.begin() + copies.count, [&](QPoint cell) {
                return area->contains(cell);
            }))
            return;
        const Tile& source = grid.at(partner.x(), partner.y());
        const Tile look = LookOf(source);
        for (int copy = 1; copy < copies.count; ++copy) {
            const QPoint cell = copies.cells[copy];
            const Tile& tile = grid.at(cell.x(), cell.y());
            // The look is set only where it differs, so a map that already matches yields no look
            // changes.
            if (LookOf(tile) != look)
                edit.looks.push_back({cell, look});
            const int tribe = CopiedTribe(source.tribe, copy, choice.pairTribes);
            if (tile.tribe == tribe)
                continue;
            // A village on ground that can hold none goes, as painting water over it does.
            if (tile.tribe != 0 && (tribe == 0 || !CanHoldVillage(look)))
                edit.villagesRemoved.push_back(cell);
            // changesTribe marks a village that stays and only takes a new tribe. That adds no
            // entry to the list, whereas a placement on an empty cell or after a removal adds one.
            if (tribe != 0)
                wanted.push_back({cell, tribe, tile.tribe != 0 && CanHoldVillage(look), look});
        }
    });
    // The limit counts the list as it stands after the removals, placement by placement.
    std::size_t count = villageCount - std::min(villageCount, edit.villagesRemoved.size());
    for (const Wanted& village : wanted) {
        // A refused placement is listed with its reason and leaves the count as it was.
        const VillageRefusal refusal = VillageRefusalFor(village.look, count);
        if (refusal != VillageRefusal::None) {
            edit.refused.emplace_back(village.cell, refusal);
            continue;
        }
        edit.villagesPlaced.push_back({village.cell, village.tribe});
        // The count starts at villageCount less the removals, and min keeps the unsigned value
        // from wrapping. With 10 villages and 2 removals it starts at 8: a placement on an empty
        // cell makes 9, and a retribed village leaves it at 8.
        count += village.changesTribe ? 0 : 1;
    }
    return edit;
}

void ApplySymmetricEdit(MapDocument& document, const SymmetricEdit& edit)
{
    // One batch groups all the edits as a single change. Looks go first and removals before
    // placements, the order MakeSymmetric judged them in: each placement was checked against the
    // new look and against the count after removals.
    const MapDocument::ChangeBatch batch(document);
    for (const SymmetricEdit::Look& look : edit.looks)
        document.setCellLook(look.cell.x(), look.cell.y(), look.look);
    for (const QPoint& cell : edit.villagesRemoved)
        document.removeVillage(cell.x(), cell.y());
    for (const SymmetricVillage& village : edit.villagesPlaced)
        document.placeVillage(village.cell.x(), village.cell.y(), village.tribe);
}

}  // namespace arvenna
