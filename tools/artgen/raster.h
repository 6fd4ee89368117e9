// Tiny hard-edged raster toolkit for drawing 32 x 32 map pictures.
//
// Shapes are predicates over whole pixels, tested at the pixel centre, so
// every edge is crisp: the editor combines overlays with AND/OR masks and a
// half-covered pixel would leave a dark fringe.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace artgen {

inline constexpr int kSize = 32;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr auto operator<=>(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

constexpr Rgb hex(std::uint32_t v)
{
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// Blend from a (t = 0) to b (t = 1).
Rgb mix(Rgb a, Rgb b, double t);

constexpr int wrap(int v)
{
    return ((v % kSize) + kSize) % kSize;
}

class Image {
public:
    explicit Image(Rgb fill = kBlack) { pixels_.fill(fill); }

    static constexpr bool contains(int x, int y) { return x >= 0 && y >= 0 && x < kSize && y < kSize; }
    Rgb at(int x, int y) const { return pixels_[index(x, y)]; }
    void plot(int x, int y, Rgb c)
    {
        if (contains(x, y))
            pixels_[index(x, y)] = c;
    }

private:
    static constexpr std::size_t index(int x, int y) { return static_cast<std::size_t>(y * kSize + x); }
    std::array<Rgb, kSize * kSize> pixels_;
};

// Ground texture is tiled edge to edge on the map, so details drawn past one
// edge come back in on the opposite one.
class WrappedImage {
public:
    explicit WrappedImage(Image& image) : image_(image) {}
    void plot(int x, int y, Rgb c) { image_.plot(wrap(x), wrap(y), c); }

private:
    Image& image_;
};

// An overlay being drawn: colours plus the pixels it covers.  The editor wants
// two files from it: the picture (black where uncovered) and the mask.
class Layer {
public:
    void plot(int x, int y, Rgb c)
    {
        if (!Image::contains(x, y))
            return;
        colours_.plot(x, y, c);
        covered_[static_cast<std::size_t>(y * kSize + x)] = true;
    }
    bool covers(int x, int y) const
    {
        return Image::contains(x, y) && covered_[static_cast<std::size_t>(y * kSize + x)];
    }
    Rgb at(int x, int y) const { return colours_.at(x, y); }

    Image picture() const;
    Image mask() const;

    // Paints `sprite` over this layer with a one pixel silhouette outline, so
    // small objects stay readable on any ground and against each other.
    void stamp(const Layer& sprite, Rgb outline);

private:
    Image colours_;
    std::array<bool, kSize * kSize> covered_{};
};

struct Point {
    double x = 0;
    double y = 0;
};

// Shapes, as tests of the pixel centre.
inline auto circle(double cx, double cy, double r)
{
    return [=](int x, int y) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return dx * dx + dy * dy <= r * r;
    };
}

inline auto ellipse(double cx, double cy, double rx, double ry)
{
    return [=](int x, int y) {
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

// Inclusive pixel rectangle.
inline auto rect(int x0, int y0, int x1, int y1)
{
    return [=](int x, int y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

double distanceToSegment(Point p, Point a, Point b);

// A thick line with round ends: every pixel centre within width / 2 of ab.
inline auto line(Point a, Point b, double width)
{
    return [=](int x, int y) { return distanceToSegment({x + 0.5, y + 0.5}, a, b) <= width / 2; };
}

bool insidePolygon(Point p, std::span<const Point> poly);

inline auto polygon(std::vector<Point> poly)
{
    return [poly = std::move(poly)](int x, int y) { return insidePolygon({x + 0.5, y + 0.5}, poly); };
}

// Shapes never reach further than one cell beyond the picture, which is as
// far as wrapped texture or edge-straddling relief needs.
inline constexpr int kReachLo = -kSize;
inline constexpr int kReachHi = 2 * kSize;

template <class Canvas, class Shape> void fill(Canvas& canvas, const Shape& shape, Rgb colour)
{
    for (int y = kReachLo; y < kReachHi; ++y)
        for (int x = kReachLo; x < kReachHi; ++x)
            if (shape(x, y))
                canvas.plot(x, y, colour);
}

// Fills with a colour chosen per pixel, and rims the shape with `outline`
// wherever a 4-neighbour lies outside it.  The rim is found from the shape
// itself, not from what is on the canvas, so a shape cut by the picture edge
// gets no false rim there and joins its other half in the next cell.
template <class Canvas, class Shape, class Shade>
void fillShaded(Canvas& canvas, const Shape& shape, const Shade& shade, Rgb outline)
{
    for (int y = kReachLo; y < kReachHi; ++y)
        for (int x = kReachLo; x < kReachHi; ++x) {
            if (!shape(x, y))
                continue;
            const bool rim = !shape(x - 1, y) || !shape(x + 1, y) || !shape(x, y - 1) || !shape(x, y + 1);
            canvas.plot(x, y, rim ? outline : shade(x, y));
        }
}

// Deterministic, 32-periodic noise so textures look organic yet tile and
// come out byte-identical on every run.
std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed);
double random01(std::int32_t x, std::int32_t y, std::uint32_t seed);
double valueNoise(double x, double y, int spacing, std::uint32_t seed);
// A few octaves of value noise in [0, 1).
double texture(double x, double y, std::uint32_t seed);
// 4 x 4 ordered dither threshold in [0, 1), for stepped shading.
double bayer(int x, int y);

// Picks one of `shades` (dark to light) for a value in [0, 1).
inline Rgb pick(std::span<const Rgb> shades, double v)
{
    const int n = static_cast<int>(shades.size());
    const int i = std::clamp(static_cast<int>(v * n), 0, n - 1);
    return shades[static_cast<std::size_t>(i)];
}

// Lambert light on a bulging surface, lit from the upper left.  (nx, ny) is
// the surface slope in the picture, each in [-1, 1].
double lightOnBulge(double nx, double ny);

}  // namespace artgen
