#pragma once

#include "CellSelection.h"
#include "MapReshape.h"
#include "Tile.h"
#include "VillageList.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace arvenna {

// What a step of the history did, which names it in the Edit menu.
enum class EditKind {
    Paint,
    Erase,
    Village,
    Fill,
    Line,
    Rectangle,
    Resize,
    Offset,
    Replace,
    Delete,  // the selection erased to its bare ground
    Cut,
    Paste,
    Move,
    Flip,
    Rotate,
    Crop,
};

QString EditName(EditKind kind);

// The village link of a cell: the position of its entry in the village list.
constexpr std::int32_t NoVillageEntry = -1;

// One cell before and after an edit; cells are numbered row by row.
struct CellChange {
    std::uint32_t cell = 0;
    Tile before;
    Tile after;
};

// One cell's village link before and after an edit.
struct LinkChange {
    std::uint32_t cell = 0;
    std::int32_t before = NoVillageEntry;
    std::int32_t after = NoVillageEntry;
};

// One change of the village list, in the order it happened.
struct VillageListChange {
    enum class Op : std::uint8_t { Append, Remove, Rewrite };
    Op op = Op::Append;
    std::int32_t position = 0;
    Village before;  // Remove and Rewrite
    Village after;   // Append and Rewrite
};

// A change of the whole map's size or place, as the history keeps it: the
// reshape, and what taking it back needs that the map after it does not
// hold. The village lists and links are small beside the map, so both ends
// are kept whole.
struct ReshapeRecord {
    using Links = std::vector<std::pair<std::uint32_t, std::int32_t>>;  // village cell, its entry

    QSize before;
    MapReshape reshape;
    std::vector<Tile> dropped;  // the cells that fell off, row by row (DroppedCells)
    VillageList villagesBefore;
    VillageList villagesAfter;
    Links linksBefore;
    Links linksAfter;

    std::size_t bytes() const
    {
        return sizeof(ReshapeRecord) + dropped.size() * sizeof(Tile)
               + (villagesBefore.size() + villagesAfter.size()) * sizeof(Village)
               + (linksBefore.size() + linksAfter.size()) * sizeof(Links::value_type);
    }
};

// Everything one undo step changed: only the cells that differ are kept, or
// for a whole-map reshape its record.
// The selection before and after an edit that moved it with its cells
// (Paste, Move, Flip, Rotate), so that undo puts the outline back with them.
struct SelectionSwap {
    CellSelection before;
    CellSelection after;
};

struct MapEdit {
    EditKind kind = EditKind::Paint;
    std::vector<CellChange> cells;
    std::vector<LinkChange> links;
    std::vector<VillageListChange> villages;
    std::shared_ptr<const ReshapeRecord> reshape;
    std::shared_ptr<const SelectionSwap> selection;

    bool empty() const { return cells.empty() && links.empty() && villages.empty() && !reshape; }
    std::size_t bytes() const
    {
        return sizeof(MapEdit) + cells.size() * sizeof(CellChange) + links.size() * sizeof(LinkChange)
               + villages.size() * sizeof(VillageListChange) + (reshape ? reshape->bytes() : 0)
               + (selection ? selection->before.bytes() + selection->after.bytes() : 0);
    }
};

}  // namespace arvenna
