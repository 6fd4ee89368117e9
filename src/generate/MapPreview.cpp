/*
 * Turns a map grid into flat-colour images, one colour per tile. A village's tribe colour comes
 * first, then river, special terrain, relief, and finally forest or bare ground by terrain.
 * MapPreview paints each cell as a square block of pixels, while MapThumbnail samples one cell per
 * pixel to fit within a given size.
 */
#include "MapPreview.h"

#include <algorithm>
#include <array>
#include <vector>

namespace arvenna {

namespace {

// Ground colours by land terrain: tundra, desert, plains, prairie,
// grassland, savannah, marsh, swamp.
constexpr std::array<QRgb, LandTerrainCount> GroundColours = {
    0xffb8b8a0, 0xffe8d48c, 0xffb4c86a, 0xffd2c27a, 0xff7cbc5a, 0xffc8b45a, 0xff7a9c7c, 0xff5a7c56,
};
// These are the forest counterparts of GroundColours, in the same terrain order.
constexpr std::array<QRgb, LandTerrainCount> ForestColours = {
    0xff6e7e5e, 0xff9c9060, 0xff4e7a36, 0xff6e7a3a, 0xff2e6e2a, 0xff6a7a2a, 0xff3e6448, 0xff2e4a30,
};
constexpr std::array<QRgb, SpecialTerrainCount> SpecialColours = {0xfff4f8fc, 0xff2c5c9c, 0xff4a7cbc};
constexpr QRgb HillsColour = 0xff9c8a5c;
constexpr QRgb MountainColour = 0xff6c625a;
constexpr QRgb MinorRiverColour = 0xff4a8ce0;
constexpr QRgb MajorRiverColour = 0xff1c5cc8;

}  // namespace

QRgb PreviewColour(const Tile& tile, const TribeColourTable& tribeColours)
{
    // Tribe 0 and tribes above TribeCount fall through to the land colour, so entry 0 of
    // tribeColours is never read here.
    if (tile.tribe >= 1 && tile.tribe <= TribeCount)
        return tribeColours[tile.tribe];
    return LandPreviewColour(tile);
}

QRgb LandPreviewColour(const Tile& tile)
{
    // The order of the checks sets precedence: a river hides special terrain and relief. The major
    // flag picks the stronger shade for rivers and the mountain over hills.
    if (tile.river && IsLand(tile))
        return tile.major ? MajorRiverColour : MinorRiverColour;
    if (tile.kind == SpecialTerrain)
        return SpecialColours[ShownSpecialTerrain(tile.terrain)];
    if (tile.hills)
        return tile.major ? MountainColour : HillsColour;
    // The modulo keeps the index inside the tables for terrain values at or above
    // LandTerrainCount.
    const int ground = tile.terrain % LandTerrainCount;
    return tile.kind == ForestedLand ? ForestColours[ground] : GroundColours[ground];
}

QImage MapPreview(const MapGrid& grid, int scale, const TribeColourTable& tribeColours)
{
    // Out-of-range scales are clamped, so 0 draws at 1 pixel per cell and 9 at 4.
    scale = std::clamp(scale, SmallestPreviewScale, LargestPreviewScale);
    QImage image(grid.width() * scale, grid.height() * scale, QImage::Format_RGB32);
    for (int y = 0; y < grid.height(); ++y) {
        // Only the first scanline of each cell row is painted cell by cell. The remaining scale -
        // 1 lines are copies of it.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y * scale));
        for (int x = 0; x < grid.width(); ++x)
            std::fill_n(line + x * scale, scale, PreviewColour(grid.at(x, y), tribeColours));
        for (int repeat = 1; repeat < scale; ++repeat)
            std::copy_n(line, grid.width() * scale, reinterpret_cast<QRgb*>(image.scanLine(y * scale + repeat)));
    }
    return image;
}

QImage MapThumbnail(const MapGrid& grid, QSize most, const TribeColourTable& tribeColours)
{
    // An empty grid or size gives a null image and avoids dividing by zero below.
    if (grid.empty() || most.isEmpty())
        return {};
    // The image never scales up. For example, a 4000 x 2000 map within 400 x 300 gives min(1, 0.1,
    // 0.15) = 0.1, which is a 400 x 200 image.
    const double scale = std::min({1.0, double(most.width()) / grid.width(), double(most.height()) / grid.height()});
    const int width = std::max(1, static_cast<int>(grid.width() * scale));
    const int height = std::max(1, static_cast<int>(grid.height() * scale));
    QImage image(width, height, QImage::Format_RGB32);
    // The cell under each pixel's middle.
    std::vector<int> columns(width);
    for (int px = 0; px < width; ++px)
        columns[px] = static_cast<int>((px + 0.5) * grid.width() / width);
    for (int py = 0; py < height; ++py) {
        const Tile* row = grid[static_cast<int>((py + 0.5) * grid.height() / height)];
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < width; ++px)
            line[px] = PreviewColour(row[columns[px]], tribeColours);
    }
    return image;
}

}  // namespace arvenna
