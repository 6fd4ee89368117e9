#pragma once

#include "CellLook.h"
#include "ScaledPictures.h"
#include "core/MapChanges.h"
#include "core/MapGrid.h"

#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

namespace arvenna {

// Cell colours for the overview: the average of a cell's pixels as the map
// draws it at full size, worked out once for each look and then remembered.
class OverviewColours {
public:
    // The pictures must outlive this and stay unchanged.
    OverviewColours(const PictureSets& pictures, const TribeTable& tribes);
    ~OverviewColours();

    QRgb colourOf(const CellLook& look) { return colourOfKey(look.key()); }

    // The colour of the look whose key is `key`.
    QRgb colourOfKey(std::uint32_t key)
    {
        const QRgb known = byKey_.empty() ? 0 : byKey_[key];
        return known != 0 ? known : colourOfNew(key);
    }

private:
    QRgb colourOfNew(std::uint32_t key);

    const PictureSets& pictures_;
    const TribeTable& tribes_;
    std::unique_ptr<ScaledPictures> fullSize_;  // made on the first colour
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

// The whole map, `scale` pixels a cell, one colour a cell.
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

    QImage image_;
    int scale_ = 1;
};

}  // namespace arvenna
