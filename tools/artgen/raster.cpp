/*
 * Out-of-line helpers for the raster toolkit: colour blending, Layer's conversion into picture and
 * mask, geometry tests behind the shape predicates, and the seeded noise behind the textures. The
 * noise is layered. hash mixes a lattice point and seed into 32 bits, random01 scales that to [0,
 * 1), valueNoise smooths between wrapped lattice values, and texture sums three octaves. Each
 * result depends only on the arguments, so equal inputs give equal pictures.
 */
#include "raster.h"

namespace artgen {

Rgb mix(Rgb a, Rgb b, double t)
{
    // Values are rounded to nearest and clamped, so t outside [0, 1] saturates instead of
    // wrapping. Mixing black with white at 0.5 gives 127.5, which rounds to 128.
    auto lerp = [t](int u, int v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(u + (v - u) * t), 0L, 255L));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

Image Layer::picture() const
{
    Image out;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (covers(x, y))
                out.plot(x, y, colours_.at(x, y));
    return out;
}

Image Layer::mask() const
{
    // Black on white: black marks covered pixels, which is what drawMapCorner tests for.
    Image out(kWhite);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (covers(x, y))
                out.plot(x, y, kBlack);
    return out;
}

void Layer::stamp(const Layer& sprite, Rgb outline)
{
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The outline goes only on uncovered pixels touching the sprite in any of the eight
            // directions, so it never hides sprite pixels and widens the silhouette by one pixel.
            if (sprite.covers(x, y))
                continue;
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || sprite.covers(x + dx, y + dy);
            if (touches)
                plot(x, y, outline);
        }
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (sprite.covers(x, y))
                plot(x, y, sprite.at(x, y));
}

double distanceToSegment(Point p, Point a, Point b)
{
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    // t is where p projects onto ab as a fraction of its length, clamped to the segment; a
    // zero-length segment measures to a. For p = (2, 1), a = (0, 0), b = (4, 0): t = 0.5, distance
    // 1.
    double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = p.x - (a.x + t * vx), dy = p.y - (a.y + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

bool insidePolygon(Point p, std::span<const Point> poly)
{
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point a = poly[i], b = poly[j];
        // This is an even-odd count of edges crossing a ray from p toward +x. The && skips the
        // division for horizontal edges, whose ends lie on the same side.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double random01(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return hash(x, y, seed) / 4294967296.0;
}

double valueNoise(double x, double y, int spacing, std::uint32_t seed)
{
    // Lattice indices wrap modulo period. With spacing 8 the period is 4, so x = 36 reads the same
    // corners as x = 4. The noise repeats every 32 pixels only when spacing divides kSize.
    const int period = kSize / spacing;
    const double fx = x / spacing, fy = y / spacing;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    auto corner = [&](int cx, int cy) {
        return random01(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
    };
    // Smoothstep eases the blend so cell borders show no creases.
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double sx = smooth(tx), sy = smooth(ty);
    const double top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * sx;
    const double bottom = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

double texture(double x, double y, std::uint32_t seed)
{
    // The weights sum to 1, so v stays in [0, 1]. The clamp keeps it below 1, so pick never
    // indexes past its last shade.
    const double v =
        0.5 * valueNoise(x, y, 8, seed) + 0.3 * valueNoise(x, y, 4, seed + 1) + 0.2 * valueNoise(x, y, 2, seed + 2);
    return std::clamp(v, 0.0, 0.999);
}

double bayer(int x, int y)
{
    static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // wrap makes negative coordinates valid, and the results run from 1/32 to 31/32.
    return (kMatrix[wrap(y) % 4][wrap(x) % 4] + 0.5) / 16.0;
}

double lightOnBulge(double nx, double ny)
{
    // nz completes a unit normal, and slopes longer than 1 give nz = 0. A flat spot, (0, 0), gets
    // 0.63.
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    // Light from the upper left and somewhat in front.
    const double lx = -0.55, ly = -0.55, lz = 0.63;
    return std::clamp(nx * lx + ny * ly + nz * lz, 0.0, 1.0);
}

}  // namespace artgen
