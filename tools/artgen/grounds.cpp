// Ground pictures: opaque, tiled edge to edge, so every detail wraps around.
//
// Each ground keeps a distinct main hue and value so the terrains stay apart
// when the editor shrinks a cell to 8 x 8 pixels; the texture is kept low in
// contrast for the same reason.

#include "art.h"

#include <numbers>

namespace artgen {
namespace {

// Stepped, dithered noise over a few shades of one colour (dark to light).
Image mottled(std::span<const Rgb> shades, std::uint32_t seed, double contrast = 1.0)
{
    Image image;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double v = 0.5 + (texture(x, y, seed) - 0.5) * contrast * 1.6 + (bayer(x, y) - 0.5) * 0.3;
            image.plot(x, y, pick(shades, std::clamp(v, 0.0, 0.999)));
        }
    return image;
}

// Paints the spots where the texture of `seed` rises above `threshold`:
// irregular patches that wrap around like the ground itself.
void patches(Image& image, std::uint32_t seed, double threshold, Rgb colour)
{
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (texture(x, y, seed) > threshold)
                image.plot(x, y, colour);
}

// Calls fn(x, y, r) once per cell of a grid x grid lattice at a jittered spot
// inside the cell: evenly spread details without clumps, and periodic.
template <class Fn> void scatter(int grid, std::uint32_t seed, Fn fn)
{
    const int step = kSize / grid;
    for (int j = 0; j < grid; ++j)
        for (int i = 0; i < grid; ++i) {
            const int x = i * step + static_cast<int>(random01(i, j, seed) * step);
            const int y = j * step + static_cast<int>(random01(i, j, seed + 101) * step);
            fn(x, y, random01(i, j, seed + 202));
        }
}

Image tundra()
{
    const std::array<Rgb, 4> shades = {hex(0x97A38E), hex(0xA6B19B), hex(0xB2BCA6), hex(0xBFC7B3)};
    Image image = mottled(shades, 11);
    WrappedImage canvas(image);
    // Lingering snow in the hollows.
    patches(image, 17, 0.74, hex(0xCDD6CB));
    // Stones with a lit top and a shadow.
    scatter(3, 23, [&](int x, int y, double r) {
        if (r < 0.35)
            return;
        canvas.plot(x, y, hex(0xCFCFC8));
        canvas.plot(x + 1, y, hex(0x9C9C96));
        canvas.plot(x, y + 1, hex(0x8A8A84));
        canvas.plot(x + 1, y + 1, hex(0x74746E));
    });
    // Rusty lichen specks.
    scatter(5, 29, [&](int x, int y, double r) { canvas.plot(x, y, r < 0.5 ? hex(0xA89474) : hex(0x869479)); });
    return image;
}

Image desert()
{
    const std::array<Rgb, 3> shades = {hex(0xD9BC72), hex(0xE3C77E), hex(0xEBD28C)};
    Image image = mottled(shades, 31, 0.8);
    WrappedImage canvas(image);
    // Wind ripples: wavy bands every 8 rows whose wobble repeats across the cell.
    constexpr double tau = 2 * std::numbers::pi;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double wobble = 2.2 * std::sin(tau * x / kSize) + 1.2 * std::sin(tau * 2 * x / kSize + 1.3);
            const double phase = (y + wobble) / 8.0;
            const double f = phase - std::floor(phase);
            if (f < 0.13)
                canvas.plot(x, y, hex(0xC7A660));
            else if (f < 0.26)
                canvas.plot(x, y, hex(0xF2DDA0));
        }
    scatter(3, 37, [&](int x, int y, double r) {
        if (r < 0.5)
            return;
        canvas.plot(x, y, hex(0xB08E58));
        canvas.plot(x + 1, y, hex(0x9A7A48));
    });
    return image;
}

// A small "v" of grass blades.
void tuft(WrappedImage& canvas, int x, int y, Rgb dark, Rgb light)
{
    canvas.plot(x, y, dark);
    canvas.plot(x - 1, y - 1, light);
    canvas.plot(x + 1, y - 1, dark);
}

Image plains()
{
    const std::array<Rgb, 4> shades = {hex(0x88B85A), hex(0x93C263), hex(0x9DCA6C), hex(0xA8D276)};
    Image image = mottled(shades, 41);
    WrappedImage canvas(image);
    scatter(5, 43, [&](int x, int y, double) { tuft(canvas, x, y, hex(0x6F9E48), hex(0xB8DC86)); });
    scatter(3, 47, [&](int x, int y, double r) {
        if (r > 0.45)
            canvas.plot(x, y, r > 0.75 ? hex(0xF2E27A) : hex(0xF4F4E6));
    });
    return image;
}

Image prarie()
{
    const std::array<Rgb, 4> shades = {hex(0xA6A24C), hex(0xB0AC54), hex(0xBAB55E), hex(0xC4BE68)};
    Image image = mottled(shades, 51);
    WrappedImage canvas(image);
    // Tall grass: upright strokes with straw-coloured tips.
    scatter(6, 53, [&](int x, int y, double r) {
        const Rgb stalk = r < 0.5 ? hex(0x8A8838) : hex(0x949240);
        canvas.plot(x, y, stalk);
        canvas.plot(x, y - 1, stalk);
        canvas.plot(x + (r < 0.3 ? 1 : 0), y - 2, hex(0xD8CE80));
    });
    return image;
}

