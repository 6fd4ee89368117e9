#pragma once

#include "core/EditorState.h"

#include <QString>

namespace arvenna {

// The first position-1 characters of text, then replacement, then the
// characters of text from position+length on. position counts from 1.
QString SpliceText(const QString& text, const QString& replacement, int position, int length);

// Replaces every occurrence of placeholder (case-sensitive). The search goes on
// after each inserted text, so a replacement that holds the placeholder itself
// is not replaced again.
QString ReplacePlaceholder(const QString& text, const QString& placeholder, const QString& replacement);

// The description of a cell: its ground, relief, river and village.
QString DescribeCell(const EditorState& state, const Tile& cell);

// Fills every status label from its template with the cursor cell, the map
// size and the chosen palette entry.
void DescribeTile(EditorState& state, const QString& statusText = {});

}  // namespace arvenna
