#include "Generator.h"

#include "Climate.h"
#include "HomeRegions.h"
#include "Landmass.h"
#include "Random.h"
#include "Relief.h"
#include "Rivers.h"
#include "SeaLanes.h"
#include "Seas.h"
#include "VillagePlacement.h"

#include <QCoreApplication>
#include <algorithm>

namespace arvenna {

QString VillagesPerTribeLimitText(int tribes)
{
    if (tribes <= 1)
        return QCoreApplication::translate("Generator", "0 to %1 villages: the map's limit").arg(MaxPlacedVillages);
    return QCoreApplication::translate("Generator",
                                       "0 to %1 villages a tribe: the %2 tribes share the map's limit of %3 villages")
        .arg(MostVillagesPerTribe(tribes))
        .arg(tribes)
        .arg(MaxPlacedVillages);
}

namespace {

FairStart FairnessOf(const MapGrid& grid, const HomeRegions& regions, const PlacedVillages& placed, int perTribe,
                     TribeSet tribes)
{
    FairStart fairness;
    fairness.tribes = tribes;
    fairness.villagesAsked = perTribe;
    fairness.villages = placed.count;
    const Tile* cells = grid.cells().data();
    for (std::size_t i = 0; i < regions.tribe.size(); ++i) {
        if (const int tribe = regions.tribe[i]) {
            ++fairness.homeLand[tribe].land;
            fairness.homeLand[tribe].villageGround += IsVillageGround(cells[i]);
        }
    }
    fairness.home = regions.home;
    for (int tribe : tribes.list())
        fairness.smallHomeIsland[tribe] = regions.homeIsland[tribe] < regions.smallestHomeIsland;
    return fairness;
}

}  // namespace

GeneratedMap GenerateMap(const GeneratorSettings& settings)
{
    // Each step draws from a stream of its own, so a change to one step
    // leaves the others' choices as they were.
    Random random(settings.seed);
    const std::uint64_t landSeed = random.fork();
    const std::uint64_t laneSeed = random.fork();
    const std::uint64_t reliefSeed = random.fork();
    const std::uint64_t climateSeed = random.fork();
    const std::uint64_t forestSeed = random.fork();
    const std::uint64_t riverSeed = random.fork();
    const std::uint64_t villageSeed = random.fork();
    const std::uint64_t homeSeed = random.fork();

    const SymmetryGroup symmetry(settings.symmetry, settings.width, settings.height);
    const TribeSet tribes = settings.tribes.empty() ? TribeSet::All() : settings.tribes;
    // The tribes share the map in as many symmetric parts as their number allows.
    const SymmetryGroup tribeSymmetry(SymmetryForTribes(symmetry.symmetry(), tribes.count()), settings.width,
                                      settings.height, tribes);
    const Landmass landmass =
        MakeLandmass(settings.width, settings.height, settings.landPercent, settings.shape, landSeed, symmetry);
    GeneratedMap map;
    map.grid = LayLandAndSea(settings.width, settings.height, landmass);
    RaiseRelief(map.grid, landmass, reliefSeed, symmetry);
    const Climate climate = MakeClimate(map.grid, landmass, climateSeed, symmetry);
    LayGround(map.grid, landmass, climate);
    GrowForests(map.grid, climate, forestSeed, symmetry);
    LayRivers(map.grid, landmass.elevation, riverSeed, symmetry);
    // A river can wear mountains down to hills, which may close a ring, and
    // a major river takes the hills off its cells, which can leave a line of
    // lone hills beside it.
    OpenEnclosedRanges(map.grid, symmetry);
    BreakHillLines(map.grid);
    // Never more villages than the editor places on a map.
    const int perTribe = std::clamp(settings.villagesPerTribe, 0, MostVillagesPerTribe(tribes.count()));
    map.fairness.tribes = tribes;
    // Villages only where ships can come, and the lanes laid once they stand,
    // so that a lane reaches every landmass that holds one.
    const Seas seas = FindSeas(map.grid);
    if (perTribe > 0) {
        const std::vector<std::uint8_t> reachable = LandShipsCanReach(map.grid, seas);
        const HomeRegions regions = MakeHomeRegions(map.grid, tribeSymmetry, reachable, homeSeed);
        PlacedVillages placed = PlaceVillages(map.grid, perTribe, regions, tribeSymmetry, reachable, villageSeed);
        map.fairness = FairnessOf(map.grid, regions, placed, perTribe, tribes);
        map.villages = std::move(placed.villages);
    }
    LaySeaLanes(map.grid, seas, laneSeed, symmetry);
    return map;
}

}  // namespace arvenna
