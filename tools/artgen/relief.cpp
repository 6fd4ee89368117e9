// Hills and mountains, for every combination of relief neighbours.
//
// Relief is a row of shapes seen from the side, drawn back to front.  A ridge
// towards a neighbour ends in a shape straddling the shared edge; both cells
// draw that same shape (shifted by one cell), so the two halves meet exactly.

#include "art.h"

#include <algorithm>
#include <vector>

namespace artgen {
namespace {

// A relief shape standing on (x, base), reaching `up` pixels above its base.
struct Shape {
    double x = 0;
    double base = 0;
    double halfWidth = 0;
    double up = 0;
};

// Where the shapes of one relief family go.  The north and south edge shapes
// lie exactly one cell apart, and so do the west and east ones, so the cells
// on either side of an edge draw one and the same shape.
struct Layout {
    std::vector<Shape> lone;  // cell with no relief neighbours
    Shape centre;             // hub of a ridge
    Shape edge[4];            // N, W, S, E: straddling the shared edge
    Shape between[4];         // N, W, S, E: halfway from the hub to the edge
};

std::vector<Shape> shapesFor(const Layout& layout, int mask)
{
    std::vector<Shape> shapes;
    if (mask == 0) {
        shapes = layout.lone;
    } else {
        shapes.push_back(layout.centre);
        for (std::size_t i = 0; i < kDirections.size(); ++i)
            if (mask & kDirections[i]) {
                shapes.push_back(layout.between[i]);
                shapes.push_back(layout.edge[i]);
            }
    }
    // Back to front: the lower a shape stands, the nearer it is.
    std::stable_sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) { return a.base < b.base; });
    return shapes;
}

// ---- Hills: rounded mounds ------------------------------------------------

const Layout kHills = {
    .lone = {{16.5, 25, 12.5, 12}, {8, 27.5, 6, 5.5}, {26, 28, 5.5, 5}},
    .centre = {16, 23, 12, 11},
    .edge = {{16, 6, 9, 9}, {0, 22, 9, 9}, {16, 38, 9, 9}, {32, 22, 9, 9}},
    // Set off to the side a little, so a north-south range reads as one
    // winding ridge rather than a stack.
    .between = {{19.5, 14, 8.5, 8.5}, {8, 23.5, 8, 8.5}, {12.5, 31, 8.5, 8}, {24, 23.5, 8, 8.5}},
};

void drawHill(Layer& layer, const Shape& s)
{
    // Half an ellipse standing on a slightly rounded foot.
    auto inside = [s](int x, int y) {
        const double dx = (x + 0.5 - s.x) / s.halfWidth;
        const double dy = y + 0.5 - s.base;
        const double ny = dy <= 0 ? dy / s.up : dy / 1.8;
        return dx * dx + ny * ny <= 1.0;
    };
    const std::array<Rgb, 5> tones = {hex(0x45381F), hex(0x5E5030), hex(0x78763A), hex(0x929848), hex(0xB2B866)};
    auto shade = [&](int x, int y) {
        const double dx = (x + 0.5 - s.x) / s.halfWidth;
        const double dy = std::min(0.0, (y + 0.5 - s.base) / s.up);  // -1 at the top
        // Sunlit upper left, shadowed right flank, darker towards the foot.
        const double light = 0.58 - 0.5 * dx - 0.3 * (dy + 0.4) + (bayer(x, y) - 0.5) * 0.12;
        // Grass tussocks break up the smooth shading a little.
        const bool tussock = random01(x, y, 7) < 0.06 && light > 0.45;
        return tussock ? tones[2] : pick(tones, light);
    };
    fillShaded(layer, inside, shade, hex(0x2C2412));
}

// ---- Mountains: rock peaks with snow ---------------------------------------

const Layout kMountains = {
    .lone = {{17.5, 26, 11, 21}, {8, 27.5, 6.5, 11}},
    .centre = {16, 24, 12, 19},
    .edge = {{16, 8, 9, 15}, {0, 24, 10, 15}, {16, 40, 9, 15}, {32, 24, 10, 15}},
    .between = {{22, 14, 7, 11}, {7, 28, 6, 9}, {10, 31, 7, 10}, {25, 28, 6, 9}},
};

void drawPeak(Layer& layer, const Shape& s)
{
    const double top = s.base - s.up;
    auto inside = [s, top](int x, int y) {
        const double yy = y + 0.5;
        if (yy < top || yy > s.base)
            return false;
        return std::abs(x + 0.5 - s.x) <= s.halfWidth * (yy - top) / s.up;
    };
    auto shade = [s, top](int x, int y) {
        const double t = (y + 0.5 - top) / s.up;  // 0 at the tip, 1 at the foot
        const double rel = (x + 0.5 - s.x) / s.halfWidth;
        // The crest runs from the tip a little to the right, so the lit face
        // is the broader one.
        const bool lit = rel < 0.22 * t;
        const int xi = static_cast<int>(std::floor(x + 0.5 - s.x));
        const double snowLine = 0.34 + 0.09 * (((xi % 3) + 3) % 3) - 0.04 * (((xi % 2) + 2) % 2);
        if (t < snowLine)
            return lit ? hex(0xF4F7FB) : hex(0xB6C4D6);
        // Strata: a few darker streaks across the rock.
        const bool streak = random01(xi, static_cast<int>(std::floor(y + 0.5 - s.base)), 13) < 0.16;
        if (lit)
            return streak ? hex(0x8C8A88) : (t < 0.7 ? hex(0xB4B0AA) : hex(0x9E9A96));
        return streak ? hex(0x4C4A52) : hex(0x67646A);
    };
    fillShaded(layer, inside, shade, hex(0x26242A));
}

template <class Draw> Layer drawRelief(const Layout& layout, int mask, Draw draw)
{
    Layer layer;
    for (const Shape& s : shapesFor(layout, mask))
        draw(layer, s);
    return layer;
}

}  // namespace

Pictures reliefPictures()
{
    Pictures out;
    addConnectedOverlays(out, "hills", [](int mask) { return drawRelief(kHills, mask, drawHill); });
    addConnectedOverlays(out, "mountain", [](int mask) { return drawRelief(kMountains, mask, drawPeak); });
    return out;
}

}  // namespace artgen
