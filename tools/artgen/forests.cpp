// Forest overlays: each land grows its own kind of wood, so a forest still
// hints at the ground under it.

#include "art.h"

#include <functional>
#include <numbers>

namespace artgen {
namespace {

// Four leaf colours that the shade functions pass to pick along with a light value.
struct Foliage {
    std::array<Rgb, 4> tones;  // dark to light
};

// kBark is the lit wood and kBarkShade the shaded side and short stumps. kOutline is the colour
// grow gives to each stamp.
const Rgb kBark = hex(0x6A4A2A);
const Rgb kBarkShade = hex(0x4C3420);
const Rgb kOutline = hex(0x18200F);

// Round leafy crown on a short trunk; (x, base) is the foot of the trunk.
void broadleaf(Layer& s, double x, double base, double r, const Foliage& f)
{
    // The trunk is two pixel columns from base - 4 down to the foot: the left one in bark, the
    // right one in shade.
    fill(s, rect(static_cast<int>(x) - 1, static_cast<int>(base - 4), static_cast<int>(x) - 1, static_cast<int>(base)),
         kBark);
    fill(s, rect(static_cast<int>(x), static_cast<int>(base - 4), static_cast<int>(x), static_cast<int>(base)),
         kBarkShade);
    // The crown's centre sits r above the trunk top: for r = 4.5 at base 14 it is at y = 6.5.
    const double cx = x, cy = base - 3 - r;
    // The crown is the union of the main circle and two smaller, lower lobes on either side,
    // giving a lumpy outline.
    auto crown = [=](int px, int py) {
        return circle(cx, cy, r)(px, py) || circle(cx - r * 0.6, cy + r * 0.35, r * 0.7)(px, py)
               || circle(cx + r * 0.6, cy + r * 0.4, r * 0.66)(px, py);
    };
    auto shade = [&](int px, int py) {
        // Pixel centres are measured from the main circle's centre in units of 1.45 r, since the
        // side lobes reach past r.
        const double nx = (px + 0.5 - cx) / (r * 1.45), ny = (py + 0.5 - cy) / (r * 1.45);
        // (bayer - 0.5) * 0.2 adds an ordered-dither shift around zero, breaking up the borders
        // between tones.
        double light = lightOnBulge(nx, ny) + (bayer(px, py) - 0.5) * 0.2;
        // Seed 5 keeps the broadleaf's clumps apart from the poplar's (seed 6) and the mangrove's
        // (seed 9).
        if (random01(px, py, 5) < 0.12)
            light -= 0.25;  // leaf clumps
        return pick(f.tones, light * 1.1 - 0.05);
    };
    fillShaded(s, crown, shade, f.tones[0]);
}

// Tall, slender poplar: a narrow column of leaves on a short trunk.
void poplar(Layer& s, double x, double base, double h, const Foliage& f)
{
    // The poplar's stump is two columns, x - 1 and x, from base - 2 down to base.
    fill(s, rect(static_cast<int>(x) - 1, static_cast<int>(base - 2), static_cast<int>(x), static_cast<int>(base)),
         kBarkShade);
    // The ellipse reaches from base - 2 up to base - h: for h = 12, ry = 5 and the centre is at
    // base - 7.
    const double rx = 2.7, ry = (h - 2) / 2, cx = x, cy = base - 2 - ry;
    auto shade = [&](int px, int py) {
        const double nx = (px + 0.5 - cx) / (rx * 1.3), ny = (py + 0.5 - cy) / (ry * 1.2);
        double light = lightOnBulge(nx, ny) + (bayer(px, py) - 0.5) * 0.25;
        if (random01(px, py, 6) < 0.1)
            light -= 0.25;
        return pick(f.tones, light * 1.1 - 0.05);
    };
    fillShaded(s, ellipse(cx, cy, rx, ry), shade, f.tones[0]);
}

// Tiered spruce; snowy boughs on the tundra.
void conifer(Layer& s, double x, double base, double h, const Foliage& f, bool snow)
{
    fill(s, rect(static_cast<int>(x) - 1, static_cast<int>(base - 2), static_cast<int>(x), static_cast<int>(base)),
         kBarkShade);
    // The tree spans from top = base - h to bottom = base - 2, and w = 0.36 h is its widest
    // half-width before the tier taper.
    const double top = base - h, bottom = base - 2, w = h * 0.36;
    auto tier = [=](double yy) {
        // t runs from 0 at the tip to 1 at the bottom. local is the fraction within one of three
        // tiers and restarts at 0 at each tier's top: for t = 0.5, 3t = 1.5, so local = 0.5 in the
        // middle tier.
        const double t = (yy - top) / (bottom - top);
        const double local = t * 3 - std::floor(t * 3);
        return std::pair{t, local};
    };
    auto inside = [=](int px, int py) {
        const double yy = py + 0.5;
        if (yy < top || yy > bottom)
            return false;
        auto [t, local] = tier(yy);
        // The half-width grows with t over the whole tree and again within each tier, so each tier
        // flares at its lower edge and the next one starts narrow. It is at most w + 0.5, which is
        // 5.18 for h = 13.
        return std::abs(px + 0.5 - x) <= w * (0.2 + 0.8 * t) * (0.55 + 0.45 * local) + 0.5;
    };
    // Light comes from the left: the left side takes the two lighter tones, the middle tone 2, and
    // the right side the two darker ones.
    auto shade = [=](int px, int py) {
        auto [t, local] = tier(py + 0.5);
        const double rel = px + 0.5 - x;
        // Snow lies on the upper 30% of each tier, on the left and centre only, and never on the
        // very tip (t <= 0.05).
        if (snow && local < 0.3 && rel < 1.5 && t > 0.05)
            return hex(0xEEF3F6);
        // The lower edge of each tier is a tone darker than the rest of its side.
        if (rel < -0.5)
            return local > 0.7 ? f.tones[2] : f.tones[3];
        if (rel < 1)
            return f.tones[2];
        return local > 0.6 ? f.tones[0] : f.tones[1];
    };
    fillShaded(s, inside, shade, f.tones[0]);
}

void cactus(Layer& s, double x, double base, double h)
{
    // The cactus has its own greens, as no land's Foliage is passed in.
    const Foliage f{{hex(0x2F6432), hex(0x45843E), hex(0x5EA04E), hex(0x86C064)}};
    auto column = [&](Point a, Point b) {
        fill(s, line(a, b, 2.9), f.tones[1]);
        // A horizontal arm gets its highlight one pixel above instead, in tone 2.
        if (std::abs(a.x - b.x) < 0.5)  // upright: lit rib down the left side
            fill(s, line({a.x - 1, a.y}, {b.x - 1, b.y}, 0.9), f.tones[3]);
        else
            fill(s, line({a.x, a.y - 1}, {b.x, b.y - 1}, 0.9), f.tones[2]);
    };
    // Stems sit on pixel centres so they come out exactly three pixels wide,
    // and the arms stand clear of the stem so the outline shows the gap.
    column({x - 4, base - h * 0.4}, {x, base - h * 0.4});
    // Each arm is a horizontal stub out from the stem followed by an upright rise. The left arm
    // springs at 0.4 h and rises to 0.75 h; the right one springs at 0.55 h and rises to 0.85 h.
    column({x - 4, base - h * 0.4}, {x - 4, base - h * 0.75});
    column({x + 4, base - h * 0.55}, {x, base - h * 0.55});
    column({x + 4, base - h * 0.55}, {x + 4, base - h * 0.85});
    // The main stem is drawn last, over the arms' inner ends, from one pixel above the foot to 1.5
    // pixels short of h.
    column({x, base - 1}, {x, base - h + 1.5});
}

// A tapering, drooping palm leaf from `from`, heading `angle` degrees.
void frond(Layer& s, Point from, double angle, double length, double droop, Rgb colour)
{
    // Converts degrees to radians. With y growing downwards, negative angles point up.
    const double a = angle * std::numbers::pi / 180;
    const double ux = std::cos(a), uy = std::sin(a);
    std::vector<Point> left, right;
    constexpr int kSteps = 6;
    // Seven samples run from the base (t = 0) to the tip (t = 1). The droop term t squared bends
    // the tip down by the full droop value, while the start stays on the heading line.
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const Point p{from.x + ux * length * t, from.y + uy * length * t + droop * t * t};
        // The half-width narrows from 1.8 at the base to 0.3 at the tip.
        const double w = 1.5 * (1 - t) + 0.3;
        // (-uy, ux) is perpendicular to the heading, so the two lists trace the leaf's two edges.
        left.push_back({p.x - uy * w, p.y + ux * w});
        right.push_back({p.x + uy * w, p.y - ux * w});
    }
    // Appending the right edge in reverse joins the two edges into one closed outline, out along
    // one side and back along the other.
    left.insert(left.end(), right.rbegin(), right.rend());
    fill(s, polygon(left), colour);
}

void palm(Layer& s, double x, double base, double h)
{
    // The trunk rises h pixels and drifts 2.5 t squared to the right, so the lean grows towards
    // the top, which ends at (x + 2.5, base - h).
    auto at = [&](double t) { return Point{x + 2.5 * t * t, base - h * t}; };
    // Ringed trunk with a gentle lean.
    for (int i = 0; i < 6; ++i)
        fill(s, line(at(i / 6.0), at((i + 1) / 6.0), 1.8), i % 2 ? hex(0x9A7648) : hex(0x74562F));
    const Point top = at(1.0);
    const Rgb lit = hex(0x6CB44E), shaded = hex(0x3E8634);
    // Back fronds first, then the lit ones that hang towards the viewer.
    frond(s, top, -55, 5, 2, shaded);
    frond(s, top, 20, 7, 3, shaded);
    frond(s, top, 155, 6, 3.5, shaded);
    frond(s, top, -125, 5, 2, lit);
    // Angles of -175 and -5 point almost level, left and right, and droop 4 pixels at the tip.
    frond(s, top, -175, 7.5, 4, lit);
    frond(s, top, -5, 7.5, 4, lit);
    fill(s, circle(top.x + 0.5, top.y + 1.0, 1.3), hex(0x5A3E22));  // coconuts
}

// Flat-topped thorn tree of the savannah.
void acacia(Layer& s, double x, double base, double spread)
{
    // The trunk forks 5 pixels up. Two boughs reach half the spread to either side at base - 8.5,
    // with a shaded limb up the middle.
    const Point fork{x, base - 5};
    fill(s, line({x, base}, fork, 1.8), kBark);
    fill(s, line(fork, {x - spread * 0.5, base - 8.5}, 1.3), kBark);
    fill(s, line(fork, {x + spread * 0.5, base - 8.5}, 1.3), kBark);
    fill(s, line({x, base - 4}, {x + 1, base - 9}, 1.2), kBarkShade);
    // The crown is centred 1.5 pixels above the boughs' ends.
    const double cy = base - 10;
    // A wide, flat ellipse, spread by 2.6, with a smaller lobe raised 1.5 pixels to the left.
    auto crown = [=](int px, int py) {
        return ellipse(x, cy, spread, 2.6)(px, py) || ellipse(x - spread * 0.35, cy - 1.5, spread * 0.55, 2)(px, py);
    };
    const std::array<Rgb, 4> tones = {hex(0x4A6020), hex(0x5E7A2A), hex(0x789634), hex(0x98B248)};
    auto shade = [&](int px, int py) {
        const double dy = py + 0.5 - cy;
        // v falls by 0.2 for each pixel downwards and also falls towards the right; near the
        // crown's centre it is about 0.62 plus the dither. Clamping keeps it within [0, 0.999] for
        // rows far above or below the centre.
        const double v = 0.62 - dy * 0.2 - (px + 0.5 - x) / spread * 0.15 + (bayer(px, py) - 0.5) * 0.2;
        return pick(tones, std::clamp(v, 0.0, 0.999));
    };
    fillShaded(s, crown, shade, tones[0]);
}

// A clump of reeds with a few cattail heads.
void reeds(Layer& s, double x, double base, std::uint32_t seed)
{
    const std::array<Rgb, 3> greens = {hex(0x4E6A26), hex(0x6A8A32), hex(0x8AA844)};
    for (int i = 0; i < 6; ++i) {
        // Each stem's height is 6 plus five times its own random01 value. The seed differs per
        // clump, so clumps differ.
        const double r = random01(i, 0, seed);
        // Six stems 1.3 pixels apart are centred on x, at offsets from -3.25 to 3.25. Each leans
        // outwards by half its step index from the middle, up to 1.25 pixels at the outer stems.
        const double sx = x + (i - 2.5) * 1.3;
        const double h = 6 + r * 5;
        const double lean = (i - 2.5) * 0.5;
        const Point foot{sx, base}, tip{sx + lean, base - h};
        fill(s, line(foot, tip, 1.0), greens[static_cast<std::size_t>(i % 3)]);
        // Stems 1, 3 and 5 carry a brown head from 1 to 3.5 pixels below the tip.
        if (i % 2 == 1)
            fill(s, line({tip.x, tip.y + 1}, {tip.x, tip.y + 3.5}, 1.8), hex(0x6A4222));
    }
    // A couple of arching blades.
    fill(s, line({x - 1, base}, {x - 5, base - 4}, 1.0), greens[1]);
    fill(s, line({x + 1, base}, {x + 5, base - 3}, 1.0), greens[2]);
}

// Low round bush.
void bush(Layer& s, double x, double base, double r, const Foliage& f)
{
    // The bush is centred r above its base, so its lower edge rests on the base. The ellipse is
    // 1.2 times wider than it is tall.
    const double cy = base - r;
    auto shade = [&](int px, int py) {
        const double light =
            lightOnBulge((px + 0.5 - x) / (r * 1.3), (py + 0.5 - cy) / (r * 1.3)) + (bayer(px, py) - 0.5) * 0.2;
        return pick(f.tones, light * 1.1 - 0.05);
    };
    fillShaded(s, ellipse(x, cy, r * 1.2, r), shade, f.tones[0]);
}

// Mangrove: a dark crown held up on arching stilt roots.
void mangrove(Layer& s, double x, double base, double r)
{
    const Rgb root = hex(0x5A4630), rootShade = hex(0x3E3022);
    // The roots bend around knee = base - 5, which also anchors the crown.
    const double knee = base - 5;
    // There are four roots. Each starts under the crown at 0.4 dx, bends out to 0.85 dx two pixels
    // lower, then runs down to dx at the base; the left roots use the lighter brown.
    for (double dx : {-4.5, -1.5, 1.5, 4.5}) {
        const Point top{x + dx * 0.4, knee - 1};
        const Point bend{x + dx * 0.85, knee + 1};
        fill(s, line(top, bend, 1.1), dx < 0 ? root : rootShade);
        fill(s, line(bend, {x + dx, base}, 1.1), dx < 0 ? root : rootShade);
    }
    const Foliage f{{hex(0x1E4030), hex(0x2C5A3C), hex(0x3E7448), hex(0x5C9258)}};
    // The crown is centred 0.7 r above the knee and is wider than it is tall, with a smaller lobe
    // raised up and to the left.
    const double cy = knee - r * 0.7;
    auto crown = [=](int px, int py) {
        return ellipse(x, cy, r * 1.25, r * 0.8)(px, py)
               || ellipse(x - r * 0.5, cy - r * 0.45, r * 0.7, r * 0.55)(px, py);
    };
    auto shade = [&](int px, int py) {
        double light =
            lightOnBulge((px + 0.5 - x) / (r * 1.6), (py + 0.5 - cy) / (r * 1.1)) + (bayer(px, py) - 0.5) * 0.2;
        if (random01(px, py, 9) < 0.1)
            light -= 0.25;
        return pick(f.tones, light * 1.1 - 0.05);
    };
    fillShaded(s, crown, shade, f.tones[0]);
}

// One tree or plant of a forest, drawn on its own sprite.
using Plant = std::function<void(Layer&)>;

// Each plant is drawn alone on a fresh sprite and handed to stamp separately, with kOutline as its
// colour, so stamp sees one plant's shape at a time in list order.
Layer grow(std::initializer_list<Plant> plants)
{
    Layer forest;
    for (const Plant& plant : plants) {
        Layer sprite;
        plant(sprite);
        forest.stamp(sprite, kOutline);
    }
    return forest;
}

// Leaf sets by land; kPrarieLeaves also colours the savannah's bush.
const Foliage kPlainsLeaves{{hex(0x2C6828), hex(0x40863A), hex(0x5CA448), hex(0x84C260)}};
const Foliage kPrarieLeaves{{hex(0x56601E), hex(0x727E2A), hex(0x909C38), hex(0xB0BA52)}};
const Foliage kGrassLeaves{{hex(0x184A20), hex(0x24622C), hex(0x347C38), hex(0x4E9A48)}};
const Foliage kSpruce{{hex(0x18382E), hex(0x22483A), hex(0x2E5C48), hex(0x3E7056)}};
const Foliage kMixedLeaves{{hex(0x225A26), hex(0x347636), hex(0x4A9042), hex(0x6CAE56)}};
const Foliage kMarshBush{{hex(0x3E5020), hex(0x56682A), hex(0x6E8236), hex(0x8C9C48)}};

// The lists run roughly from plants high on the tile to lower ones, which is the order grow stamps
// them in. The tundra's spruces are the only snowy ones.
Layer tundraForest()
{
    return grow({
        [](Layer& s) { conifer(s, 16.5, 14, 13, kSpruce, true); },
        [](Layer& s) { conifer(s, 7.5, 16, 12, kSpruce, true); },
        [](Layer& s) { conifer(s, 25.5, 17, 12, kSpruce, true); },
        [](Layer& s) { conifer(s, 12.5, 27, 13, kSpruce, true); },
        [](Layer& s) { conifer(s, 22.5, 29, 12, kSpruce, true); },
    });
}

// The cactus x positions end in .5, so their stems fall on pixel centres as cactus expects.
Layer desertForest()
{
    // An oasis: palms behind, cacti scattered in front.
    return grow({
        [](Layer& s) { palm(s, 19, 15, 10); },
        [](Layer& s) { palm(s, 7, 21, 9); },
        [](Layer& s) { cactus(s, 24.5, 28, 12); },
        [](Layer& s) { cactus(s, 11.5, 30, 9); },
    });
}

Layer plainsForest()
{
    return grow({
        [](Layer& s) { broadleaf(s, 23, 14, 4.5, kPlainsLeaves); },
        [](Layer& s) { broadleaf(s, 9, 15, 4.5, kPlainsLeaves); },
        [](Layer& s) { broadleaf(s, 16, 22, 5, kPlainsLeaves); },
        [](Layer& s) { broadleaf(s, 25, 28, 4.5, kPlainsLeaves); },
        [](Layer& s) { broadleaf(s, 7, 29, 4.5, kPlainsLeaves); },
    });
}

Layer prarieForest()
{
    // Open woodland: fewer, smaller trees.
    return grow({
        [](Layer& s) { broadleaf(s, 20, 13, 4, kPrarieLeaves); },
        [](Layer& s) { broadleaf(s, 8, 18, 4, kPrarieLeaves); },
        [](Layer& s) { bush(s, 25, 21, 2.5, kPrarieLeaves); },
        [](Layer& s) { broadleaf(s, 18, 28, 4.2, kPrarieLeaves); },
        [](Layer& s) { bush(s, 6, 29, 2.5, kPrarieLeaves); },
    });
}

Layer grasslandForest()
{
    // Rows of poplars along the meadows: tall and narrow where the plains
    // grow round crowns.
    return grow({
        [](Layer& s) { poplar(s, 6.5, 14, 12, kGrassLeaves); },
        [](Layer& s) { poplar(s, 15.5, 13, 13, kGrassLeaves); },
        [](Layer& s) { poplar(s, 24.5, 15, 12, kGrassLeaves); },
        [](Layer& s) { poplar(s, 10.5, 28, 13, kGrassLeaves); },
        [](Layer& s) { poplar(s, 19.5, 29, 12, kGrassLeaves); },
        [](Layer& s) { poplar(s, 27.5, 30, 11, kGrassLeaves); },
    });
}

Layer savannahForest()
{
    return grow({
        [](Layer& s) { acacia(s, 21, 14, 8); },
        [](Layer& s) { acacia(s, 9, 20, 7); },
        [](Layer& s) { bush(s, 26, 24, 2.5, kPrarieLeaves); },
        [](Layer& s) { acacia(s, 18, 29, 8.5); },
    });
}

// Each reed clump gets its own seed, 1 to 4, so no two clumps share the same stem heights.
Layer marshForest()
{
    return grow({
        [](Layer& s) { reeds(s, 21, 12, 1); },
        [](Layer& s) { bush(s, 8, 14, 3.5, kMarshBush); },
        [](Layer& s) { reeds(s, 8, 24, 2); },
        [](Layer& s) { bush(s, 22, 23, 4, kMarshBush); },
        [](Layer& s) { reeds(s, 16, 29, 3); },
        [](Layer& s) { reeds(s, 27, 30, 4); },
    });
}

Layer swampForest()
{
    return grow({
        [](Layer& s) { mangrove(s, 22, 15, 5); },
        [](Layer& s) { mangrove(s, 9, 18, 5); },
        [](Layer& s) { reeds(s, 26, 27, 5); },
        [](Layer& s) { mangrove(s, 16, 29, 5.5); },
    });
}

// Spruces without snow mixed with broadleaves; this becomes the unsuffixed forest overlay.
Layer mixedForest()
{
    return grow({
        [](Layer& s) { conifer(s, 22.5, 15, 13, kSpruce, false); },
        [](Layer& s) { broadleaf(s, 9, 15, 4.5, kMixedLeaves); },
        [](Layer& s) { broadleaf(s, 17, 23, 5, kMixedLeaves); },
        [](Layer& s) { conifer(s, 6.5, 30, 11, kSpruce, false); },
        [](Layer& s) { broadleaf(s, 25, 29, 4.5, kMixedLeaves); },
    });
}

}  // namespace

Pictures forestPictures()
{
    // The array follows the order of kLands, so forests[i] is named after kLands[i]; reordering
    // either one breaks the pairing.
    const std::array<Layer, kLands.size()> forests = {
        tundraForest(),    desertForest(),   plainsForest(), prarieForest(),
        grasslandForest(), savannahForest(), marshForest(),  swampForest(),
    };
    Pictures out;
    for (std::size_t i = 0; i < kLands.size(); ++i)
        addOverlay(out, "forest", std::string("_").append(kLands[i]), forests[i]);
    // The mixed forest takes the plain names "forest.gif" and "forestpattern.gif", giving nine
    // pairs, or 18 pictures, in all.
    addOverlay(out, "forest", "", mixedForest());
    return out;
}

}  // namespace artgen
