#pragma once

#include "core/EditorState.h"

#include <QString>

namespace arvenna {

// The first position-1 characters of text, then replacement, then the
// characters of text from position+length on. position counts from 1.
QString SpliceText(const QString& text, const QString& replacement, int position, int length);

// A caption holds at most this many characters: names from the configuration
// file may hold placeholders that multiply each other's length.
constexpr qsizetype CaptionLimit = 1000;

// Replaces every occurrence of placeholder (case-sensitive). The search goes on
// after each inserted text, so a replacement that holds the placeholder itself
// is not replaced again. The result is cut after `limit` characters, and no
// work is spent on what would lie beyond them.
QString ReplacePlaceholder(const QString& text, const QString& placeholder, const QString& replacement,
                           qsizetype limit = CaptionLimit);

// The description of a cell: its ground, relief, river and village.
QString DescribeCell(const EditorState& state, const Tile& cell);

// Fills every status label from its template with the cursor cell, the map
// size and the chosen palette entry.
void DescribeTile(EditorState& state, const QString& statusText = {});

}  // namespace arvenna
