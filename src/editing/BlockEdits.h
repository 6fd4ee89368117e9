#pragma once

#include "VillageRefusals.h"
#include "core/CellBlock.h"
#include "core/MapDocument.h"

#include <QPoint>

namespace arvenna {

// The selected cells of the map and their villages, as a block whose top
// left corner is the selection's; empty without a selection.
CellBlock LiftCells(const MapDocument& document, const CellSelection& selection);

// What a move, flip or turn leaves where the cells were: the bare ground
// that most of the cells around the selection have (ocean around an island,
// grassland around a wood), ocean when nothing lies around it.
Tile SurroundingGround(const MapGrid& grid, const CellSelection& selection);

// Puts the block's cells with their top left corner on `at`, inside the
// open edit: each cell of the block that lands on the map takes the place
// of the cell there, its village included; then the block's villages are
// placed in order by the village rules, and those refused (water, arctic,
// the limit of 84) are counted in `refusals`.
void PlaceBlock(MapDocument& document, const CellBlock& block, QPoint at, VillageRefusals& refusals);

// Paste: the block placed at `at` as one step; the pasted cells become the
// selection. False when nothing changed. Runs inside the caller's GuardedEdit.
bool PasteBlock(MapDocument& document, const CellBlock& block, QPoint at, VillageRefusals& refusals);

// Move: the selected cells lifted, their place given the surrounding
// ground, and the cells dropped `by` cells away, as one step; the selection
// goes with them. The cells stop at the map's edges: none is moved off it.
bool MoveSelection(MapDocument& document, QPoint by, VillageRefusals& refusals);

// Whether the selection, turned, still fits on the map: a quarter turn of a
// long selection may be longer than the map is high or wide.
bool TurnFitsOnMap(const CellSelection& selection, BlockTurn turn, QSize mapSize);

// Flip and Rotate in place: the selected cells turned about the middle of
// the selection's bounding box, as one step. A quarter turn that would reach
// over an edge of the map moves back onto it; one that does not fit on the
// map at all changes nothing (TurnFitsOnMap).
bool TurnSelection(MapDocument& document, BlockTurn turn, VillageRefusals& refusals);

}  // namespace arvenna
