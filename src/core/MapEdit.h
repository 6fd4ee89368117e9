#pragma once

#include "Tile.h"
#include "VillageList.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace arvenna {

// What a step of the history did, which names it in the Edit menu.
enum class EditKind { Paint, Erase, Village };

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

// Everything one undo step changed: only the cells that differ are kept.
struct MapEdit {
    EditKind kind = EditKind::Paint;
    std::vector<CellChange> cells;
    std::vector<LinkChange> links;
    std::vector<VillageListChange> villages;

    bool empty() const { return cells.empty() && links.empty() && villages.empty(); }
    std::size_t bytes() const
    {
        return sizeof(MapEdit) + cells.size() * sizeof(CellChange) + links.size() * sizeof(LinkChange)
               + villages.size() * sizeof(VillageListChange);
    }
};

}  // namespace arvenna
