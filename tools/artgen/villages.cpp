// Tribal villages: a compact cluster of dwellings under a banner, in the
// tribe's colours.  Villages are drawn over forests, relief and rivers, so
// every building gets a dark rim to stand out from whatever lies beneath.

#include "art.h"

#include <functional>

namespace artgen {
namespace {

struct Colours {
    Rgb dark, mid, light;
};

const Rgb kDoor = hex(0x3A2616);
const Colours kDaub{hex(0x9A7448), hex(0xC09A66), hex(0xDCBC88)};
const Colours kTimber{hex(0x6E4426), hex(0x8C5C34), hex(0xA87444)};
const Colours kStone{hex(0x8C8880), hex(0xBAB6AE), hex(0xDEDAD2)};
const Rgb kPole = hex(0x4A3220);

// Light from the upper left: lit on the left of `axis`, shaded on the right.
Rgb sided(const Colours& c, double px, double axis)
{
    return px < axis - 0.5 ? c.light : (px < axis + 1 ? c.mid : c.dark);
}

// Round hut: daub (or wattle) walls under a conical thatch.
void hut(Layer& s, double x, double base, double w, const Colours& roof, const Colours& walls = kDaub)
{
    const double wall = base - 4;
    fill(s,
         rect(static_cast<int>(x - w / 2), static_cast<int>(wall), static_cast<int>(x + w / 2) - 1,
              static_cast<int>(base)),
         walls.mid);
    fill(s,
         rect(static_cast<int>(x + w / 2) - 3, static_cast<int>(wall), static_cast<int>(x + w / 2) - 1,
              static_cast<int>(base)),
         walls.dark);
    fill(s, rect(static_cast<int>(x) - 1, static_cast<int>(base) - 2, static_cast<int>(x), static_cast<int>(base)),
         kDoor);
    const double apex = wall - w * 0.75;
    auto cone = polygon({{x, apex}, {x + w / 2 + 1.5, wall + 1}, {x - w / 2 - 1.5, wall + 1}});
    for (int py = kReachLo; py < kReachHi; ++py)
        for (int px = kReachLo; px < kReachHi; ++px)
            if (cone(px, py))
                s.plot(px, py, py + 0.5 > wall ? roof.dark : sided(roof, px + 0.5, x + 0.5));
}

// Hide tent on crossed poles.
void tent(Layer& s, double x, double base, double w, double h, const Colours& cover)
{
    const double apex = base - h;
    fill(s, line({x - 1, apex - 1.5}, {x + 0.5, apex + 2}, 1), kTimber.light);
    fill(s, line({x + 2, apex - 1.5}, {x + 0.5, apex + 2}, 1), kTimber.light);
    auto body = polygon({{x + 0.5, apex}, {x + w / 2 + 0.5, base + 1}, {x - w / 2 + 0.5, base + 1}});
    const int band = static_cast<int>(std::floor(base - h * 0.3));
    for (int py = kReachLo; py < kReachHi; ++py)
        for (int px = kReachLo; px < kReachHi; ++px)
            if (body(px, py))
                s.plot(px, py, py == band ? kDaub.light : sided(cover, px + 0.5, x + 1));
    fill(s, polygon({{x + 0.5, base - h * 0.5}, {x + 2.5, base + 1}, {x - 1.5, base + 1}}), kDoor);
}

// Timber longhouse with a long hipped roof.
void longhouse(Layer& s, double x, double base, double len, const Colours& roof)
{
    const int x0 = static_cast<int>(x - len / 2), x1 = static_cast<int>(x + len / 2) - 1;
    const int wall = static_cast<int>(base) - 4;
    fill(s, rect(x0, wall, x1, static_cast<int>(base)), kTimber.mid);
    for (int px = x0 + 1; px < x1; px += 3)
        fill(s, rect(px, wall, px, static_cast<int>(base)), kTimber.dark);
    fill(s, rect(static_cast<int>(x) - 1, static_cast<int>(base) - 2, static_cast<int>(x), static_cast<int>(base)),
         kDoor);
    const double eave = wall + 1.0, ridge = wall - 5.0;
    const double rightFoot = x1 + 2.5, rightTop = x1 - 1.0;
    auto body = polygon({{x0 - 1.5, eave}, {rightFoot, eave}, {rightTop, ridge}, {x0 + 2.0, ridge}});
    for (int py = kReachLo; py < kReachHi; ++py)
        for (int px = kReachLo; px < kReachHi; ++px)
            if (body(px, py)) {
                const double yy = py + 0.5;
                // The hipped end faces away from the light, and so do the eaves.
                const double hip = rightFoot + (rightTop - rightFoot) * (eave - yy) / (eave - ridge) - 2.0;
                Rgb c = yy < ridge + 1.5 ? roof.light : roof.mid;
                if (yy > eave - 1.5 || px + 0.5 > hip)
                    c = roof.dark;
                s.plot(px, py, c);
            }
}

// Felt dome (yurt) with a lattice band.
void dome(Layer& s, double x, double base, double r, const Colours& felt)
{
    const double cy = base - 1;
    auto body = [=](int px, int py) { return py + 0.5 <= base + 0.5 && ellipse(x, cy, r, r * 0.85)(px, py); };
    for (int py = kReachLo; py < kReachHi; ++py)
        for (int px = kReachLo; px < kReachHi; ++px)
            if (body(px, py)) {
                const double light = lightOnBulge((px + 0.5 - x) / (r * 1.2), (py + 0.5 - cy) / (r * 1.1));
                Rgb c = light > 0.72 ? felt.light : (light > 0.42 ? felt.mid : felt.dark);
                if (static_cast<int>(std::floor(py + 0.5 - cy)) == -2)
                    c = kDaub.light;  // the band
                s.plot(px, py, c);
            }
    fill(s, rect(static_cast<int>(x) - 1, static_cast<int>(base) - 2, static_cast<int>(x), static_cast<int>(base)),
         kDoor);
}

// Stone house under a gabled slate roof.
void stoneHouse(Layer& s, double x, double base, double w, const Colours& roof)
{
    const int x0 = static_cast<int>(x - w / 2), x1 = static_cast<int>(x + w / 2) - 1;
    const int wall = static_cast<int>(base) - 5;
    for (int py = wall; py <= static_cast<int>(base); ++py)
        for (int px = x0; px <= x1; ++px) {
            const bool mortar = (py - wall) % 3 == 2 || (px + ((py - wall) / 3) * 2) % 4 == 0;
            s.plot(px, py, mortar ? kStone.dark : (px > x1 - 2 ? kStone.mid : kStone.light));
        }
    fill(s, rect(static_cast<int>(x) - 1, static_cast<int>(base) - 2, static_cast<int>(x), static_cast<int>(base)),
         kDoor);
    auto gable = polygon({{x0 - 1.0, wall + 0.5}, {x1 + 2.0, wall + 0.5}, {x + 0.5, wall - w * 0.5}});
    for (int py = kReachLo; py < kReachHi; ++py)
        for (int px = kReachLo; px < kReachHi; ++px)
            if (gable(px, py))
                s.plot(px, py, sided(roof, px + 0.5, x + 0.5));
}

// Round watch tower with battlements.
void tower(Layer& s, double x, double base, double h, const Colours& roof)
{
    const int x0 = static_cast<int>(x) - 2, x1 = static_cast<int>(x) + 2, top = static_cast<int>(base - h);
    for (int py = top; py <= static_cast<int>(base); ++py)
        for (int px = x0; px <= x1; ++px) {
            if (py == top && (px - x0) % 2 == 1)
                continue;  // crenels
            const bool mortar = (py - top) % 3 == 2 && py > top + 1;
            s.plot(px, py, mortar ? kStone.dark : (px == x1 ? kStone.mid : kStone.light));
        }
    fill(s, rect(static_cast<int>(x), top + 3, static_cast<int>(x), top + 4), kDoor);
    fill(s, rect(x0, top + 1, x1, top + 1), roof.mid);
}

// Stepped block of flat-roofed adobe rooms, the upper storey set back, with
// a ladder between them.
void pueblo(Layer& s, double x, double base, double w, const Colours& walls)
{
    const int x0 = static_cast<int>(x - w / 2), x1 = static_cast<int>(x + w / 2) - 1;
    const int b = static_cast<int>(base);
    auto block = [&](int left, int right, int top, int bottom) {
        fill(s, rect(left, top, right, bottom), walls.mid);
        fill(s, rect(left, top, right, top), walls.light);             // the lit roof edge
        fill(s, rect(right - 1, top + 1, right, bottom), walls.dark);  // the shaded end
    };
    const int upperRight = x0 + static_cast<int>(w * 0.6);
    block(x0 + 1, upperRight, b - 9, b - 5);
    block(x0, x1, b - 5, b);
    for (int px = x0 + 2; px < x1 - 1; px += 4)
        fill(s, rect(px, b - 3, px, b - 2), kDoor);  // windows
    fill(s, rect(upperRight - 3, b - 8, upperRight - 3, b - 7), kDoor);
    fill(s, line({upperRight + 1.5, b - 4.5}, {upperRight + 1.5, b - 10.0}, 1), kTimber.light);  // the ladder
}

// A ring of sharpened stakes, seen from the front, in the tribe's paint.
void palisade(Layer& s, int x0, int x1, double base, const Colours& paint)
{
    const int b = static_cast<int>(base);
    for (int px = x0; px <= x1; ++px) {
        const int top = b - 6 - (px % 2);
        fill(s, rect(px, top, px, b), px % 3 == 2 ? paint.dark : (px % 3 == 0 ? paint.light : paint.mid));
    }
    fill(s, rect(x0, b - 3, x1, b - 3), kTimber.dark);                 // the binding rail
    fill(s, rect((x0 + x1) / 2 - 1, b - 3, (x0 + x1) / 2, b), kDoor);  // the gate
}

// A house on stilts, its walls and gabled roof in the tribe's colours.
void stiltHouse(Layer& s, double x, double base, double w, const Colours& colours)
{
    const int x0 = static_cast<int>(x - w / 2), x1 = static_cast<int>(x + w / 2) - 1;
    const int floor = static_cast<int>(base) - 4;
    for (int px : {x0 + 1, x1 - 1})
        fill(s, rect(px, floor, px, static_cast<int>(base)), kPole);
    fill(s, rect(x0, floor - 4, x1, floor), colours.mid);
    fill(s, rect(x1 - 1, floor - 4, x1, floor), colours.dark);
    fill(s, rect(static_cast<int>(x) - 1, floor - 3, static_cast<int>(x), floor - 1), kDoor);
    auto gable = polygon({{x0 - 1.0, floor - 3.5}, {x1 + 2.0, floor - 3.5}, {x + 0.5, floor - 4.0 - w * 0.45}});
    for (int py = kReachLo; py < kReachHi; ++py)
        for (int px = kReachLo; px < kReachHi; ++px)
            if (gable(px, py))
                s.plot(px, py, sided(colours, px + 0.5, x + 0.5));
}

// The tribe's banner on a pole: the quickest way to tell villages apart.
void banner(Layer& s, double x, double base, const Colours& colours)
{
    const double top = base - 12;
    fill(s, rect(static_cast<int>(x), static_cast<int>(top), static_cast<int>(x), static_cast<int>(base)), kPole);
    fill(s, polygon({{x + 1, top}, {x + 7.5, top + 2}, {x + 1, top + 4.5}}), colours.mid);
    fill(s, polygon({{x + 1, top}, {x + 6, top + 1.6}, {x + 1, top + 1.6}}), colours.light);
}

// Trodden earth around the dwellings: a clearing in whatever wood the
// village stands in, so that the buildings keep their colours against it on
// every forest and still read as a light patch when a cell is 8 pixels wide.
const std::array<Rgb, 3> kClearing = {hex(0xA88A5C), hex(0xC6A874), hex(0xD8BE8C)};
const Rgb kClearingEdge = hex(0x7C6440);

// An uneven disc of trodden earth, speckled, with a darker edge that keeps
// it apart from pale ground.
Layer clearing(double cx, double cy, double r)
{
    Layer s;
    auto inside = [=](int px, int py) {
        const double dx = px + 0.5 - cx, dy = py + 0.5 - cy;
        const double wobble = (valueNoise(std::atan2(dy, dx) * 5 + 16, 3, 4, 41) - 0.5) * 2.4;
        return dx * dx + dy * dy <= (r + wobble) * (r + wobble);
    };
    auto shade = [&](int px, int py) {
        const double v = 0.55 + (texture(px, py, 43) - 0.5) * 1.2 + (bayer(px, py) - 0.5) * 0.35;
        return pick(kClearing, v);
    };
    fillShaded(s, inside, shade, kClearingEdge);
    return s;
}

using Piece = std::function<void(Layer&)>;

struct Tribe {
    const char* name;
    Colours colours;
    std::vector<Piece> pieces;  // back to front
};

Layer build(const Tribe& tribe)
{
    Layer village = clearing(16, 17, 13);
    for (const Piece& piece : tribe.pieces) {
        Layer sprite;
        piece(sprite);
        // Rimmed in a deep shade of the tribe's own colour rather than one
        // dark brown for all, so the rims carry the colour too when a village
        // shrinks to a few pixels.
        village.stamp(sprite, mix(tribe.colours.dark, kBlack, 0.6));
    }
    return village;
}

// Each tribe has a colour family of its own, far from every other one, and a
// kind of building of its own, so that villages stay apart even at a
// quarter of full size, where a village is 8 x 8 pixels.
std::vector<Tribe> tribes()
{
    const Colours green{hex(0x1E6A22), hex(0x38A034), hex(0x7ADA5A)};
    const Colours blue{hex(0x1A2E8E), hex(0x2848D8), hex(0x6A86FF)};
    const Colours red{hex(0x8A1018), hex(0xD42030), hex(0xFF6070)};
    const Colours yellow{hex(0xBCA80C), hex(0xF2DE22), hex(0xFFF876)};
    const Colours magenta{hex(0x86145E), hex(0xC8309A), hex(0xF67ACC)};
    const Colours slate{hex(0x7C7E8A), hex(0xB6B8C4), hex(0xE2E4EE)};
    const Colours orange{hex(0xA44A08), hex(0xEE7A12), hex(0xFFAE58)};
    const Colours teal{hex(0x006A78), hex(0x00A6B8), hex(0x3EE2EE)};

    return {
        {"vennari",
         green,
         {[=](Layer& s) { banner(s, 24, 17, green); }, [=](Layer& s) { hut(s, 11, 18, 9, green, kTimber); },
          [=](Layer& s) { hut(s, 20, 27, 10, green, kTimber); }}},
        {"oskeli",
         blue,
         {[=](Layer& s) { banner(s, 7, 18, blue); }, [=](Layer& s) { tent(s, 19, 18, 9, 10, blue); },
          [=](Layer& s) { tent(s, 11, 27, 9, 10, blue); }, [=](Layer& s) { tent(s, 23, 28, 8, 9, blue); }}},
        {"marhu",
         red,
         {[=](Layer& s) { banner(s, 20, 16, red); }, [=](Layer& s) { hut(s, 9, 18, 8, red); },
          [=](Layer& s) { longhouse(s, 17, 27, 18, red); }}},
        {"tirvani",
         yellow,
         {[=](Layer& s) { banner(s, 8, 17, yellow); }, [=](Layer& s) { dome(s, 20, 18, 6, yellow); },
          [=](Layer& s) { dome(s, 12, 27, 6.5, yellow); }, [=](Layer& s) { dome(s, 24, 27, 4.5, yellow); }}},
        {"quessa",
         magenta,
         {[=](Layer& s) { banner(s, 24, 13, magenta); }, [=](Layer& s) { pueblo(s, 14, 19, 16, magenta); },
          [=](Layer& s) { pueblo(s, 18, 28, 18, magenta); }}},
        {"dorrak",
         slate,
         {[=](Layer& s) { tower(s, 22, 22, 14, slate); }, [=](Layer& s) { banner(s, 8, 17, slate); },
          [=](Layer& s) { stoneHouse(s, 13, 27, 12, slate); }}},
        {"sulime",
         orange,
         {[=](Layer& s) { banner(s, 21, 12, orange); }, [=](Layer& s) { hut(s, 16, 20, 10, orange); },
          [=](Layer& s) { palisade(s, 5, 27, 28, orange); }}},
        {"haldune",
         teal,
         {[=](Layer& s) { banner(s, 6, 15, teal); }, [=](Layer& s) { stiltHouse(s, 21, 19, 10, teal); },
          [=](Layer& s) { stiltHouse(s, 12, 29, 11, teal); }}},
    };
}

}  // namespace

Pictures villagePictures()
{
    Pictures out;
    for (const Tribe& tribe : tribes())
        addOverlay(out, std::string("village_") + tribe.name, "", build(tribe));
    return out;
}

}  // namespace artgen