Image grassland()
{
    const std::array<Rgb, 4> shades = {hex(0x3F8A31), hex(0x479638), hex(0x4FA03E), hex(0x58A945)};
    Image image = mottled(shades, 61);
    WrappedImage canvas(image);
    scatter(6, 63, [&](int x, int y, double r) {
        canvas.plot(x, y, hex(0x33742A));
        canvas.plot(x + (r < 0.5 ? -1 : 1), y - 1, hex(0x6CBA56));
    });
    return image;
}

Image savannah()
{
    const std::array<Rgb, 4> shades = {hex(0xC48E4C), hex(0xCE9854), hex(0xD6A25E), hex(0xDEAC68)};
    Image image = mottled(shades, 71);
    WrappedImage canvas(image);
    // Bare red earth.
    patches(image, 73, 0.72, hex(0xB8784A));
    // Dry grass tufts.
    scatter(4, 79, [&](int x, int y, double) {
        canvas.plot(x, y, hex(0x8E7E3C));
        canvas.plot(x - 1, y - 1, hex(0xA08C44));
        canvas.plot(x + 1, y - 1, hex(0x8E7E3C));
        canvas.plot(x + 2, y, hex(0xA08C44));
    });
    return image;
}

Image marsh()
{
    const std::array<Rgb, 4> shades = {hex(0x6D7A40), hex(0x768446), hex(0x7F8C4C), hex(0x889552)};
    Image image = mottled(shades, 81);
    WrappedImage canvas(image);
    // Flecks of standing water.
    scatter(3, 83, [&](int x, int y, double r) {
        const int len = 3 + static_cast<int>(r * 3);
        for (int i = 0; i < len; ++i)
            canvas.plot(x + i, y, hex(0x5E8088));
        for (int i = 1; i < len - 1; ++i)
            canvas.plot(x + i, y - 1, hex(0x87A8AC));
    });
    // Reed ticks.
    scatter(5, 89, [&](int x, int y, double) {
        canvas.plot(x, y, hex(0x56622E));
        canvas.plot(x, y - 1, hex(0x56622E));
    });
    return image;
}

Image swamp()
{
    const std::array<Rgb, 4> shades = {hex(0x33462C), hex(0x3A4F31), hex(0x415836), hex(0x48603B)};
    Image image = mottled(shades, 91);
    WrappedImage canvas(image);
    // Dark pools with a dull glint.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double t = texture(x, y, 93);
            if (t > 0.68)
                canvas.plot(x, y, hex(0x2A4441));
            else if (t > 0.64)
                canvas.plot(x, y, hex(0x2E3B27));
        }
    scatter(4, 97, [&](int x, int y, double r) {
        if (texture(x, y, 93) > 0.68)
            canvas.plot(x, y, hex(0x4E7470));
        else
            canvas.plot(x, y, r < 0.5 ? hex(0x61783C) : hex(0x55703A));
    });
    return image;
}

Image arctic()
{
    const std::array<Rgb, 4> shades = {hex(0xD4E2F0), hex(0xDFEAF5), hex(0xE9F0F8), hex(0xF3F7FC)};
    Image image = mottled(shades, 101);
    WrappedImage canvas(image);
    // Short pressure cracks in the ice.
    scatter(2, 103, [&](int x, int y, double r) {
        const int dir = r < 0.5 ? 1 : -1;
        for (int i = 0; i < 4; ++i)
            canvas.plot(x + i, y + dir * (i / 2), hex(0xB4CAE2));
        canvas.plot(x, y - dir, hex(0xFFFFFF));
    });
    return image;
}

Image ocean()
{
    const std::array<Rgb, 3> shades = {hex(0x1A3F82), hex(0x1D4489), hex(0x214A90)};
    Image image = mottled(shades, 111);
    WrappedImage canvas(image);
    scatter(3, 113, [&](int x, int y, double r) {
        if (r < 0.4)
            return;
        canvas.plot(x, y, hex(0x2F5CA2));
        canvas.plot(x + 1, y - 1, hex(0x2F5CA2));
        canvas.plot(x + 2, y - 1, hex(0x2F5CA2));
    });
    return image;
}

// A small breaking crest, the sea lane's tell-tale mark.
void crest(WrappedImage& canvas, int x, int y)
{
    const Rgb foam = hex(0xD8F2F6), lit = hex(0x9ED8E4);
    canvas.plot(x + 1, y, foam);
    canvas.plot(x + 2, y, foam);
    canvas.plot(x, y + 1, lit);
    canvas.plot(x + 3, y + 1, lit);
    canvas.plot(x + 4, y + 1, lit);
}

Image sealane()
{
    const std::array<Rgb, 3> shades = {hex(0x2C8CA8), hex(0x3294AE), hex(0x389CB4)};
    Image image = mottled(shades, 121);
    WrappedImage canvas(image);
    // Staggered rows of crests, regular enough to read as a marked route.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            crest(canvas, col * 16 + (row % 2) * 8 + 2, row * 8 + 3);
    return image;
}

}  // namespace

Pictures groundPictures()
{
    return {
        {"tundra.gif", tundra()}, {"desert.gif", desert()},       {"plains.gif", plains()},
        {"prarie.gif", prarie()}, {"grassland.gif", grassland()}, {"savannah.gif", savannah()},
        {"marsh.gif", marsh()},   {"swamp.gif", swamp()},         {"arctic.gif", arctic()},
        {"ocean.gif", ocean()},   {"sealane.gif", sealane()},
    };
}

}  // namespace artgen
