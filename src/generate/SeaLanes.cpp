#include "SeaLanes.h"

#include "Landmass.h"
#include "LaneLayer.h"
#include "Random.h"
#include "SeaRoutes.h"
#include "ValueNoise.h"

#include "core/CellNeighbours.h"

#include <algorithm>
#include <numeric>

namespace arvenna {

namespace {

// An island with this share of the land (in thousandths) counts as a continent
// that lanes join, and so do this many of the largest islands on any map.
constexpr int ContinentPerMille = 50;
constexpr std::size_t FewestContinents = 4;
// A route shorter than this would only cross a strait.
constexpr int ShortestLane = 4;
// A trunk from the map's left edge to its right for so many rows, within these bounds.
constexpr int RowsPerTrunk = 48;
constexpr int MostTrunks = 4;

// What the lanes join: the map's left and right edges, where the open sea
// goes on beyond the map, and the continents, each reached at the open sea
// off its coast.
class Terminals {
public:
    static constexpr int WestEdge = 0;
    static constexpr int EastEdge = 1;

    Terminals(const Seas& seas, OpenSeaNearIslands& near, int width, int height, const SymmetryGroup& symmetry)
        : seas_(seas), width_(width), height_(height), symmetry_(symmetry),
          terminalOfIsland_(seas.islands.size.size(), -1)
    {
        terminals_.resize(2);
        for (int y = 0; y < height; ++y) {
            for (int x : {0, width - 1}) {
                if (seas.isOpenSea(y * width + x))
                    terminals_[x == 0 ? WestEdge : EastEdge].offshore.push_back(y * width + x);
            }
        }
        // The continents, and on a map of small islands the largest of them.
        const int land = std::accumulate(seas.islands.size.begin(), seas.islands.size.end(), 0);
        std::vector<int> bySize(seas.islands.size.size());
        std::iota(bySize.begin(), bySize.end(), 0);
        std::stable_sort(bySize.begin(), bySize.end(),
                         [&](int a, int b) { return seas.islands.size[a] > seas.islands.size[b]; });
        if (bySize.size() > FewestContinents)
            bySize.resize(FewestContinents);
        const int least = std::min(std::max(1, land * ContinentPerMille / 1000),
                                   bySize.empty() ? 0 : seas.islands.size[bySize.back()]);
        for (int island = 0; island < static_cast<int>(seas.islands.size.size()); ++island) {
            if (seas.islands.size[island] < least)
                continue;
            terminalOfIsland_[island] = static_cast<int>(terminals_.size());
            terminals_.push_back({near.of(island), island, seas.islands.size[island], -1});
        }
        for (int i = 0; i < width * height; ++i) {
            const int island = seas.islands.of[i];
            if (island >= 0 && terminalOfIsland_[island] >= 0 && terminals_[terminalOfIsland_[island]].firstCell < 0)
                terminals_[terminalOfIsland_[island]].firstCell = i;
        }
        joined_.assign(terminals_.size(), 0);
        for (std::size_t t = 0; t < terminals_.size(); ++t)
            joined_[t] = terminals_[t].offshore.empty();
    }

    int count() const { return static_cast<int>(terminals_.size()); }
    // The open sea off the terminal's coast, or along its edge.
    const std::vector<int>& offshore(int terminal) const { return terminals_[terminal].offshore; }
    bool joined(int terminal) const { return joined_[terminal] != 0; }

    // Marks the terminal joined, and its images.
    void join(int terminal)
    {
        for (int move = 0; move < symmetry_.order(); ++move)
            joined_[imageOf(terminal, move)] = 1;
    }

    // The open sea off the terminal's images elsewhere.
    std::vector<int> offshoreOfImages(int terminal) const
    {
        std::vector<int> cells;
        for (int move = 1; move < symmetry_.order(); ++move) {
            const int image = imageOf(terminal, move);
            if (image != terminal)
                cells.insert(cells.end(), terminals_[image].offshore.begin(), terminals_[image].offshore.end());
        }
        return cells;
    }

    // The open sea off the terminal and its images.
    std::vector<int> offshoreWithImages(int terminal) const
    {
        std::vector<int> cells = terminals_[terminal].offshore;
        const std::vector<int> images = offshoreOfImages(terminal);
        cells.insert(cells.end(), images.begin(), images.end());
        return cells;
    }

    // The largest continent not joined yet, else an edge; -1 when all are.
    int largestUnjoined() const
    {
        int largest = -1;
        for (int t = 0; t < count(); ++t) {
            if (!joined(t) && (largest < 0 || terminals_[t].size > terminals_[largest].size))
                largest = t;
        }
        return largest;
    }

