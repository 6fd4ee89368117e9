// Minor and major rivers, for every combination of river neighbours, and
// their mouths where a river's last cell meets the sea.
//
// Each arm leaves the cell through the middle of its edge, square to the
// edge and at the same offset from the corner on every side, so the river of
// one cell continues into its neighbour's without a step.

#include "art.h"

#include <bit>
#include <limits>
#include <numbers>

namespace artgen {
namespace {

struct RiverStyle {
    double centre;     // both coordinates of the hub; arms cross edges here too
    double halfWidth;  // of the water
    double meander;    // sideways swing of an arm halfway in
    double poolRadius;
    Rgb bank, deep, water, glint;
    // Colour of a water pixel `inset` pixels in from the bank, on the lit
    // (upper left) side or not.
    Rgb tone(double inset, bool lit) const;
};

Rgb RiverStyle::tone(double inset, bool lit) const
{
    if (halfWidth < 2.5)  // narrow: one lit and one shaded rim
        return inset < 1 ? (lit ? glint : deep) : water;
    if (inset < 1)
        return deep;
    if (inset < 2 && lit)
        return glint;
    return water;
}

// Pixel centres land on whole or half distances from these centres, well
// clear of the width thresholds, so the edge crossings come out exact.
const RiverStyle kMinor = {16.5, 1.5, 1.6, 3.2, hex(0x2C5C9E), hex(0x3F86D6), hex(0x5CA4EC), hex(0xA8D8FA)};
const RiverStyle kMajor = {16.0, 3.0, 1.3, 4.6, hex(0x1E3F86), hex(0x2552BA), hex(0x3070DA), hex(0x86B4F2)};

// The water as a union of round pieces: segments of the arms' centre lines
// and discs for pools.
struct Piece {
    Point a, b;
    double radius;
};

constexpr double kStraight = 3;  // pixels of straight river inside each edge

// Where an arm runs: from the hub out through the middle of one edge.
struct Arm {
    double ox, oy;  // unit vector from the hub out through the edge
    double centre;
    double reach;  // from the hub to the edge
    // The point `along` the arm from the hub and `aside` of it.
    Point at(double along, double aside) const
    {
        return {centre + ox * along - oy * aside, centre + oy * along + ox * aside};
    }
};

Arm armTowards(const RiverStyle& style, Direction dir)
{
    Arm arm{0, 0, style.centre, 0};
    switch (dir) {
    case kNorth:
        arm.oy = -1;
        break;
    case kSouth:
        arm.oy = 1;
        break;
    case kWest:
        arm.ox = -1;
        break;
    case kEast:
        arm.ox = 1;
        break;
    }
    arm.reach = (arm.ox + arm.oy > 0) ? kSize - arm.centre : arm.centre;
    return arm;
}

void addArm(std::vector<Piece>& pieces, const RiverStyle& style, Direction dir)
{
    const Arm arm = armTowards(style, dir);
    const double reach = arm.reach;
    auto at = [&](double along, double aside) { return arm.at(along, aside); };

    std::vector<Point> path;
    path.push_back(at(reach + 6, 0));  // well past the edge, so no round cap shows
    path.push_back(at(reach - kStraight, 0));
    constexpr int kSteps = 24;
    for (int i = 1; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double along = (reach - kStraight) * (1 - t);
        const double swing = std::sin(std::numbers::pi * t);
        path.push_back(at(along, style.meander * swing * swing));
    }
    for (std::size_t i = 1; i < path.size(); ++i)
        pieces.push_back({path[i - 1], path[i], style.halfWidth});
}

// How a pixel lies towards the water: how far inside it (negative outside)
// and whether on the lit side of the nearest piece.
struct WaterDepth {
    double inset;
    bool lit;
};

WaterDepth depthAt(const std::vector<Piece>& pieces, Point p)
{
    WaterDepth depth{-std::numeric_limits<double>::infinity(), false};
    for (const Piece& piece : pieces) {
        const double d = piece.radius - distanceToSegment(p, piece.a, piece.b);
        if (d <= depth.inset)
            continue;
        depth.inset = d;
        // Which side of this piece the pixel is on decides the light.
        const double vx = piece.b.x - piece.a.x, vy = piece.b.y - piece.a.y;
        const double len2 = vx * vx + vy * vy;
        const double t = len2 > 0 ? std::clamp(((p.x - piece.a.x) * vx + (p.y - piece.a.y) * vy) / len2, 0.0, 1.0) : 0;
        const double nx = p.x - (piece.a.x + t * vx), ny = p.y - (piece.a.y + t * vy);
        depth.lit = nx + ny < 0;
    }
    return depth;
}

// The water of the pieces in the style's tones, rimmed with a one pixel bank.
Layer shadeWater(const RiverStyle& style, const std::vector<Piece>& pieces)
{
    Layer layer;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const WaterDepth depth = depthAt(pieces, {x + 0.5, y + 0.5});
            if (depth.inset >= 0)
                layer.plot(x, y, style.tone(depth.inset, depth.lit));
            else if (depth.inset >= -1)
                layer.plot(x, y, style.bank);
        }
    return layer;
}

Layer drawRiver(const RiverStyle& style, int mask)
{
    std::vector<Piece> pieces;
    const double c = style.centre;
    if (mask == 0) {
        // A spring and the short stream it feeds, running off towards the
        // lower right and sinking away inside the cell: water that leads
        // nowhere yet, not a pond.
        const Point spring{c - 5.5, c - 6};
        const Point end{c + 6.5, c + 5.5};
        pieces.push_back({spring, spring, style.poolRadius * 0.8});
        constexpr int kSteps = 16;
        Point from = spring;
        for (int i = 1; i <= kSteps; ++i) {
            const double t = static_cast<double>(i) / kSteps;
            const double swing = 1.8 * std::sin(2 * std::numbers::pi * t);
            const Point to{spring.x + (end.x - spring.x) * t + swing * 0.7,
                           spring.y + (end.y - spring.y) * t - swing * 0.7};
            pieces.push_back({from, to, style.halfWidth * (1 - 0.3 * t)});
            from = to;
        }
    } else {
        for (Direction dir : kDirections)
            if (mask & dir)
                addArm(pieces, style, dir);
        if (std::popcount(static_cast<unsigned>(mask)) == 1)
            pieces.push_back({{c, c}, {c, c}, style.poolRadius});  // the spring it rises from
    }

    return shadeWater(style, pieces);
}

// A river's mouth, drawn over the river that runs out through the edge on
// the sea's side: the water widens like a trumpet between spits of sand and
// fades into the sea's blue at the edge.
constexpr double kMouthLength = 11;  // pixels from the edge where the widening starts
const Rgb kSand = hex(0xD2BC7E);
const Rgb kSeaBlue = hex(0x1D4489);  // the ocean's middle shade

Layer drawMouth(const RiverStyle& style, double flare, Direction toSea)
{
    const Arm arm = armTowards(style, toSea);
    std::vector<Piece> pieces;
    constexpr int kSteps = 12;
    Point from = arm.at(arm.reach - kMouthLength, 0);
    for (int i = 1; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const Point to = arm.at(arm.reach - kMouthLength + (kMouthLength + 2) * t, 0);
        pieces.push_back({from, to, style.halfWidth + flare * t * t});
        from = to;
    }
    Layer layer;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Point p{x + 0.5, y + 0.5};
            const WaterDepth depth = depthAt(pieces, p);
            // Pixels from the sea's edge.
            const double toEdge = arm.reach - ((p.x - arm.centre) * arm.ox + (p.y - arm.centre) * arm.oy);
            if (depth.inset >= 0) {
                const Rgb water = style.tone(depth.inset, depth.lit);
                layer.plot(x, y, toEdge < 3 ? mix(water, kSeaBlue, (3 - toEdge) / 6) : water);
            } else if (depth.inset >= -1 || (depth.inset >= -2.5 && toEdge < kMouthLength - 3)) {
                layer.plot(x, y, toEdge < kMouthLength - 2 ? kSand : style.bank);
            }
        }
    return layer;
}

}  // namespace

Pictures riverPictures()
{
    Pictures out;
    addConnectedOverlays(out, "minorriver", [](int mask) { return drawRiver(kMinor, mask); });
    addConnectedOverlays(out, "majorriver", [](int mask) { return drawRiver(kMajor, mask); });
    for (Direction toSea : kDirections) {
        std::string suffix = "_";
        suffix += directionSuffix(toSea);
        addOverlay(out, "minorrivermouth", suffix, drawMouth(kMinor, 8, toSea));
        addOverlay(out, "majorrivermouth", suffix, drawMouth(kMajor, 9, toSea));
    }
    return out;
}

}  // namespace artgen
