#include "Generator.h"

#include "Climate.h"
#include "Landmass.h"
#include "Random.h"
#include "Relief.h"
#include "Rivers.h"
#include "VillagePlacement.h"

namespace arvenna {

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

    const Landmass landmass = MakeLandmass(settings.width, settings.height, settings.landPercent, landSeed);
    GeneratedMap map;
    map.grid = LayLandAndSea(settings.width, settings.height, landmass);
    LaySeaLanes(map.grid, laneSeed);
    RaiseRelief(map.grid, landmass, reliefSeed);
    const Climate climate = MakeClimate(map.grid, landmass, climateSeed);
    LayGround(map.grid, landmass, climate);
    GrowForests(map.grid, climate, forestSeed);
    LayRivers(map.grid, landmass.elevation, riverSeed);
    map.villages = PlaceVillages(map.grid, settings.villagesPerTribe, villageSeed);
    return map;
}

}  // namespace arvenna