    bool areImages(int a, int b) const
    {
        for (int move = 1; move < symmetry_.order(); ++move) {
            if (imageOf(a, move) == b)
                return true;
        }
        return false;
    }

private:
    // The terminal a move of the symmetry carries a terminal to.
    int imageOf(int terminal, int move) const
    {
        if (terminal == WestEdge || terminal == EastEdge) {
            const int row = (height_ / 2) * width_;
            const int x = symmetry_.image(move, row + (terminal == WestEdge ? 0 : width_ - 1)) % width_;
            return x == 0 ? WestEdge : x == width_ - 1 ? EastEdge : terminal;
        }
        const int island = seas_.islands.of[symmetry_.image(move, terminals_[terminal].firstCell)];
        return island >= 0 && terminalOfIsland_[island] >= 0 ? terminalOfIsland_[island] : terminal;
    }

    struct Terminal {
        std::vector<int> offshore;  // the open sea off its coast, or along the edge
        int island = -1;            // -1 for an edge
        int size = 0;               // cells of the island
        int firstCell = -1;         // the island's first cell in map order
    };

    const Seas& seas_;
    int width_;
    int height_;
    const SymmetryGroup& symmetry_;
    std::vector<int> terminalOfIsland_;
    std::vector<Terminal> terminals_;
    std::vector<std::uint8_t> joined_;
};

// Trunks across the map from its left edge to its right, each from a band
// of rows of its own; with a symmetry each laid up to where its
// images meet it when they join the same edges, and not again at a band an
// image already crosses. Joins the edges when a trunk is laid.
void LayTrunks(LaneLayer& layer, SeaRouteFinder& finder, Terminals& terminals, int width, int height,
               const SymmetryGroup& symmetry, Random& random)
{
    const int rows = height - 2;
    const int trunks = std::clamp(rows / RowsPerTrunk, 1, MostTrunks);
    const auto bandOf = [&](int cell) {
        return std::clamp((cell / width - 1) * trunks / std::max(1, rows), 0, trunks - 1);
    };
    // Whether a trunk (or an image of one) crosses a band, by the edge it leaves from.
    std::vector<std::uint8_t> crossed(2 * static_cast<std::size_t>(trunks), 0);
    const auto sideOf = [&](int cell) { return cell % width == 0 ? 0 : 1; };
    for (int band = 0; band < trunks; ++band) {
        std::vector<int> west;
        for (int cell : terminals.offshore(Terminals::WestEdge)) {
            if (bandOf(cell) == band)
                west.push_back(cell);
        }
        const std::vector<int>& east = terminals.offshore(Terminals::EastEdge);
        if (west.empty() || east.empty() || crossed[2 * band])
            continue;
        finder.forget();
        finder.spread(west);
        const int end = finder.nearestOf(east);
        if (end < 0)
            continue;
        std::vector<int> trunk = finder.wayTo(end);
        const int first = trunk.front();
        bool meetsItsImage = false;
        for (int move = 1; move < symmetry.order(); ++move) {
            const int image = symmetry.image(move, first);
            meetsItsImage = meetsItsImage || (sideOf(image) == 1 && bandOf(image) == bandOf(end));
        }
        if (meetsItsImage)
            trunk = layer.upToItsImages(trunk);
        if (static_cast<int>(trunk.size()) < ShortestLane || !layer.lay(trunk, random))
            continue;
        for (int move = 0; move < symmetry.order(); ++move) {
            for (int end : {first, trunk.back()}) {
                const int image = symmetry.image(move, end);
                if (image % width == 0 || image % width == width - 1)
                    crossed[2 * bandOf(image) + sideOf(image)] = 1;
            }
        }
        terminals.join(Terminals::WestEdge);
        terminals.join(Terminals::EastEdge);
    }
    finder.forget();
}

// The lanes as a network that joins every terminal the open sea lets it
// join, begun at the trunks, or else at the largest continent: nearest first, a branch from the
// lanes (or the coast they began at) to each terminal not joined yet, which
// meets the lanes where it leaves them. A terminal the lanes cannot reach
// begins a network of its own, the largest first.
void LayNetwork(LaneLayer& layer, SeaRouteFinder& finder, Terminals& terminals, Random& random)
{
    std::vector<int> sources;  // where the ways start: the lanes and the terminals that began a network
    const auto spread = [&](const std::vector<int>& more) {
        sources.insert(sources.end(), more.begin(), more.end());
        finder.spread(more);
    };
    spread(layer.laidSoFar());
    for (;;) {
        int nearest = -1;
        int end = -1;
        for (int t = 0; t < terminals.count(); ++t) {
            if (terminals.joined(t))
                continue;
            const int cell = finder.nearestOf(terminals.offshore(t));
            if (cell >= 0 && (end < 0 || finder.distanceTo(cell) < finder.distanceTo(end))) {
                nearest = t;
                end = cell;
            }
        }
        if (nearest >= 0) {
            terminals.join(nearest);
            const std::vector<int> branch = finder.wayTo(end);
            if (static_cast<int>(branch.size()) >= ShortestLane && layer.lay(branch, random))
                spread(layer.laidNow());
            continue;
        }
        const int start = terminals.largestUnjoined();
        if (start < 0)
            break;
        // A terminal that the symmetry carries elsewhere begins with a lane
        // to its nearest image, laid up to where the images meet it.
        finder.forget();
        finder.spread(terminals.offshore(start));
        const int image = finder.nearestOf(terminals.offshoreOfImages(start));
        std::vector<int> between = image >= 0 ? layer.upToItsImages(finder.wayTo(image)) : std::vector<int>{};
        const bool laid = static_cast<int>(between.size()) >= ShortestLane && layer.lay(between, random);
        finder.forget();
        finder.spread(sources);
        terminals.join(start);
        spread(terminals.offshoreWithImages(start));
        if (laid)
            spread(layer.laidNow());
    }
}

// The seas of navigable water that wash each island, in order.
std::vector<std::vector<int>> SeasAround(const Seas& seas, int width, int height)
{
    std::vector<std::vector<int>> around(seas.islands.size.size());
    for (int i = 0; i < width * height; ++i) {
        const int island = seas.islands.of[i];
        if (island < 0)
            continue;
        ForEachNeighbour(width, height, i, [&](int next) {
            const int body = seas.body[next];
            if (body != Seas::NoBody && seas.navigable[body]
                && std::find(around[island].begin(), around[island].end(), body) == around[island].end())
                around[island].push_back(body);
        });
    }
    return around;
}

// A lane from each island that needs one out to the open sea: to the map's
// left or right edge where the sea reaches it, else to its most open water.
void LayLanesOut(LaneLayer& layer, SeaRouteFinder& finder, OpenSeaNearIslands& near, const Seas& seas,
                 const std::vector<int>& needy, const std::vector<std::vector<int>>& around, int width, Random& random)
{
    for (int island : needy) {
        // A lane laid for an island before may wash this one too.
        if (std::any_of(around[island].begin(), around[island].end(),
                        [&](int body) { return layer.bodyHasLane(body); }))
            continue;
        finder.forget();
        finder.spread(near.of(island));
        int best = -1;
        const auto better = [&](int cell) {
            if (best < 0)
                return true;
            const bool edge = cell % width == 0 || cell % width == width - 1;
            const bool bestEdge = best % width == 0 || best % width == width - 1;
            if (edge != bestEdge)
                return edge;
            if (!edge && seas.shore[cell] != seas.shore[best])
                return seas.shore[cell] > seas.shore[best];
            if (finder.distanceTo(cell) != finder.distanceTo(best))
                return finder.distanceTo(cell) < finder.distanceTo(best);
            return cell < best;
        };
        for (int cell : finder.reachedCells()) {
            if (better(cell))
                best = cell;
        }
        if (best >= 0)
            layer.layAtLeastItsStart(finder.wayTo(best), random);
    }
}

}  // namespace

void LaySeaLanes(MapGrid& grid, const Seas& seas, std::uint64_t seed, const SymmetryGroup& symmetry)
{
    const int width = grid.width();
    const int height = grid.height();
    Random random(seed);
    const int scale = std::max(8, ContinentScale(width, height) / 3);
    std::vector<std::int32_t> winding = FractalNoise(width, height, random.fork(), scale, 4);
    symmetry.average(winding);

    OpenSeaNearIslands near(seas, width, height);
    SeaRouteFinder finder(seas, width, height, winding);
    LaneLayer layer(seas, width, height, symmetry);
    Terminals terminals(seas, near, width, height, symmetry);
    LayTrunks(layer, finder, terminals, width, height, symmetry, random);
    LayNetwork(layer, finder, terminals, random);

    // Ships from the lanes reach every village, and a map with open sea has a lane.
    const std::vector<std::vector<int>> around = SeasAround(seas, width, height);
    std::vector<std::uint8_t> holdsVillage(seas.islands.size.size(), 0);
    const Tile* cells = grid.cells().data();
    for (int i = 0; i < width * height; ++i) {
        if (cells[i].tribe != 0 && seas.islands.of[i] >= 0)
            holdsVillage[seas.islands.of[i]] = 1;
    }
    std::vector<int> needy;
    for (int island = 0; island < static_cast<int>(around.size()); ++island) {
        if (holdsVillage[island] && !around[island].empty()
            && std::none_of(around[island].begin(), around[island].end(),
                            [&](int body) { return layer.bodyHasLane(body); }))
            needy.push_back(island);
    }
    LayLanesOut(layer, finder, near, seas, needy, around, width, random);
    if (!layer.any()) {
        int largest = -1;
        for (int island = 0; island < static_cast<int>(around.size()); ++island) {
            if (!around[island].empty() && (largest < 0 || seas.islands.size[island] > seas.islands.size[largest]))
                largest = island;
        }
        if (largest >= 0)
            LayLanesOut(layer, finder, near, seas, {largest}, around, width, random);
    }

    const std::vector<std::uint8_t>& lanes = layer.lanes();
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        if (lanes[i])
            grid.cells()[i].terrain = SeaLane;
    }
}

}  // namespace arvenna
