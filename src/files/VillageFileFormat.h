#pragma once

#include "core/TerrainCatalog.h"
#include "core/VillageList.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace arvenna {

// The village file lies beside the map file: the map file's path with "p"
// appended, so "west.mp" keeps its villages in "west.mpp".
QString VillageFilePath(const QString& mapPath);

// The village file for a list: one section per tribe in table order, each
// headed by "@" and the tribe's name in capitals, listing that tribe's
// villages as "x,y" in list order and closed by "@STOP" and an empty line.
// Lines end in CR LF; the text is in the editor's 8-bit code page.
QByteArray EncodeVillageFile(const VillageList& villages, const TerrainCatalog& catalog);

struct DecodedVillageFile {
    VillageList villages;
    // Lines (counted from 1) that reading drops: inside a section a line
    // without a "," or with coordinates that do not fit 16 bits; outside one
    // a line that opens no section, such as a header that names no tribe or
    // the villages after it. Empty lines, comments and "@STOP" outside a
    // section carry nothing and are not counted. The next save leaves them out.
    std::vector<int> droppedLines;
};

// The villages a village file lists, in file order. A ";" starts a comment;
// a section runs from a header that names a tribe exactly to a line that is
// exactly "@STOP" (or the end of the file), and every line in it with a ","
// is a village. A village whose coordinates do not fit 16 bits is dropped.
// Lines may end in CR LF, LF or CR.
DecodedVillageFile DecodeVillageFile(const QByteArray& bytes, const TerrainCatalog& catalog);

}  // namespace arvenna
