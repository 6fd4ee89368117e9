#include "FloodFill.h"

#include "CellEdits.h"
#include "PaintRules.h"

#include <map>
#include <unordered_map>

namespace arvenna {

namespace {

// The runs of cells a flood has taken, row by row: as large as the region's
// outline, not as the map.
class TakenRuns {
public:
    bool contains(int x, int y) const
    {
        const auto row = rows_.find(y);
        if (row == rows_.end())
            return false;
        auto run = row->second.upper_bound(x);
        if (run == row->second.begin())
            return false;
        --run;
        return x <= run->second;
    }
    void add(int y, int left, int right) { rows_[y].emplace(left, right); }

private:
    std::unordered_map<int, std::map<int, int>> rows_;  // row -> first column -> last column
};

// For a flood whose visit changes every cell it is given so that it no
// longer matches: the map itself then tells which cells are taken.
struct NothingTaken {
    bool contains(int, int) const { return false; }
    void add(int, int, int) {}
};

bool Matches(FillMatch match, const Tile& cell, const Tile& like)
{
    return match == FillMatch::SameGround ? SameGround(cell, like) : SameTerrain(cell, like);
}

// Calls visit(y, left, right) once for each run of the region of `start`
// (the cells that match `like`), each cell in one run; `visit` may change
// the cells it is given.
template <typename Taken, typename Visit>
void FloodRuns(const MapGrid& grid, QPoint start, FillMatch match, const Tile& like, Taken& taken, Visit visit)
{
    if (!grid.contains(start.x(), start.y()))
        return;
    const int width = grid.width();
    const auto open = [&](int x, int y) { return !taken.contains(x, y) && Matches(match, grid.at(x, y), like); };

    // Seeds of runs still to take; a seed may have been taken meanwhile.
    std::vector<QPoint> seeds{start};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        const int y = seed.y();
        if (!open(seed.x(), y))
            continue;
        int left = seed.x();
        while (left > 0 && open(left - 1, y))
            --left;
        int right = seed.x();
        while (right < width - 1 && open(right + 1, y))
            ++right;
        taken.add(y, left, right);
        visit(y, left, right);
        // One seed for each run of open cells in the rows above and below.
        for (const int row : {y - 1, y + 1}) {
            if (row < 0 || row >= grid.height())
                continue;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool isOpen = open(x, row);
                if (isOpen && !inRun)
                    seeds.emplace_back(x, row);
                inRun = isOpen;
            }
        }
    }
}

Tile EntryApplied(const Tile& cell, PaletteEntry entry, BrushAction action)
{
    return action == BrushAction::Erase ? EraseCell(cell, entry) : PaintCell(cell, entry);
}

// Whether a paint that keeps the ground `like` still removes villages: it
// does where the ground cannot hold one and a village stands on it.
bool RemovesVillagesOn(const MapDocument& document, const Tile& like, PaletteEntry entry, BrushAction action)
{
    if (action != BrushAction::Paint || CanHoldVillage(PaintCell(like, entry)))
        return false;
    const MapGrid& grid = document.grid();
    for (const Village& village : document.villages()) {
        if (grid.contains(village.x, village.y) && grid.at(village.x, village.y).tribe != 0
            && SameTerrain(grid.at(village.x, village.y), like))
            return true;
    }
    return false;
}

}  // namespace

std::vector<QPoint> FloodRegion(const MapGrid& grid, QPoint start, FillMatch match)
{
    std::vector<QPoint> region;
    if (!grid.contains(start.x(), start.y()))
        return region;
    TakenRuns taken;
    FloodRuns(grid, start, match, grid.at(start.x(), start.y()), taken, [&region](int y, int left, int right) {
        for (int x = left; x <= right; ++x)
            region.emplace_back(x, y);
    });
    return region;
}

void FillRegion(MapDocument& document, QPoint start, PaletteEntry entry, BrushAction action, FillMatch match)
{
    FillRegions(document, {start}, entry, action, match);
}

void FillRegions(MapDocument& document, const std::vector<QPoint>& starts, PaletteEntry entry, BrushAction action,
                 FillMatch match)
{
    const MapGrid& grid = document.grid();
    std::vector<std::pair<QPoint, Tile>> likes;
    for (const QPoint& start : starts) {
        if (grid.contains(start.x(), start.y()))
            likes.emplace_back(start, grid.at(start.x(), start.y()));
    }
    const auto apply = [&](int y, int left, int right) {
        for (int x = left; x <= right; ++x)
            ApplyEntryToCell(document, x, y, entry, action);
    };
    // Shared by the fills whose cells still match once filled, so that a
    // start in a region filled before is passed over.
    TakenRuns taken;
    for (const auto& [start, like] : likes) {
        // The cells of a region share their ground (and with SameTerrain
        // their whole look), so the entry gives them all the same ground.
        if (!Matches(match, EntryApplied(like, entry, action), like)) {
            NothingTaken none;
            FloodRuns(grid, start, match, like, none, apply);
        } else if (match == FillMatch::SameGround || RemovesVillagesOn(document, like, entry, action)) {
            FloodRuns(grid, start, match, like, taken, apply);
        }
    }
}

}  // namespace arvenna
