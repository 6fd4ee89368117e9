#pragma once

#include "core/CellSelection.h"
#include "core/CellSymmetry.h"
#include "core/MapDocument.h"
#include "core/MapGrid.h"
#include "core/VillageRules.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace arvenna {

// A symmetry to hold a map to, as the painting modes make it. The map falls
// into as many sides as the symmetry has moves (MovesOf); side 0 is the left
// half, the top half or the top-left quarter (of a quarter turn: the
// quarter that turns round the middle cell, one column wider than high), and
// side n is side 0 carried by move n. The chosen side is the one the others
// must copy. With `pairTribes`, as with the painting option, copy n of a
// village (in the order of SymmetricCells from the chosen side) is of
// CopyTribe(tribe, n); without it every copy keeps the tribe.
struct SymmetryChoice {
    Symmetry symmetry = Symmetry::MirrorLeftRight;
    int side = 0;
    bool pairTribes = false;
};

// The sides of a symmetry, and whether a cell lies on side 0.
int SideCount(Symmetry symmetry);
bool OnFirstSide(Symmetry symmetry, QPoint cell, QSize mapSize);
// The side's name for a dialog ("left", "top right"...).
QString SideName(Symmetry symmetry, int side);

// A cell that does not look as the cell it copies: its ground, forest,
// relief or river (`look`), or its village or the village's tribe (`village`).
struct SymmetryDifference {
    QPoint cell;
    QPoint partner;  // the cell on the chosen side that it copies
    bool look = false;
    bool village = false;

    friend bool operator==(const SymmetryDifference&, const SymmetryDifference&) = default;
};

// The cell on the chosen side whose copy `cell` is (the cell itself when it
// is on the chosen side or its own copy).
QPoint PartnerOf(QPoint cell, const SymmetryChoice& choice, QSize mapSize);

// Each cell's difference as a mark, for an overlay: 0 none, else the bits.
constexpr std::uint8_t LookDiffers = 1;
constexpr std::uint8_t VillageDiffers = 2;

struct SymmetryAudit {
    bool fits = true;  // false: a quarter turn of a map that is not square; nothing is compared
    SymmetryChoice choice;
    QSize mapSize;
    std::vector<std::uint8_t> marks;  // each cell's LookDiffers | VillageDiffers, or 0
    long long count = 0;              // the cells that differ

    // The cells that differ, in map order, with their partners.
    std::vector<SymmetryDifference> differences() const;
};

// Every cell off the chosen side compared with its partner on it. Pure, so
// any thread may call it on its own copy of a map.
SymmetryAudit AuditSymmetry(const MapGrid& grid, const SymmetryChoice& choice);

// What Make Symmetric writes: every cell off the chosen side takes the look
// of its partner on it, and its village (or none) with the tribe the choice
// gives. Apply in this order: the looks, the removals, the placements; then
// the village limit holds at every placement. A placement that the village
// rules refuse (VillageRefusalFor) is left out and counted in `refused`.
struct SymmetricEdit {
    struct Look {
        QPoint cell;
        Tile look;  // its tribe is not used
    };
    std::vector<Look> looks;
    std::vector<QPoint> villagesRemoved;
    std::vector<SymmetricVillage> villagesPlaced;  // on a cell with a village: a change of tribe
    std::vector<std::pair<QPoint, VillageRefusal>> refused;

    bool empty() const { return looks.empty() && villagesRemoved.empty() && villagesPlaced.empty(); }
    int refusedFor(VillageRefusal refusal) const;
};

// The edit that makes the map symmetric, for the cells of `area` and their
// partners (a set of copies takes part when any of its cells is in the
// area), or for the whole map when `area` is null or empty. `villageCount`
// is the length of the map's village list. Nothing when the symmetry does
// not fit the map.
SymmetricEdit MakeSymmetric(const MapGrid& grid, std::size_t villageCount, const SymmetryChoice& choice,
                            const CellSelection* area = nullptr);

// Applies the edit through the document, inside whatever edit the caller
// has open (Make Symmetric is one undo step).
void ApplySymmetricEdit(MapDocument& document, const SymmetricEdit& edit);

}  // namespace arvenna
