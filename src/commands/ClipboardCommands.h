#pragma once

#include "core/CellBlock.h"
#include "core/Platform.h"
#include "editing/EditorState.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace arvenna {

// Copy: the selected cells and their villages in the clipboard's format;
// none without a selection. Works on a read-only map too.
std::optional<QByteArray> CopySelection(const MapDocument& document);
// Edit > Copy: CopySelection, or none after "Not enough memory" when the
// memory runs out.
std::optional<QByteArray> RunCopy(const MapDocument& document, Platform& platform);

// Cut: the selection copied, then erased to its bare ground as one step;
// none when there is nothing to cut or the map is read-only (said).
std::optional<QByteArray> RunCut(EditorState& state, Platform& platform);

// Paste: cells from the clipboard float over the map, held by their middle
// at `cell`, until a Shift+click places them. Bytes that are not sound
// cells are refused with a message, and so is a read-only map; memory that
// runs out leaves the map and any floating paste as they were.
// True when a paste floats.
bool RunPaste(EditorState& state, Platform& platform, QByteArrayView cells, QPoint cell);

// Flip or Rotate: the floating paste turns while there is one (or stays as
// it was when the memory runs out, which is said); otherwise the selection
// turns in place as one step, on a map that may change, kept on the map; a
// turn that does not fit on the map is refused with a message.
void RunTurn(EditorState& state, Platform& platform, BlockTurn turn);

}  // namespace arvenna
