#pragma once

#include "CellLook.h"
#include "ScaledPictures.h"
#include "core/MapChanges.h"
#include "core/MapGrid.h"
#include "core/TerrainCatalog.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace arvenna {

// Cell colours for the overview: the average of a cell's pixels as the map
// draws it at full size, worked out once for each look and then remembered.
// A river is too thin to show in an average: a cell with one takes the
// colour of its river's pixels, so that rivers read as lines. Villages are
// marked apart, in their tribe's colour (OverviewImage).
class OverviewColours {
public:
    // The pictures and the table must outlive this and stay unchanged.
    OverviewColours(const PictureSets& pictures, const TribeTable& tribes, const TribeColourTable& tribeColours);
    ~OverviewColours();

    QRgb colourOf(const CellLook& look) { return colourOfKey(look.key()); }

    // The colour of the look whose key is `key`.
    QRgb colourOfKey(std::uint32_t key)
    {
        const QRgb known = byKey_.empty() ? 0 : byKey_[key];
        return known != 0 ? known : colourOfNew(key);
    }

    QRgb tribeColour(int tribe) const { return tribe >= 1 && tribe <= TribeCount ? tribeColours_[tribe] : NoTribeColour; }

private:
    QRgb colourOfNew(std::uint32_t key);

    const PictureSets& pictures_;
    const TribeTable& tribes_;
    const TribeColourTable& tribeColours_;
    std::unique_ptr<ScaledPictures> fullSize_;  // made on the first colour
    // The colour of the pixels each river picture covers, 0 until worked out.
    std::array<QRgb, OverlayVariants> riverColours_{};
    // The colour of every look met so far, by its key: 0 for a look not yet
    // met, since a colour always has its alpha set. A table indexed by the
    // key (8 MB, made on the first colour) keeps a whole map's redraw free
    // of hashing, which a map of varied cells would pay for every cell.
    std::vector<QRgb> byKey_;
};

constexpr int MostOverviewPixelsPerCell = 4;

// The largest number of pixels per cell, 1 to 4, at which a map of `mapCells`
// fits into `room`; 1 when it does not fit at all.
int OverviewScale(QSize mapCells, QSize room);

// Where a village on cell (x, y) is marked at `scale` pixels a cell: a
// square of 2 x scale + 1 pixels about the cell's middle, its edge dark and
// its inside in the tribe's colour, so that a village can be found at a
// pixel a cell. It reaches into the neighbouring cells.
QRect VillageMarker(int x, int y, int scale);
constexpr QRgb VillageMarkerEdge = 0xff101010u;

// The whole map, `scale` pixels a cell, one colour a cell, and the villages
// marked over it.
class OverviewImage {
public:
    // Draws every cell of the grid from scratch. Throws std::bad_alloc when
    // the memory for the picture or the colours runs out.
    void draw(const MapGrid& grid, OverviewColours& colours, int scale);

    // Draws again the cells to redraw for a change (CellsToRedraw: with their
    // neighbours); the whole map when the map's size changed.
    void follow(const MapGrid& grid, OverviewColours& colours, const MapChanges& redraw);

    const QImage& image() const { return image_; }
    int scale() const { return scale_; }

private:
    void drawCell(const MapGrid& grid, OverviewColours& colours, int x, int y);
    void drawArea(const MapGrid& grid, OverviewColours& colours, const QRect& cells);
    // The marks of the villages in `cells` (cut to the map), drawn again.
    void markVillages(const MapGrid& grid, const OverviewColours& colours, const QRect& cells);

    QImage image_;
    int scale_ = 1;
};

}  // namespace arvenna
