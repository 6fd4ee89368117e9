#pragma once

#include "core/TerrainCatalog.h"
#include "core/Tile.h"

#include <QPoint>
#include <QSize>

#include <array>

#include <QString>

namespace arvenna {

// The first position-1 characters of text, then replacement, then the
// characters of text from position+length on. position counts from 1.
QString SpliceText(const QString& text, const QString& replacement, int position, int length);

// A caption holds at most this many characters: names from the configuration
// file may hold placeholders that multiply each other's length.
constexpr qsizetype CaptionLimit = 1000;

// Replaces every occurrence of placeholder (case-sensitive), one at a time,
// each search starting again at the beginning of the text: an occurrence that
// an inserted text forms with the characters before it is replaced too ("%X"
// by "X" in "%%X" gives "X"). A replacement that holds the placeholder itself
// would be found again forever: it is inserted once for each occurrence of
// the text, and the search goes on after it. The result is cut after `limit`
// characters; names that form placeholders without end stop within a bound.
QString ReplacePlaceholder(const QString& text, const QString& placeholder, const QString& replacement,
                           qsizetype limit = CaptionLimit);

// The description of a cell: its ground, relief, river and village.
QString DescribeCell(const TerrainCatalog& catalog, const Tile& cell);

// What the placeholders of the status labels stand for.
struct StatusFacts {
    QPoint cursor;            // %X and %Y
    QSize mapSize;            // %WIDTH% and %HEIGHT%
    QString chosenEntryName;  // %TERRAIN%
    QString statusText;       // %STATUS%
    QString cursorCell;       // %SELTERRAIN%: the description of the cursor cell
};

// Every status label's caption: its template with the placeholders replaced,
// in this order: %X, %Y, %WIDTH%, %HEIGHT%, %TERRAIN%, %STATUS%, %SELTERRAIN%.
std::array<QString, 4> StatusCaptions(const std::array<QString, 4>& templates, const StatusFacts& facts);

}  // namespace arvenna
