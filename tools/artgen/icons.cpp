// The program's desktop icon, put together from its own map pictures: a
// corner of a map two cells square (forest, mountains, a village by a river,
// the sea) in a dark frame with rounded corners.

#include "icons.h"

#include "png_writer.h"

#include <map>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

constexpr int kCells = 2;
// At 32-pixel cells this is 64 x 64; writeIcons scales it to each theme size.
constexpr int kDrawn = kCells * kSize;  // the icon as drawn, before resizing
const Rgb kFrame = hex(0x2A2218);

// Finds a picture by file name. It keeps pointers into the given Pictures, which must outlive it,
// and an unknown name throws std::logic_error.
class Lookup {
public:
    explicit Lookup(const Pictures& pictures)
    {
        for (const Picture& p : pictures)
            byName_.emplace(p.name, &p.image);
    }
    const Image& operator[](const std::string& name) const
    {
        auto it = byName_.find(name);
        if (it == byName_.end())
            throw std::logic_error("the icon needs the picture " + name);
        return *it->second;
    }

private:
    std::map<std::string, const Image*> byName_;
};

// An overlay by the stem and suffix the picture families add it under.
struct Overlay {
    std::string_view stem;
    std::string_view suffix;
};

struct Cell {
    std::string ground;
    std::vector<Overlay> overlays;  // drawn in order over the ground
};

RgbaImage drawMapCorner(const Pictures& pictures)
{
    const Lookup look(pictures);
    // Cells are row-major: index i sits at column i % 2 and row i / 2, so grassland is top left,
    // tundra top right, plains bottom left and ocean bottom right.
    const std::array<Cell, kCells* kCells> cells = {{
        {"grassland.gif", {{"forest", "_grassland"}, {"minorriver", "_S"}}},
        {"tundra.gif", {{"mountain", "_"}}},
        {"plains.gif", {{"minorriver", "_NE"}, {"village_marhu", ""}}},
        {"ocean.gif", {}},
    }};
    // Every pixel starts opaque; only the corner rounding below makes any transparent.
    RgbaImage icon{kDrawn, kDrawn, std::vector<Rgb>(kDrawn * kDrawn), std::vector<std::uint8_t>(kDrawn * kDrawn, 255)};
    for (int i = 0; i < kCells * kCells; ++i) {
        const int left = (i % kCells) * kSize, top = (i / kCells) * kSize;
        auto at = [&](int x, int y) -> Rgb& {
            return icon.colours[static_cast<std::size_t>((top + y) * kDrawn + left + x)];
        };
        const Image& ground = look[cells[i].ground];
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                at(x, y) = ground.at(x, y);
        for (const Overlay& overlay : cells[i].overlays) {
            const OverlayFileNames names = overlayFileNames(overlay.stem, overlay.suffix);
            const Image& picture = look[names.picture];
            const Image& mask = look[names.mask];
            // The mask is black where the overlay covers, so only those pixels replace what lies
            // beneath, and later overlays draw over earlier ones.
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    if (mask.at(x, y) == kBlack)
                        at(x, y) = picture.at(x, y);
        }
    }
    // The frame, and the corners rounded off outside it.
    constexpr double kRadius = 7;
    for (int y = 0; y < kDrawn; ++y)
        for (int x = 0; x < kDrawn; ++x) {
            // Clamping the pixel centre into the inner square gives its nearest point there, so d
            // is 0 along the straight middle of each side and grows only in the corners. Pixel (0,
            // 0) has centre (0.5, 0.5) and nearest point (7, 7), so d ≈ 9.2 > 7 and it is cut
            // away. Pixel (2, 2) has d ≈ 6.4 and falls in the frame band.
            const double cx = std::clamp(x + 0.5, kRadius, kDrawn - kRadius);
            const double cy = std::clamp(y + 0.5, kRadius, kDrawn - kRadius);
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const auto i = static_cast<std::size_t>(y * kDrawn + x);
            if (d > kRadius) {
                icon.alpha[i] = 0;
                // Cut-away pixels also get black, and resized weights colour by alpha, so they add
                // nothing to averaged neighbours.
                icon.colours[i] = kBlack;
            } else if (d > kRadius - 2 || std::min({x, y, kDrawn - 1 - x, kDrawn - 1 - y}) < 2) {
                icon.colours[i] = kFrame;
            }
        }
    return icon;
}

// Smaller icons average the pixels under each of theirs, weighted by
// coverage, the way the editor reduces its cells; larger ones repeat pixels,
// which keeps the pixel art crisp.
RgbaImage resized(const RgbaImage& source, int size)
{
    RgbaImage out{size, size, std::vector<Rgb>(static_cast<std::size_t>(size * size)),
                  std::vector<std::uint8_t>(static_cast<std::size_t>(size * size))};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const auto o = static_cast<std::size_t>(y * size + x);
            // Growing or keeping the size uses the nearest pixel, so 128 repeats each source pixel
            // twice and 256 repeats it four times.
            if (size >= source.width) {
                const auto s =
                    static_cast<std::size_t>((y * source.height / size) * source.width + x * source.width / size);
                out.colours[o] = source.colours[s];
                out.alpha[o] = source.alpha[s];
                continue;
            }
            // When shrinking, the box spans source pixels from ceil(x·w/size) up to
            // ceil((x+1)·w/size). At size 16 from 64, output pixel 0 takes source columns 0 to 3.
            const int x0 = (x * source.width + size - 1) / size, x1 = ((x + 1) * source.width + size - 1) / size;
            const int y0 = (y * source.height + size - 1) / size, y1 = ((y + 1) * source.height + size - 1) / size;
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const auto s = static_cast<std::size_t>(sy * source.width + sx);
                    // Weighting by alpha keeps transparent corner pixels from darkening the
                    // averaged colour.
                    const double w = source.alpha[s];
                    r += source.colours[s].r * w;
                    g += source.colours[s].g * w;
                    b += source.colours[s].b * w;
                    a += w;
                }
            const int count = (x1 - x0) * (y1 - y0);
            // With no coverage at all, the colour stays the default black and alpha rounds to 0.
            if (a > 0)
                out.colours[o] = {static_cast<std::uint8_t>(std::lround(r / a)),
                                  static_cast<std::uint8_t>(std::lround(g / a)),
                                  static_cast<std::uint8_t>(std::lround(b / a))};
            // Alpha is the mean over the box, so a box half cut away by a rounded corner comes out
            // near 128.
            out.alpha[o] = static_cast<std::uint8_t>(std::lround(a / count));
        }
    return out;
}

}  // namespace

void writeIcons(const std::filesystem::path& themeFolder, const Pictures& pictures)
{
    const RgbaImage drawn = drawMapCorner(pictures);
    for (int size : kIconSizes) {
        const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = themeFolder / "hicolor" / dimensions / "apps";
        std::filesystem::create_directories(folder);
        // Every size is resized from the same drawing, not from the size before it.
        writePng(folder / (std::string(kIconName) + ".png"), resized(drawn, size));
    }
}

}  // namespace artgen
